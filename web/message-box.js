// The desktop's message box: a modal alert dialog with the caption, the text and one button.
// Resolves as it closes, with the focus back where it was: at once on its button or Escape,
// before the browser's close event, so that what comes after the box is done before the
// next press is read, as the desktop's nested loop returns before the next event.
let boxCount = 0;

// The box's button says what the desktop's says through Qt's translations in the user's
// language: "确定" in Chinese, "OK" in any other. The program's own texts (forms.json) do not
// include it; it is the platform's.
export function okCaption(languages = navigator.languages ?? [navigator.language]) {
    return /^zh\b/i.test(languages[0] ?? "") ? "确定" : "OK";
}

// The box's second button, where it asks: "取消" or "Cancel", as Qt's translations say.
export function cancelCaption(languages = navigator.languages ?? [navigator.language]) {
    return /^zh\b/i.test(languages[0] ?? "") ? "取消" : "Cancel";
}

// kind: "error", "information" or "question"; a question has a Cancel button too, and the
// promise holds whether OK closed it (Escape cancels).
export function showMessageBox({ caption, text, kind }) {
    const id = `box${++boxCount}`;
    const dialog = document.createElement("dialog");
    dialog.className = `message-box is-${kind === "error" || kind === "question" ? kind : "information"}`;
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-labelledby", `${id}-caption`);
    dialog.setAttribute("aria-describedby", `${id}-text`);

    const heading = document.createElement("h2");
    heading.id = `${id}-caption`;
    heading.className = "title-bar";
    heading.textContent = caption;

    const body = document.createElement("div");
    body.className = "box-body";
    const icon = document.createElement("span");
    icon.className = "box-icon";
    icon.setAttribute("aria-hidden", "true");
    const message = document.createElement("p");
    message.id = `${id}-text`;
    message.className = "box-text";
    message.textContent = text;
    body.append(icon, message);

    const buttons = document.createElement("div");
    buttons.className = "box-buttons";
    const ok = document.createElement("button");
    ok.type = "button";
    ok.textContent = okCaption();
    ok.dataset.name = "OK";
    buttons.append(ok);
    const cancel = kind === "question" ? document.createElement("button") : null;
    if (cancel) {
        cancel.type = "button";
        cancel.textContent = cancelCaption();
        cancel.dataset.name = "Cancel";
        buttons.append(cancel);
    }

    dialog.append(heading, body, buttons);
    document.body.append(dialog);
    const before = document.activeElement;
    return new Promise((resolve) => {
        let open = true;
        const close = (confirmed) => {
            if (!open) return;
            open = false;
            if (dialog.open) dialog.close();
            dialog.remove();
            if (before && before.isConnected) before.focus();
            resolve(confirmed);
        };
        ok.addEventListener("click", () => close(true));
        cancel?.addEventListener("click", () => close(false));
        dialog.addEventListener("cancel", (event) => {
            event.preventDefault();
            close(!cancel);
        });
        dialog.addEventListener("close", () => close(!cancel));
        dialog.showModal();
        ok.focus();
    });
}
