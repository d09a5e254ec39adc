// A caption marks its access key with "&" before a letter, as the desktop does; "&&" is a
// literal ampersand. Gives the caption as shown, the key (upper case, "" if none) and where
// it stands in the shown text.
export function parseAccessKey(caption) {
    let text = "";
    let key = "";
    let index = -1;
    for (let i = 0; i < caption.length; i++) {
        const c = caption[i];
        if (c === "&" && i + 1 < caption.length) {
            i++;
            if (caption[i] !== "&" && key === "") {
                key = caption[i].toUpperCase();
                index = text.length;
            }
            text += caption[i];
        } else {
            text += c;
        }
    }
    return { text, key, index };
}

// Fills el with the caption's text, the access key underlined as on the desktop.
export function renderCaption(el, caption) {
    const { text, key, index } = parseAccessKey(caption);
    el.textContent = "";
    if (index < 0) {
        el.textContent = text;
    } else {
        el.append(text.slice(0, index));
        const u = document.createElement("u");
        u.textContent = text[index];
        el.append(u, text.slice(index + 1));
        el.setAttribute("aria-keyshortcuts", `Alt+${key}`);
    }
    return { text, key };
}

// The key an event names, matched against access keys: the character the keyboard's layout
// gives, or where Alt turns it into another (as on a Mac), the key's place on the keyboard.
export function keyOfEvent(event) {
    const key = event.key || "";
    if (/^[A-Za-z0-9]$/.test(key)) return key.toUpperCase();
    const code = event.code || "";
    if (/^Key[A-Z]$/.test(code)) return code.slice(3);
    if (/^Digit[0-9]$/.test(code)) return code.slice(5);
    return key.toUpperCase();
}
