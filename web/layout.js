// A form keeps the desktop's own geometry where the window has room for it, title bar and
// a margin included; on a smaller screen, and on a touch screen, whose finger needs larger
// controls than the desktop's, its controls flow in one column instead.
const kTitleBar = 28;
const kMargin = 16;

export function chooseLayout(dialog, form) {
    const fits = !matchMedia("(pointer: coarse)").matches &&
        window.innerWidth >= (form.width ?? 0) + 2 * kMargin &&
        window.innerHeight >= (form.height ?? 0) + kTitleBar + 2 * kMargin;
    dialog.classList.toggle("layout-desktop", fits);
    dialog.classList.toggle("layout-column", !fits);
}
