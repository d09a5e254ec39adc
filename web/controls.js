// Builds a form's controls from their description in forms.json, nested as on the desktop
// (a control's parent is a group, a tab page or the form). Every control carries its
// desktop name in data-name; each placed box carries the desktop geometry as CSS variables,
// which the wide layout uses and the narrow one ignores.
import { renderCaption } from "./access-key.js";

// What a built form gives its dialog: the controls by name, in creation order.
//   { element (what data-name is on), box (what is placed), control (from forms.json) }
export function buildControls(form, container, idPrefix) {
    const byName = new Map();
    const children = new Map();
    for (const control of form.controls) {
        const parent = control.parent || "";
        if (!children.has(parent)) children.set(parent, []);
        children.get(parent).push(control);
    }
    const ids = { next: 0, prefix: idPrefix };
    buildChildren("", container, children, byName, ids);
    return byName;
}

// Reading order follows the picture, row by row, as a person reads the desktop's form; an
// edit begins at its caption, on the line above it. A tall control beside a column of
// small ones (the lattice's report, a picture, a group) is read where it ends, after the
// column that fills it, as a phone shows it below them.
const kEditCaptionHeight = 16;
const kTall = 100;

function readingKey(control) {
    const y = control.y ?? 0;
    if ((control.height ?? 0) > kTall) return y + control.height;
    return y - (control.kind === "edit" ? kEditCaptionHeight : 0);
}

function inReadingOrder(list) {
    return [...list].sort((a, b) => readingKey(a) - readingKey(b) || (a.x ?? 0) - (b.x ?? 0));
}

function buildChildren(parentName, container, children, byName, ids) {
    for (const control of inReadingOrder(children.get(parentName) || [])) {
        const built = build(control, container, ids);
        if (!built) continue;
        byName.set(control.name, { control, ...built });
        if (built.content) buildChildren(control.name, built.content, children, byName, ids);
    }
}

function newId(ids, name) {
    return `${ids.prefix}-${name}-${ids.next++}`;
}

function place(box, control) {
    box.classList.add("ctl");
    for (const key of ["x", "y", "width", "height"]) {
        box.style.setProperty(`--${key}`, String(control[key] ?? 0));
    }
    if (!control.width) box.classList.add("auto-width");
    if (!control.height) box.classList.add("auto-height");
}

const builders = {
    edit(control, container, ids) {
        const box = document.createElement("div");
        box.className = "field";
        const id = newId(ids, control.name);
        const label = document.createElement("label");
        label.htmlFor = id;
        label.textContent = control.label ?? "";
        const input = document.createElement("input");
        input.type = "text";
        input.id = id;
        input.dataset.name = control.name;
        input.value = control.text ?? "";
        input.autocomplete = "off";
        input.spellcheck = false;
        input.setAttribute("autocapitalize", "off");
        input.readOnly = Boolean(control.readOnly);
        if (control.accessibleName && control.accessibleName !== control.label) {
            input.setAttribute("aria-label", control.accessibleName);
        }
        box.append(label, input);
        place(box, control);
        container.append(box);
        return { element: input, box };
    },
    button(control, container) {
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.name = control.name;
        const { key } = renderCaption(button, control.caption ?? "");
        if (key) button.dataset.accessKey = key;
        if (control.default) button.classList.add("default");
        place(button, control);
        container.append(button);
        return { element: button, box: button, accessKey: key };
    },
    label(control, container) {
        const label = document.createElement("p");
        label.className = "label";
        label.dataset.name = control.name;
        label.textContent = control.caption ?? "";
        place(label, control);
        container.append(label);
        return { element: label, box: label };
    },
    memo(control, container) {
        const memo = document.createElement("textarea");
        memo.className = "memo";
        memo.dataset.name = control.name;
        memo.wrap = "off";
        memo.spellcheck = false;
        memo.value = (control.lines ?? []).join("\n");
        memo.readOnly = Boolean(control.readOnly);
        if (control.accessibleName) memo.setAttribute("aria-label", control.accessibleName);
        place(memo, control);
        container.append(memo);
        return { element: memo, box: memo };
    },
    check(control, container, ids) {
        const box = document.createElement("div");
        box.className = "check";
        const id = newId(ids, control.name);
        const input = document.createElement("input");
        input.type = "checkbox";
        input.id = id;
        input.dataset.name = control.name;
        input.checked = Boolean(control.checked);
        const label = document.createElement("label");
        label.htmlFor = id;
        renderCaption(label, control.caption ?? "");
        box.append(input, label);
        place(box, control);
        container.append(box);
        return { element: input, box };
    },
    image(control, container, ids) {
        const figure = document.createElement("div");
        figure.className = control.stretch ? "image stretch" : "image";
        figure.dataset.name = control.name;
        const img = document.createElement("img");
        img.src = control.src ?? "";
        img.alt = control.accessibleName ?? "";
        img.decoding = "async";
        figure.append(img);
        if (control.accessibleDescription) {
            const description = document.createElement("span");
            description.id = newId(ids, control.name);
            description.className = "visually-hidden";
            description.textContent = control.accessibleDescription;
            img.setAttribute("aria-describedby", description.id);
            figure.append(description);
        }
        place(figure, control);
        container.append(figure);
        return { element: figure, box: figure };
    },
    group(control, container, ids) {
        const group = document.createElement("section");
        group.className = "group";
        group.dataset.name = control.name;
        if (control.caption) {
            const caption = document.createElement("div");
            caption.className = "group-caption";
            caption.id = newId(ids, control.name);
            caption.textContent = control.caption;
            group.setAttribute("role", "group");
            group.setAttribute("aria-labelledby", caption.id);
            group.append(caption);
        } else {
            group.classList.add("panel");
        }
        place(group, control);
        container.append(group);
        return { element: group, box: group, content: group };
    },
    tabs(control, container) {
        const tabs = document.createElement("div");
        tabs.className = "tabs";
        tabs.dataset.name = control.name;
        const bar = document.createElement("div");
        bar.className = "tab-bar";
        bar.setAttribute("role", "tablist");
        tabs.append(bar);
        place(tabs, control);
        container.append(tabs);
        bar.addEventListener("keydown", (event) => moveBetweenTabs(bar, event));
        return { element: tabs, box: tabs, content: tabs };
    },
    tab(control, container, ids) {
        const bar = container.querySelector(":scope > .tab-bar");
        const page = document.createElement("div");
        page.className = "tab-page";
        page.dataset.name = control.name;
        page.setAttribute("role", "tabpanel");
        page.id = newId(ids, control.name);
        const tab = document.createElement("button");
        tab.type = "button";
        tab.className = "tab";
        tab.id = newId(ids, `${control.name}-tab`);
        tab.setAttribute("role", "tab");
        tab.setAttribute("aria-controls", page.id);
        page.setAttribute("aria-labelledby", tab.id);
        renderCaption(tab, control.caption ?? "");
        const first = bar.children.length === 0;
        tab.setAttribute("aria-selected", String(first));
        tab.tabIndex = first ? 0 : -1;
        page.hidden = !first;
        tab.addEventListener("click", () => selectTab(bar, tab));
        // The tab bar is as high as the page below it starts.
        if (first && control.y > 0) bar.style.setProperty("--bar-height", String(control.y));
        place(page, control);
        bar.append(tab);
        container.append(page);
        return { element: page, box: page, content: page, tab };
    },
};
builders.panel = builders.group;

function build(control, container, ids) {
    const builder = builders[control.kind];
    return builder ? builder(control, container, ids) : null;
}

function selectTab(bar, chosen) {
    for (const tab of bar.querySelectorAll('[role="tab"]')) {
        const selected = tab === chosen;
        tab.setAttribute("aria-selected", String(selected));
        tab.tabIndex = selected ? 0 : -1;
        document.getElementById(tab.getAttribute("aria-controls")).hidden = !selected;
    }
    chosen.focus();
}

function moveBetweenTabs(bar, event) {
    const tabs = [...bar.querySelectorAll('[role="tab"]')];
    const at = tabs.indexOf(document.activeElement);
    if (at < 0) return;
    const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (!step) return;
    event.preventDefault();
    selectTab(bar, tabs[(at + step + tabs.length) % tabs.length]);
}
