// Keeps the edit that has the focus in the part of the screen the on-screen keyboard leaves
// free. A phone's keyboard covers the bottom of the page without always making the page
// smaller (iOS shrinks the visual viewport alone): the open dialogs are held to the visible
// height, and a focused edit outside it is scrolled into view.
const kEditable = 'input[type="text"], textarea';

export function keepFocusedEditVisible() {
    const viewport = window.visualViewport;
    if (!viewport) return;
    const follow = () => {
        document.documentElement.style.setProperty("--visible-height", `${viewport.height}px`);
        const focused = document.activeElement;
        if (focused?.matches?.(kEditable)) reveal(focused, viewport);
    };
    viewport.addEventListener("resize", follow);
    document.addEventListener("focusin", (event) => {
        if (event.target.matches?.(kEditable)) requestAnimationFrame(() => reveal(event.target, viewport));
    });
    follow();
}

function reveal(edit, viewport) {
    const box = edit.getBoundingClientRect();
    const top = viewport.offsetTop;
    const bottom = viewport.offsetTop + viewport.height;
    if (box.top < top || box.bottom > bottom) edit.scrollIntoView({ block: "center", inline: "nearest" });
}
