// One of the desktop's modal forms as a <dialog>: built once from forms.json and kept, so
// that its texts stay as they were between openings, as the desktop's windows do. Once
// built, at each opening and at each press of a command button it hands the core its state
// and shows what the core gives back, step by step (web/core/VelqornCore.cpp); its close
// button closes it. A calculator has the page's own tools below its form (a link to it, the
// link's QR code), and each command it runs is handed to the history.
import { writeClipboard } from "./clipboard.js";
import { buildControls } from "./controls.js";
import { keyOfEvent } from "./access-key.js";
import { showMessageBox } from "./message-box.js";
import { chooseLayout } from "./layout.js";
import { addTool, titledDialog, toolRow } from "./page-dialog.js";
import { kWords } from "./page-words.js";

export class FormDialog {
    // form: one entry of forms.json "forms"; core: the wasm module; captions: forms.json's
    // "title" (the application's boxes) and "program" (the math library's box); page: what
    // the page does with a calculator, { commandRan(entry), copyLink(dialog),
    // showQrCode(dialog) } (entry: a history entry, history-store.js).
    constructor(form, core, { title, program }, page = {}) {
        this.form = form;
        this.core = core;
        this.title = title;
        this.program = program;
        this.page = page;
        // Every press is answered, in the order made: one waits for the steps of the one
        // before it, which wait only while a box is open.
        this.pressing = Promise.resolve();
        // A form whose every button closes it (the About box) is none of the core's.
        this.computes = form.controls.some((c) => c.kind === "button" && !c.closes);
        this.commands = new Set(this.computes ? safeButtons(core, form.name) : []);
        const { dialog, heading } = titledDialog({
            className: "form", name: form.name, headingId: `${form.name}-caption`, caption: form.caption ?? "",
        });
        this.dialog = dialog;
        this.body = document.createElement("div");
        this.body.className = "form-body";
        this.body.style.setProperty("--width", String(form.width ?? 0));
        this.body.style.setProperty("--height", String(form.height ?? 0));
        this.dialog.append(heading, this.body);
        this.controls = buildControls(form, this.body, form.name);
        this.tools = this.computes ? this.buildTools() : null;
        this.dialog.addEventListener("click", (event) => this.onClick(event));
        this.dialog.addEventListener("keydown", (event) => this.onKeyDown(event));
        document.body.append(this.dialog);
        // What the window shows once built (the cone's values in place of its start texts).
        this.showNow((state) => this.core.create(this.form.name, state));
    }

    open() {
        // What each opening shows (the particles' stored values).
        this.showNow((state) => this.core.open(this.form.name, state));
        this.layout();
        this.dialog.showModal();
        const first = this.tabChain()[0];
        if (first) first.focus();
    }

    // The page's tools, in a row below the form: its own buttons, none of the desktop's.
    buildTools() {
        const tools = toolRow();
        addTool(tools, kWords.copyLink, "copy-link", () => this.page.copyLink?.(this));
        addTool(tools, kWords.showQrCode, "qr-code", () => this.page.showQrCode?.(this));
        this.dialog.append(tools);
        return tools;
    }

    // Types texts ({edit name: text}) into the form's edits, as a user would; computes nothing.
    typeTexts(texts) {
        this.showEdits(texts);
    }

    // The steps of a form that shows nothing but text, at once; a form the core does not
    // run shows none.
    showNow(road) {
        if (!this.computes) return;
        this.show(road).catch((error) => console.error(error));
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
        for (const el of this.tools?.querySelectorAll("button") ?? []) add(el);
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

    // What the core reads: every edit, check box and memo line as they stand now (an empty
    // memo holds no line).
    state() {
        const edits = {};
        for (const { control, element } of this.controlsOf("edit")) edits[control.name] = element.value;
        const checks = {};
        for (const { control, element } of this.controlsOf("check")) checks[control.name] = element.checked;
        const memo = this.controlsOf("memo")[0];
        return { edits, checks, memo: memo && memo.element.value !== "" ? memo.element.value.split("\n") : [] };
    }

    // Runs the command and hands the history what it did: the edits before and after, and
    // the text of every box it showed.
    press(name) {
        this.pressing = this.pressing.then(async () => {
            const time = Date.now();
            const before = this.state().edits;
            const messages = await this.show((state) => this.core.press(this.form.name, name, state));
            this.page.commandRan?.({ time, form: this.form.name, button: name, before, after: this.state().edits, messages });
        });
        this.pressing = this.pressing.catch((error) => console.error(error));
        return this.pressing;
    }

    // Reads the state, hands it to road and shows the steps that come back, in order: each
    // box is modal, and the steps after it wait until it is closed. Gives the boxes' texts.
    async show(road) {
        const messages = [];
        for (const step of road(this.state())) {
            if (step.edits) this.showEdits(step.edits);
            if (step.memo) this.showMemo(step.memo);
            if (step.clipboard !== undefined && !(await writeClipboard(step.clipboard))) {
                messages.push(kWords.clipboardFailed);
                await showMessageBox({ caption: this.title, text: kWords.clipboardFailed, kind: "error" });
                return messages;
            }
            if (step.box) {
                messages.push(step.box.text);
                await showMessageBox({ ...step.box, caption: this.captionOf(step.box) });
            }
        }
        return messages;
    }

    captionOf(box) {
        if (box.from === "form") return box.caption;
        return box.from === "mathLibrary" ? this.program : this.title;
    }

    showEdits(texts) {
        for (const [name, text] of Object.entries(texts)) {
            const entry = this.controls.get(name);
            if (entry && entry.control.kind === "edit") entry.element.value = text;
        }
    }

    showMemo(lines) {
        const memo = this.controlsOf("memo")[0];
        if (!memo) return;
        memo.element.value = lines.join("\n");
        memo.element.scrollTop = memo.element.scrollHeight;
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
