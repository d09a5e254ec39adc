// Writes text to the clipboard; whether the browser took it. The program never fails to
// reach its clipboard; a browser may refuse (no permission, no focus, no secure context).
export async function writeClipboard(text) {
    try {
        await navigator.clipboard.writeText(text);
        return true;
    } catch (error) {
        console.warn(error);
        return false;
    }
}
