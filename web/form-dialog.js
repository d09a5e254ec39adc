// One of the desktop's modal forms as a <dialog>: built once from forms.json and kept, so
// that its texts stay as they were between openings, as the desktop's windows do. Its
// command buttons run through the core; its close button closes it.
import { buildControls } from "./controls.js";
import { keyOfEvent } from "./access-key.js";
import { showMessageBox } from "./message-box.js";
import { chooseLayout } from "./layout.js";

export class FormDialog {
    // form: one entry of forms.json "forms"; core: the wasm module; title: forms.json "title".
    constructor(form, core, title) {
        this.form = form;
        this.core = core;
        this.title = title;
        this.busy = false;
        // A form whose every button closes it (the About box) is none of the core's.
        this.computes = form.controls.some((c) => c.kind === "button" && !c.closes);
        this.commands = new Set(this.computes ? safeButtons(core, form.name) : []);
        this.dialog = document.createElement("dialog");
        this.dialog.className = "form";
        this.dialog.dataset.name = form.name;
        const heading = document.createElement("h2");
        heading.className = "title-bar";
        heading.id = `${form.name}-caption`;
        heading.textContent = form.caption ?? "";
        this.dialog.setAttribute("aria-labelledby", heading.id);
        this.body = document.createElement("div");
        this.body.className = "form-body";
        this.body.style.setProperty("--width", String(form.width ?? 0));
        this.body.style.setProperty("--height", String(form.height ?? 0));
        this.dialog.append(heading, this.body);
        this.controls = buildControls(form, this.body, form.name);
        this.writeStartTexts();
        this.dialog.addEventListener("click", (event) => this.onClick(event));
        this.dialog.addEventListener("keydown", (event) => this.onKeyDown(event));
        document.body.append(this.dialog);
    }

    // forms.json holds the start texts as the windows wrote them with the decimal point;
    // the core writes a number among them again in the browser's separator, as a window
    // does in the user's locale (the cone's 0.333 is 0,333 in German).
    writeStartTexts() {
        if (typeof this.core.startText !== "function") return;
        for (const { element } of this.controlsOf("edit")) {
            element.value = this.core.startText(element.value);
        }
    }

    open() {
        this.showing();
        this.layout();
        this.dialog.showModal();
        const first = this.tabChain()[0];
        if (first) first.focus();
    }

    // Some windows write their values into their edits each time they are shown (the
    // particles' stored values); the core says what a showing shows.
    showing() {
        if (!this.computes || typeof this.core.show !== "function") return;
        try {
            this.display(this.core.show(this.form.name, this.state()));
        } catch (error) {
            console.error(error);
        }
    }

    isOpen() {
        return this.dialog.open;
    }

    layout() {
        chooseLayout(this.dialog, this.form);
    }

    controlsOf(kind) {
        return [...this.controls.values()].filter((c) => c.control.kind === kind);
    }

    // The controls the Tab key walks: the desktop's tab order first, then any focusable
    // control it does not name, in reading order.
    tabChain() {
        const chain = [];
        const add = (el) => {
            if (el && !chain.includes(el) && isFocusable(el)) chain.push(el);
        };
        for (const name of this.form.tabOrder ?? []) add(this.focusTarget(name));
        for (const el of this.body.querySelectorAll("input, textarea, button")) add(el);
        return chain;
    }

    focusTarget(name) {
        const entry = this.controls.get(name);
        if (!entry) return null;
        if (entry.control.kind === "tabs") {
            return entry.element.querySelector('[role="tab"][aria-selected="true"]');
        }
        return entry.element;
    }

    onKeyDown(event) {
        if (event.target.closest("dialog") !== this.dialog) return;
        if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) {
            const chain = this.tabChain();
            if (chain.length === 0) return;
            event.preventDefault();
            const at = chain.indexOf(document.activeElement);
            const step = event.shiftKey ? -1 : 1;
            chain[(at + step + chain.length) % chain.length].focus();
            return;
        }
        if (event.altKey && !event.ctrlKey && !event.metaKey) {
            const key = keyOfEvent(event);
            const button = this.body.querySelector(`button[data-access-key="${CSS.escape(key)}"]`);
            if (button) {
                event.preventDefault();
                button.focus();
                button.click();
            }
            return;
        }
        if (event.key === "Enter" && event.target.matches("input[type=text]")) {
            const button = this.body.querySelector("button.default");
            if (button) {
                event.preventDefault();
                button.click();
            }
        }
    }

    onClick(event) {
        const button = event.target.closest("button[data-name]");
        if (!button || !this.body.contains(button)) return;
        const entry = this.controls.get(button.dataset.name);
        if (!entry) return;
        if (entry.control.closes) {
            this.dialog.close();
        } else if (this.commands.has(entry.control.name)) {
            this.press(entry.control.name);
        }
    }

    // What the core reads: every edit, check box and memo line as they stand now.
    state() {
        const edits = {};
        for (const { control, element } of this.controlsOf("edit")) edits[control.name] = element.value;
        const checks = {};
        for (const { control, element } of this.controlsOf("check")) checks[control.name] = element.checked;
        const memo = this.controlsOf("memo")[0];
        return { edits, checks, memo: memo ? memo.element.value.split("\n") : [] };
    }

    async press(name) {
        if (this.busy) return;
        this.busy = true;
        try {
            let out;
            try {
                out = this.core.run(this.form.name, name, this.state());
            } catch (error) {
                console.error(error);
                return;
            }
            const box = out.box;
            // An error leaves every typed text as it was, whatever came back; a report keeps
            // the lines it wrote before the error, as the desktop's memo does.
            this.display(box?.kind === "error" ? { memo: out.memo } : out);
            if (out.clipboard !== undefined && out.clipboard !== null) {
                if (!(await writeClipboard(out.clipboard))) {
                    await showMessageBox({ caption: this.title, text: kClipboardFailed, kind: "error" });
                    return;
                }
            }
            if (box) {
                await showMessageBox({ caption: box.caption ?? this.title, text: box.text, kind: box.kind });
            }
        } finally {
            this.busy = false;
        }
    }

    display(out) {
        for (const [name, text] of Object.entries(out.edits ?? {})) {
            const entry = this.controls.get(name);
            if (entry && entry.control.kind === "edit") entry.element.value = text;
        }
        const memo = this.controlsOf("memo")[0];
        if (memo && Array.isArray(out.memo)) {
            memo.element.value = out.memo.join("\n");
            memo.element.scrollTop = memo.element.scrollHeight;
        }
    }
}

// The program never fails to reach its clipboard; a browser may refuse. The page's own words.
const kClipboardFailed = "无法写入剪贴板。\nThe browser refused the clipboard.";

async function writeClipboard(text) {
    try {
        await navigator.clipboard.writeText(text);
        return true;
    } catch (error) {
        console.warn(error);
        return false;
    }
}

function safeButtons(core, formName) {
    try {
        return Array.from(core.buttons(formName) ?? []);
    } catch (error) {
        console.error(error);
        return [];
    }
}

function isFocusable(el) {
    if (el.disabled || el.closest("[hidden]")) return false;
    return el.matches("input, textarea, button, [tabindex]");
}
