// A calculator's link (share-link.js) as its tools give it: copied to the clipboard, or shown
// as a QR code large enough to project in a classroom and scan from the back row. The core
// makes the code (qrCode); the page only paints its modules.
import { writeClipboard } from "./clipboard.js";
import { showMessageBox } from "./message-box.js";
import { titledDialog } from "./page-dialog.js";
import { kWords } from "./page-words.js";
import { linkTo } from "./share-link.js";

// The link to the calculator with the texts its user can type now.
export function linkOfDialog(dialog) {
    const texts = {};
    for (const { control, element } of dialog.controlsOf("edit")) {
        if (!control.readOnly) texts[control.name] = element.value;
    }
    return linkTo(location.href, dialog.form.name, texts);
}

export async function copyLink(dialog, title) {
    if (await writeClipboard(linkOfDialog(dialog))) {
        say(dialog, kWords.linkCopied);
    } else {
        await showMessageBox({ caption: title, text: kWords.clipboardFailed, kind: "error" });
    }
}

// A short word beside the tools, read out by a screen reader, gone after a few seconds.
function say(dialog, text) {
    let status = dialog.tools.querySelector(".tool-status");
    if (!status) {
        status = document.createElement("span");
        status.className = "tool-status";
        status.setAttribute("role", "status");
        dialog.tools.append(status);
    }
    status.textContent = text;
    clearTimeout(status.clearing);
    status.clearing = setTimeout(() => (status.textContent = ""), 4000);
}

// The four modules of white every side that a reader needs around the code.
const kQuietZone = 4;

export async function showQrCode(dialog, core, title) {
    const link = linkOfDialog(dialog);
    let code;
    try {
        code = core.qrCode(link);
    } catch (error) {
        console.warn(error);
        await showMessageBox({ caption: title, text: kWords.qrTooLong, kind: "error" });
        return;
    }
    const { dialog: view, heading } = titledDialog({
        className: "qr-view", name: "QrCode", headingId: "qr-view-caption", caption: kWords.qrTitle,
    });
    const canvas = paint(code);
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", `${kWords.qrTitle}: ${link}`);
    const text = document.createElement("input");
    text.type = "text";
    text.readOnly = true;
    text.value = link;
    text.className = "qr-link";
    text.setAttribute("aria-label", kWords.copyLink);
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = kWords.close;
    close.dataset.name = "Close";
    const buttons = document.createElement("div");
    buttons.className = "box-buttons";
    buttons.append(close);
    view.append(heading, canvas, text, buttons);
    document.body.append(view);
    const before = document.activeElement;
    await new Promise((resolve) => {
        close.addEventListener("click", () => view.close());
        view.addEventListener("close", resolve, { once: true });
        view.showModal();
        close.focus();
    });
    view.remove();
    if (before?.isConnected) before.focus();
}

// The code on a canvas, each module a whole number of device pixels, as large as the screen
// allows up to 720 CSS pixels: sharp edges at any zoom.
function paint({ size, dark }) {
    const side = size + 2 * kQuietZone;
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(window.innerWidth - 48, window.innerHeight - 160, 720);
    const scale = Math.max(2, Math.floor((Math.max(room, 160) * ratio) / side));
    const canvas = document.createElement("canvas");
    canvas.className = "qr-code";
    canvas.width = canvas.height = side * scale;
    canvas.style.width = canvas.style.height = `${(side * scale) / ratio}px`;
    const context = canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#000000";
    for (let y = 0; y < size; y++) {
        for (let x = 0; x < size; x++) {
            if (dark[y * size + x]) context.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale);
        }
    }
    return canvas;
}
