// What a person sees of a form, each as a box: the text of captions and labels (which may
// be wider than their element), the edits, buttons, check boxes, memo and pictures. Gives
// the faults found: a box outside the screen or sticking out of its group or form, text
// cut off in its box, two boxes over each other. Run in the page:
// page.evaluate(layoutFaults, selector).
export function layoutFaults(selector) {
    const root = document.querySelector(selector);
    const faults = [];
    const name = (el) => el.closest("[data-name]")?.dataset.name ?? el.className;
    const textBox = (el) => {
        const range = document.createRange();
        range.selectNodeContents(el);
        return range.getBoundingClientRect();
    };
    const boxes = [];
    for (const el of root.querySelectorAll(
        ".field label, .check, .label, .group-caption, [role=tab], .main-memo, .status-panel, " +
        "input[type=text], button, textarea, .image")) {
        if (el.closest("[hidden]") || el.closest(".check") && !el.matches(".check")) continue;
        const textual = el.matches("label, .label, .group-caption, .status-panel");
        const r = textual ? textBox(el) : el.getBoundingClientRect();
        if (r.width === 0 && r.height === 0) continue;
        boxes.push({ el, r, what: `${name(el)} ${el.tagName.toLowerCase()}` });
        if (el.matches("button, [role=tab]") && el.scrollWidth > el.clientWidth + 1) faults.push(`${name(el)}: text cut off`);
    }
    const screen = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    const outer = root.matches("dialog") ? root.getBoundingClientRect() : screen;
    const inside = (r, o, slack = 1) => r.left >= o.left - slack && r.right <= o.right + slack;
    const o = root.getBoundingClientRect();
    if (o.left < -1 || o.top < -1 || o.right > innerWidth + 1 || o.bottom > innerHeight + 1) faults.push("off the screen");
    if (root.scrollWidth > root.clientWidth + 1) faults.push("scrolls sideways");
    for (const { el, r, what } of boxes) {
        if (!inside(r, outer)) faults.push(`${what}: sticks out sideways`);
        const group = el.parentElement.closest(".group, .tab-page, .tabs");
        if (group && root.contains(group)) {
            const g = group.getBoundingClientRect();
            if (!inside(r, g) || r.top < g.top - 1 || r.bottom > g.bottom + 1) faults.push(`${what}: outside ${name(group)}`);
        }
    }
    for (let i = 0; i < boxes.length; i++) {
        for (let j = i + 1; j < boxes.length; j++) {
            const a = boxes[i].r, b = boxes[j].r;
            const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            if (w > 1 && h > 1) faults.push(`${boxes[i].what} over ${boxes[j].what}`);
        }
    }
    return faults;
}
