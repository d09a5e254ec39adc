// The history view, opened from the page's own menu: the entries newest first, each with its
// calculator and command, every edit's text before and after, the message if a box came, and
// a button that copies it; the whole history exported as a CSV file, or cleared after a
// question. It says when the browser keeps the history for this visit alone, when a damaged
// history was set aside, and when the storage was full. A long history shows a batch at a
// time, the next as the list's end comes into view.
import { writeClipboard } from "./clipboard.js";
import { historyCaptions } from "./history-captions.js";
import { historyCsv, localTime } from "./history-csv.js";
import { showMessageBox } from "./message-box.js";
import { addTool, titledDialog, toolRow } from "./page-dialog.js";
import { kWords } from "./page-words.js";

// A screenful first, to open at once however long the history; then larger batches.
const kFirstBatch = 25;
const kBatch = 100;

export class HistoryView {
    // store: a HistoryStore; forms: forms.json; title: the application's, for boxes.
    constructor(store, forms, title) {
        this.store = store;
        this.forms = forms;
        this.title = title;
    }

    async open() {
        const { dialog, heading } = titledDialog({
            className: "history-view", name: "History", headingId: "history-caption", caption: kWords.historyTitle,
        });
        const toolbar = toolRow();
        this.notices = document.createElement("div");
        this.notices.className = "history-notices";
        this.list = document.createElement("ol");
        this.list.className = "history-list";
        this.list.setAttribute("aria-label", kWords.historyTitle);
        addTool(toolbar, kWords.exportCsv, "export", () => this.exportCsv());
        addTool(toolbar, kWords.clear, "clear", () => this.clear());
        const close = addTool(toolbar, kWords.close, "close", () => dialog.close());
        dialog.append(heading, toolbar, this.notices, this.list);
        document.body.append(dialog);

        this.store.load();
        const setAside = this.store.takeSetAsideNotice();
        this.render(setAside);
        const before = document.activeElement;
        await new Promise((resolve) => {
            dialog.addEventListener("close", resolve, { once: true });
            dialog.showModal();
            close.focus();
        });
        this.observer?.disconnect();
        dialog.remove();
        if (before?.isConnected) before.focus();
    }

    render(setAside = false) {
        this.notices.textContent = "";
        const notice = (text) => {
            const p = document.createElement("p");
            p.className = "notice";
            p.setAttribute("role", "status");
            p.textContent = text;
            this.notices.append(p);
        };
        if (!this.store.kept) notice(kWords.notKept);
        if (setAside) notice(kWords.setAside);
        if (this.store.trimmed) notice(kWords.trimmed);
        this.list.textContent = "";
        this.shown = 0;
        if (this.store.entries.length === 0) {
            const empty = document.createElement("li");
            empty.className = "history-empty";
            empty.textContent = kWords.empty;
            this.list.append(empty);
            return;
        }
        this.showMore();
    }

    // The next batch, newest first, and a button for the one after it, pressed by itself as
    // it comes into view.
    showMore() {
        this.list.querySelector(".history-more")?.remove();
        const entries = this.store.entries;
        const end = Math.min(entries.length, this.shown + (this.shown === 0 ? kFirstBatch : kBatch));
        const items = [];
        for (let i = this.shown; i < end; i++) items.push(this.item(entries[entries.length - 1 - i]));
        this.list.append(...items);
        this.shown = end;
        if (end === entries.length) return;
        const more = document.createElement("li");
        more.className = "history-more";
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = kWords.more;
        button.addEventListener("click", () => this.showMore());
        more.append(button);
        this.list.append(more);
        this.observer?.disconnect();
        this.observer = new IntersectionObserver((seen) => {
            if (seen.some((s) => s.isIntersecting)) this.showMore();
        }, { root: this.list.closest("dialog") });
        this.observer.observe(more);
    }

    item(entry) {
        const captions = historyCaptions(this.forms, entry);
        const li = document.createElement("li");
        li.className = "history-entry";
        const head = document.createElement("p");
        head.className = "entry-head";
        const time = document.createElement("time");
        time.dateTime = new Date(entry.time).toISOString();
        time.textContent = localTime(entry.time);
        head.append(time, ` ${captions.form}：${captions.button}`);
        const table = document.createElement("table");
        table.className = "entry-edits";
        const row = (cells, tag) => {
            const tr = document.createElement("tr");
            for (const text of cells) {
                const cell = document.createElement(tag);
                cell.textContent = text;
                tr.append(cell);
            }
            return tr;
        };
        table.append(row([kWords.edit, kWords.before, kWords.after], "th"));
        for (const [name, before] of Object.entries(entry.before)) {
            const after = entry.after[name] ?? "";
            const tr = row([captions.edit(name), before, after], "td");
            if (after !== before) tr.className = "changed";
            table.append(tr);
        }
        li.append(head, table);
        for (const message of entry.messages) {
            const p = document.createElement("p");
            p.className = "entry-message";
            p.textContent = `${kWords.message}：${message}`;
            li.append(p);
        }
        const copy = document.createElement("button");
        copy.type = "button";
        copy.textContent = kWords.copy;
        copy.dataset.tool = "copy-entry";
        copy.setAttribute("aria-label", `${kWords.copy} ${time.textContent} ${captions.button}`);
        copy.addEventListener("click", () => this.copy(entry));
        li.append(copy);
        return li;
    }

    async copy(entry) {
        if (!(await writeClipboard(entryText(entry, this.forms)))) {
            await showMessageBox({ caption: this.title, text: kWords.clipboardFailed, kind: "error" });
        }
    }

    exportCsv() {
        const csv = historyCsv(this.store.entries, this.forms);
        const url = URL.createObjectURL(new Blob([csv], { type: "text/csv;charset=utf-8" }));
        const link = document.createElement("a");
        link.href = url;
        link.download = `velqorn-history-${localTime(Date.now()).replace(/[-: ]/g, "")}.csv`;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    async clear() {
        const sure = await showMessageBox({ caption: this.title, text: kWords.confirmClear, kind: "question" });
        if (!sure) return;
        this.store.clear();
        this.render();
    }
}

// One entry as plain text: its time, calculator and command, then each edit (with its text
// after the command where that changed), then the message.
export function entryText(entry, forms) {
    const captions = historyCaptions(forms, entry);
    const lines = [`${localTime(entry.time)} ${captions.form}：${captions.button}`];
    for (const [name, before] of Object.entries(entry.before)) {
        const after = entry.after[name] ?? "";
        lines.push(`${captions.edit(name)} ${before}${after === before ? "" : ` → ${after}`}`);
    }
    for (const message of entry.messages) lines.push(`${kWords.message}：${message}`);
    return lines.join("\n");
}
