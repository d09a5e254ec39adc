// The decimal separator of the browser's language, which the core reads and writes numbers
// with, as the desktop takes it from the system's locale.
export function localeDecimalSeparator() {
    try {
        const parts = new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language).formatToParts(0.5);
        const decimal = parts.find((part) => part.type === "decimal");
        if (decimal && [...decimal.value].length === 1) return decimal.value;
    } catch {
        // An unknown language tag: the point, as the C locale has it.
    }
    return ".";
}
