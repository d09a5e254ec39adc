// The history of the commands run in this page, kept across visits in the browser's storage
// (localStorage) where the browser allows it, and for the visit alone where it does not.
// Nothing leaves the machine.
//
// An entry is { time (ms since 1970), form, button (object names), before, after ({edit
// name: text}, every edit of the form), messages: [text] }. The store keeps the newest
// kHistoryCap entries, fewer where the browser's storage fills first (the oldest go).
//
// Each entry is an item of its own, beside an index {first, next} of their numbers, so that
// an append writes one entry and the index, whatever the history's length. Another tab of the
// page appends to the same history: every write reads the index afresh, and load() reads
// what all tabs wrote. A store that cannot be read (not JSON, numbers out of order, an entry
// missing or of another shape) is set aside, its items renamed under kDamagedPrefix, never
// deleted, and the history starts empty; the index notes it until the view has said so once.
export const kHistoryCap = 10000;
const kPrefix = "velqorn-history.";
const kIndex = `${kPrefix}index`;
export const kDamagedPrefix = "velqorn-history-damaged.";

export class HistoryStore {
    // storage: a Storage (localStorage), or null where the browser refuses one; undefined
    // asks the browser.
    constructor(storage = browserStorage(), cap = kHistoryCap) {
        this.storage = storage;
        this.cap = cap;
        this.entries = []; // oldest first: what load() read, and what came after
        this.loaded = false;
        this.trimmed = false; // the storage was full: older entries went to make room
    }

    // Whether the history outlasts the visit.
    get kept() {
        return this.storage !== null;
    }

    // Reads every tab's entries afresh from the storage. (Appending needs none of them: a
    // page that is never asked for its history reads none.)
    load() {
        this.loaded = true;
        if (!this.kept) return this.entries;
        const index = this.readIndex();
        const entries = index && this.readEntries(index);
        if (entries) this.entries = entries;
        else this.setAside();
        return this.entries;
    }

    // Whether a damaged history was set aside and the view has not yet said so; true once.
    takeSetAsideNotice() {
        if (!this.kept) return false;
        const index = this.readIndex();
        if (!index?.setAside) return false;
        this.write(kIndex, JSON.stringify({ first: index.first, next: index.next }));
        return true;
    }

    append(entry) {
        if (this.kept) this.keep(entry);
        if (this.kept && !this.loaded) return;
        this.entries.push(entry);
        if (this.entries.length > this.cap) this.entries.splice(0, this.entries.length - this.cap);
    }

    clear() {
        this.entries = [];
        this.trimmed = false;
        if (!this.kept) return;
        for (const key of this.keys(kPrefix)) this.storage.removeItem(key);
    }

    // ---- the storage ----------------------------------------------------------------------

    // Writes the entry after the others, the oldest going where the storage is full or the
    // history over its cap.
    keep(entry) {
        let index = this.readIndex();
        if (!index) {
            this.setAside();
            if (!this.kept) return;
            index = this.readIndex();
        }
        const stored = JSON.stringify(encode(entry));
        for (;;) {
            try {
                this.storage.setItem(kPrefix + index.next, stored);
                break;
            } catch (error) {
                if (index.first === index.next || !isQuotaError(error)) {
                    this.refuse(error);
                    return;
                }
                this.storage.removeItem(kPrefix + index.first++);
                this.entries.shift();
                this.trimmed = true;
            }
        }
        index.next++;
        while (index.next - index.first > this.cap) this.storage.removeItem(kPrefix + index.first++);
        this.write(kIndex, JSON.stringify(index));
    }

    readIndex() {
        const text = this.storage.getItem(kIndex);
        if (text === null) return { first: 0, next: 0 };
        try {
            const index = JSON.parse(text);
            const whole = (n) => Number.isSafeInteger(n) && n >= 0;
            if (whole(index?.first) && whole(index?.next) && index.first <= index.next) return index;
        } catch {
            // damaged: the caller sets it aside
        }
        return null;
    }

    readEntries({ first, next }) {
        const entries = [];
        for (let n = first; n < next; n++) {
            const entry = decode(this.storage.getItem(kPrefix + n));
            if (!entry) return null;
            entries.push(entry);
        }
        return entries;
    }

    // Renames every item of the history under kDamagedPrefix and a time stamp, and starts an
    // empty history that notes it. Where the storage cannot take the copies, the damaged
    // items stay where they are and the history is kept for the visit alone.
    setAside() {
        const stamp = `${kDamagedPrefix}${Date.now()}.`;
        const keys = this.keys(kPrefix);
        try {
            for (const key of keys) this.storage.setItem(stamp + key.slice(kPrefix.length), this.storage.getItem(key));
        } catch (error) {
            for (const key of this.keys(stamp)) this.storage.removeItem(key);
            this.refuse(error);
            return;
        }
        for (const key of keys) this.storage.removeItem(key);
        this.entries = [];
        this.write(kIndex, JSON.stringify({ first: 0, next: 0, setAside: true }));
    }

    keys(prefix) {
        const keys = [];
        for (let i = 0; i < this.storage.length; i++) {
            const key = this.storage.key(i);
            if (key?.startsWith(prefix)) keys.push(key);
        }
        return keys;
    }

    write(key, value) {
        try {
            this.storage.setItem(key, value);
        } catch (error) {
            this.refuse(error);
        }
    }

    // The storage refused a write: the history goes on for the visit alone.
    refuse(error) {
        console.warn("The history is kept for this visit alone:", error);
        this.storage = null;
    }
}

// The browser's localStorage, or null where it refuses one: where reading it throws (storage
// blocked, some file:// pages) or where it takes nothing (some private windows).
export function browserStorage() {
    try {
        const storage = window.localStorage;
        if (!storage) return null;
        const probe = `${kPrefix}probe`;
        storage.setItem(probe, "1");
        storage.removeItem(probe);
        return storage;
    } catch {
        return null;
    }
}

function isQuotaError(error) {
    return error?.name === "QuotaExceededError" || error?.name === "NS_ERROR_DOM_QUOTA_REACHED" ||
        error?.code === 22 || error?.code === 1014;
}

// Stored, an entry keeps each edit's text before the command and, after it, the texts that
// changed: most commands change one edit or a few.
function encode({ time, form, button, before, after, messages }) {
    const changed = {};
    for (const [name, text] of Object.entries(after)) if (before[name] !== text) changed[name] = text;
    return { t: time, f: form, b: button, e: before, a: changed, m: messages };
}

function decode(text) {
    let stored;
    try {
        stored = JSON.parse(text);
    } catch {
        return null;
    }
    const texts = (object) => object !== null && typeof object === "object" && !Array.isArray(object) &&
        Object.values(object).every((value) => typeof value === "string");
    if (!stored || !Number.isFinite(stored.t) || typeof stored.f !== "string" || typeof stored.b !== "string" ||
        !texts(stored.e) || !texts(stored.a) || !Array.isArray(stored.m) ||
        !stored.m.every((message) => typeof message === "string")) {
        return null;
    }
    return {
        time: stored.t, form: stored.f, button: stored.b, before: stored.e,
        after: { ...stored.e, ...stored.a }, messages: stored.m,
    };
}
