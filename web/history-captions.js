// What an entry of the history names, as the page shows it: the calculator's caption, the
// command's caption (its access key's mark left out) and each edit's caption, from forms.json.
// A name that this build's forms no longer hold (an entry kept by an older build) shows as
// itself.
import { parseAccessKey } from "./access-key.js";

export function historyCaptions(forms, entry) {
    const form = forms.forms.find((f) => f.name === entry.form);
    const control = (name) => form?.controls.find((c) => c.name === name);
    const button = control(entry.button);
    return {
        form: form?.caption ?? entry.form,
        button: button?.caption ? parseAccessKey(button.caption).text : entry.button,
        edit: (name) => control(name)?.label || name,
    };
}
