// The history as a CSV file that spreadsheets open with the Chinese intact: UTF-8 with a
// byte-order mark, CR LF line ends, fields quoted as RFC 4180 says (a field with a comma, a
// double quote or a line end is quoted, its quotes doubled). One row per entry, oldest
// first: the time, the calculator, the command, the message, then for each edit of the form
// its caption, its text before and after. Numbers stay the program's exact texts; any other
// text that a spreadsheet would run as a formula (it begins with =, +, -, @, a tab or a
// carriage return) is written after an apostrophe, which makes it text.
import { historyCaptions } from "./history-captions.js";
import { kWords } from "./page-words.js";

export function historyCsv(entries, forms) {
    const widest = Math.max(0, ...entries.map((entry) => Object.keys(entry.before).length));
    const header = [kWords.csvTime, kWords.csvCalculator, kWords.csvCommand, kWords.csvMessage];
    for (let i = 1; i <= widest; i++) header.push(`${kWords.edit} ${i}`, `${kWords.before} ${i}`, `${kWords.after} ${i}`);
    const rows = [header];
    for (const entry of entries) {
        const captions = historyCaptions(forms, entry);
        const row = [localTime(entry.time), captions.form, captions.button, entry.messages.join("\n")];
        for (const [name, before] of Object.entries(entry.before)) {
            row.push(captions.edit(name), before, entry.after[name] ?? "");
        }
        rows.push(row);
    }
    return `\uFEFF${rows.map((row) => row.map(field).join(",")).join("\r\n")}\r\n`;
}

// The entry's time as the user's clock shows it: 2026-12-18 14:05:09.
export function localTime(ms) {
    const d = new Date(ms);
    const two = (n) => String(n).padStart(2, "0");
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ` +
        `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
}

// A number as the program reads and writes it: a sign, digits with one decimal point or
// comma, an exponent.
const kNumber = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$/;
const kFormulaStart = /^[=+\-@\t\r]/;

function field(text) {
    const safe = !kNumber.test(text) && kFormulaStart.test(text) ? `'${text}` : text;
    return /[",\r\n]/.test(safe) ? `"${safe.replace(/"/g, '""')}"` : safe;
}
