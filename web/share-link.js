// Links that carry a calculator's texts: the page's own address (the site's or the single
// file's) with the fragment #f=<form>&<edit>=<text>&…, each name and text percent-encoded
// UTF-8. Opening one opens that calculator with those texts in its edits; nothing is
// computed. What a link holds is only ever read as text: never run, never made markup.
//
// Left out of an opened link, and said once: an unknown form (the whole link), an edit the
// form has not or that the user cannot type into, a name given twice, a text over
// kLinkTextLimit characters or with a control character, a part that is not
// percent-encoding; and the whole link when its fragment is over kLinkLimit bytes.
export const kLinkTextLimit = 1000;
export const kLinkLimit = 8 * 1024;

// The link to the form named formName with texts ({edit name: text}), on the address (the
// page's, whose own fragment goes).
export function linkTo(address, formName, texts) {
    const parts = [`f=${encodeURIComponent(formName)}`];
    for (const [name, text] of Object.entries(texts)) {
        parts.push(`${encodeURIComponent(name)}=${encodeURIComponent(text)}`);
    }
    return `${address.replace(/#.*$/s, "")}#${parts.join("&")}`;
}

// What the fragment (location.hash, with or without its "#") asks: null when it is none of
// these links (no "f="); else { form (its description, or null), texts, leftOut }.
// linkable: the forms a link may open.
export function readLink(fragment, linkable) {
    const hash = fragment.replace(/^#/, "");
    const parts = hash.split("&").map((part) => {
        const at = part.indexOf("=");
        return at < 0 ? [part, null] : [part.slice(0, at), part.slice(at + 1)];
    });
    if (!parts.some(([name]) => name === "f")) return null;
    if (hash.length > kLinkLimit) return { form: null, texts: {}, leftOut: true };
    let leftOut = false;
    let form = null;
    const given = [];
    for (const [rawName, rawText] of parts) {
        const name = decoded(rawName);
        const text = rawText === null ? null : decoded(rawText);
        if (name === null || text === null) {
            leftOut = true;
        } else if (name === "f") {
            if (form === null) form = linkable.find((f) => f.name === text) ?? undefined;
            else leftOut = true;
        } else {
            given.push([name, text]);
        }
    }
    if (!form) return { form: null, texts: {}, leftOut: true };
    const editable = new Set(form.controls.filter((c) => c.kind === "edit" && !c.readOnly).map((c) => c.name));
    const texts = {};
    for (const [name, text] of given) {
        if (!editable.has(name) || Object.hasOwn(texts, name) || !isTypable(text)) leftOut = true;
        else texts[name] = text;
    }
    return { form, texts, leftOut };
}

function decoded(text) {
    try {
        return decodeURIComponent(text);
    } catch {
        return null;
    }
}

// A text one could type: not too long, no control character (C0, DEL, C1).
function isTypable(text) {
    return [...text].length <= kLinkTextLimit && !/[\u0000-\u001f\u007f-\u009f]/.test(text);
}
