// Keeping and sharing a calculation, below the page: the links' fragments (share-link.js),
// the history's storage (history-store.js) on a storage of the test's that can be full,
// refuse or hold damage, and the CSV file (history-csv.js) read back by Python's csv module.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { kCalculators, kSource } from "./harness.mjs";
import { historyCaptions } from "../../web/history-captions.js";
import { historyCsv } from "../../web/history-csv.js";
import { HistoryStore, kDamagedPrefix } from "../../web/history-store.js";
import { kLinkLimit, kLinkTextLimit, linkTo, readLink } from "../../web/share-link.js";

const kAddress = "file:///media/usb/velqorn.html";
const editable = (form) => form.controls.filter((c) => c.kind === "edit" && !c.readOnly).map((c) => c.name);
const cone = kCalculators.find((f) => f.name === "FrmCalcV");
const [coneEdit, coneEdit2] = editable(cone);

describe("links that carry a form's texts", () => {
    const texts = ["1.5", "圆锥 的高", " a b ", "#1", "a&b=c", "100%", "1+1", "%41", "-1.5E-5",
        '<img src=x onerror="alert(1)">', "😀", "x".repeat(kLinkTextLimit)];

    test("every edit of every calculator takes each text there and back", () => {
        for (const form of kCalculators) {
            for (const [i, text] of texts.entries()) {
                const given = Object.fromEntries(editable(form).map((name, j) => [name, texts[(i + j) % texts.length]]));
                const link = linkTo(`${kAddress}#old`, form.name, given);
                const url = new URL(link);
                assert.equal(url.href.split("#")[0], kAddress, `${form.name}: the page's own address`);
                assert.doesNotMatch(url.hash.slice(1), /[#\s<>"]/, `${form.name}: ${text} is percent-encoded`);
                const read = readLink(url.hash, kCalculators);
                assert.equal(read.form?.name, form.name);
                assert.deepEqual(read.texts, given, `${form.name} with ${text}`);
                assert.equal(read.leftOut, false, `${form.name} with ${text}`);
            }
        }
    });

    const fragment = (...parts) => `#${parts.join("&")}`;
    const enc = encodeURIComponent;
    const cases = [
        { name: "not one of these links", hash: "#section-2", expect: null },
        { name: "no fragment", hash: "", expect: null },
        { name: "an unknown form", hash: fragment("f=FrmNoSuch", `${coneEdit}=1`), form: null, texts: {}, leftOut: true },
        { name: "the About box, which computes nothing", hash: fragment("f=AboutBox"), form: null, texts: {}, leftOut: true },
        { name: "an unknown edit", hash: fragment("f=FrmCalcV", `${coneEdit}=2`, "EditNoSuch=1"), form: "FrmCalcV", texts: { [coneEdit]: "2" }, leftOut: true },
        { name: "a text over the limit", hash: fragment("f=FrmCalcV", `${coneEdit}=${"9".repeat(kLinkTextLimit + 1)}`, `${coneEdit2}=3`), form: "FrmCalcV", texts: { [coneEdit2]: "3" }, leftOut: true },
        { name: "a control character", hash: fragment("f=FrmCalcV", `${coneEdit}=1%0A2`, `${coneEdit2}=a%00`), form: "FrmCalcV", texts: {}, leftOut: true },
        { name: "a C1 control character", hash: fragment("f=FrmCalcV", `${coneEdit}=${enc("1\u0085")}`), form: "FrmCalcV", texts: {}, leftOut: true },
        { name: "a name given twice", hash: fragment("f=FrmCalcV", `${coneEdit}=1`, `${coneEdit}=2`), form: "FrmCalcV", texts: { [coneEdit]: "1" }, leftOut: true },
        { name: "a second form", hash: fragment("f=FrmCalcV", "f=Frm2Ball"), form: "FrmCalcV", texts: {}, leftOut: true },
        { name: "broken percent-encoding", hash: fragment("f=FrmCalcV", `${coneEdit}=%E4%B8`, `${coneEdit2}=%zz`), form: "FrmCalcV", texts: {}, leftOut: true },
        { name: "a link over 8 KB", hash: fragment("f=FrmCalcV", ...Array.from({ length: 9 }, () => `${coneEdit}=${"1".repeat(1000)}`)), form: null, texts: {}, leftOut: true },
        { name: "a + stays a plus", hash: fragment("f=FrmCalcV", `${coneEdit}=1+2`), form: "FrmCalcV", texts: { [coneEdit]: "1+2" }, leftOut: false },
        { name: "markup stays text", hash: fragment("f=FrmCalcV", `${coneEdit}=${enc("<script>alert(1)</script>")}`), form: "FrmCalcV", texts: { [coneEdit]: "<script>alert(1)</script>" }, leftOut: false },
        { name: "a prototype's name is no edit", hash: fragment("f=FrmCalcV", "__proto__=1", "constructor=2"), form: "FrmCalcV", texts: {}, leftOut: true },
    ];
    for (const c of cases) {
        test(`an opened link: ${c.name}`, () => {
            const read = readLink(c.hash, kCalculators);
            if (c.expect === null) return assert.equal(read, null);
            assert.equal(read.form?.name ?? null, c.form);
            assert.deepEqual({ ...read.texts }, c.texts);
            assert.equal(read.leftOut, c.leftOut);
        });
    }

    test("the limit counts the whole fragment", () => {
        assert.ok(fragment("f=FrmCalcV", ...Array.from({ length: 9 }, () => `${coneEdit}=${"1".repeat(1000)}`)).length > kLinkLimit);
    });
});

// localStorage as a browser gives it, in memory: quota in characters (keys and values) where
// given; refusing: every write throws that error's name.
class TestStorage {
    constructor({ quota = Infinity, refusing = null } = {}) {
        this.items = new Map();
        this.quota = quota;
        this.refusing = refusing;
    }
    get length() { return this.items.size; }
    key(i) { return [...this.items.keys()][i] ?? null; }
    getItem(key) { return this.items.has(key) ? this.items.get(key) : null; }
    removeItem(key) { this.items.delete(key); }
    setItem(key, value) {
        const error = (name) => Object.assign(new Error(name), { name });
        if (this.refusing) throw error(this.refusing);
        const used = [...this.items].reduce((sum, [k, v]) => sum + (k === key ? 0 : k.length + v.length), 0);
        if (used + key.length + String(value).length > this.quota) throw error("QuotaExceededError");
        this.items.set(key, String(value));
    }
}

const entry = (n, extra = {}) => ({
    time: Date.UTC(2026, 11, 18, 8, 0, n), form: "FrmCalcV", button: "BtnCalcV",
    before: { [coneEdit]: `${n}`, [coneEdit2]: "1" }, after: { [coneEdit]: `${n}`, [coneEdit2]: `${n * 2}` },
    messages: [], ...extra,
});

describe("the history's storage", () => {
    test("entries outlast the visit, in order, from every tab", () => {
        const storage = new TestStorage();
        const tab1 = new HistoryStore(storage);
        const tab2 = new HistoryStore(storage);
        tab1.append(entry(1));
        tab2.append(entry(2, { messages: ["'x' is not a valid floating point value."] }));
        tab1.append(entry(3));
        const next = new HistoryStore(storage);
        assert.deepEqual(next.load(), [entry(1), entry(2, { messages: ["'x' is not a valid floating point value."] }), entry(3)]);
        assert.equal(next.kept, true);
    });

    test("the newest entries up to the cap, and no item beyond them", () => {
        const storage = new TestStorage();
        const store = new HistoryStore(storage, 3);
        store.load();
        for (let n = 1; n <= 5; n++) store.append(entry(n));
        assert.deepEqual(store.entries.map((e) => e.time), [3, 4, 5].map((n) => entry(n).time));
        assert.deepEqual(new HistoryStore(storage, 3).load(), [3, 4, 5].map((n) => entry(n)));
        assert.equal(storage.length, 4, "three entries and the index");
    });

    test("a full storage makes room by the oldest entries and says so", () => {
        const storage = new TestStorage({ quota: 1200 });
        const store = new HistoryStore(storage);
        store.load();
        for (let n = 1; n <= 20; n++) store.append(entry(n));
        assert.equal(store.trimmed, true);
        assert.equal(store.kept, true);
        const kept = new HistoryStore(storage).load();
        assert.ok(kept.length > 1 && kept.length < 20);
        assert.deepEqual(kept, store.entries);
        assert.deepEqual(kept.at(-1), entry(20));
    });

    test("clear leaves nothing of the history in the storage", () => {
        const storage = new TestStorage();
        storage.setItem("other", "kept");
        const store = new HistoryStore(storage);
        store.append(entry(1));
        store.clear();
        assert.deepEqual(new HistoryStore(storage).load(), []);
        assert.deepEqual([...storage.items.keys()], ["other"]);
    });

    const damage = [
        ["an index that is no JSON", (s) => s.setItem("velqorn-history.index", "{first:")],
        ["an index out of order", (s) => s.setItem("velqorn-history.index", '{"first":2,"next":1}')],
        ["a missing entry", (s) => s.removeItem("velqorn-history.0")],
        ["an entry that is no JSON", (s) => s.setItem("velqorn-history.1", "[")],
        ["an entry of another shape", (s) => s.setItem("velqorn-history.1", '{"t":"noon","f":1}')],
        ["an edit's text that is no string", (s) => s.setItem("velqorn-history.1", '{"t":1,"f":"F","b":"B","e":{"E":1},"a":{},"m":[]}')],
    ];
    for (const [name, harm] of damage) {
        test(`a damaged store is set aside, said once, and the history starts empty: ${name}`, () => {
            const storage = new TestStorage();
            const store = new HistoryStore(storage);
            store.append(entry(1));
            store.append(entry(2));
            harm(storage);
            const damaged = Object.fromEntries([...storage.items].filter(([key]) => key.startsWith("velqorn-history.")));
            const next = new HistoryStore(storage);
            assert.deepEqual(next.load(), []);
            assert.equal(next.takeSetAsideNotice(), true);
            assert.equal(next.takeSetAsideNotice(), false, "said once");
            const setAside = [...storage.items].filter(([key]) => key.startsWith(kDamagedPrefix));
            assert.deepEqual(setAside.map(([key, value]) => [key.replace(/^velqorn-history-damaged\.\d+\./, "velqorn-history."), value]).sort(),
                Object.entries(damaged).sort(), "every damaged item kept aside, as it was");
            next.append(entry(3));
            assert.deepEqual(new HistoryStore(storage).load(), [entry(3)]);
        });
    }

    test("a damaged index met by an append is set aside too", () => {
        const storage = new TestStorage();
        storage.setItem("velqorn-history.index", "garbage");
        new HistoryStore(storage).append(entry(1));
        const next = new HistoryStore(storage);
        assert.deepEqual(next.load(), [entry(1)]);
        assert.equal(next.takeSetAsideNotice(), true);
    });

    for (const [name, storage] of [["no storage at all", null], ["a storage that refuses every write", new TestStorage({ refusing: "SecurityError" })]]) {
        test(`the history lasts the visit where the browser keeps nothing: ${name}`, () => {
            const store = new HistoryStore(storage);
            store.append(entry(1));
            store.append(entry(2));
            assert.equal(store.kept, false);
            assert.deepEqual(store.load(), [entry(1), entry(2)]);
        });
    }
});

describe("the history as a CSV file", () => {
    const entries = [
        entry(1, { before: { [coneEdit]: "=1+1", [coneEdit2]: "-1.5E-5" }, after: { [coneEdit]: "=1+1", [coneEdit2]: "@SUM(A1)" } }),
        entry(2, { before: { [coneEdit]: "+A1", [coneEdit2]: "-INF" }, after: { [coneEdit]: "+1", [coneEdit2]: "-2,5" },
            messages: ["'x' is not a valid floating point value.", '第二个, "框"\n两行'] }),
        { ...entry(3), form: "Frm2Ball", button: "BtnCalc", before: { EditM1: "圆锥的高", EditM2: "\t1" }, after: { EditM1: "1", EditM2: "\r2" } },
    ];

    test("Python's csv module reads back every field, the byte-order mark, CR LF, quotes and formulas disarmed", () => {
        const folder = mkdtempSync(join(tmpdir(), "velqorn-csv-"));
        try {
            const file = join(folder, "history.csv");
            writeFileSync(file, historyCsv(entries, { forms: kCalculators }));
            const read = JSON.parse(execFileSync("python3", [join(kSource, "tests/web/tools/read-csv.py"), file], { encoding: "utf8" }));
            assert.equal(read.bom, true);
            const caption = (e, name) => historyCaptions({ forms: kCalculators }, e).edit(name);
            const captions = (e) => historyCaptions({ forms: kCalculators }, e);
            assert.deepEqual(read.rows, [
                ["时间", "计算器", "命令", "消息", "编辑框 1", "之前 1", "之后 1", "编辑框 2", "之前 2", "之后 2"],
                [localTimeOf(entries[0].time), captions(entries[0]).form, captions(entries[0]).button, "",
                    caption(entries[0], coneEdit), "'=1+1", "'=1+1", caption(entries[0], coneEdit2), "-1.5E-5", "'@SUM(A1)"],
                [localTimeOf(entries[1].time), captions(entries[1]).form, captions(entries[1]).button,
                    "'x' is not a valid floating point value.\n第二个, \"框\"\n两行",
                    caption(entries[1], coneEdit), "'+A1", "+1", caption(entries[1], coneEdit2), "'-INF", "-2,5"],
                [localTimeOf(entries[2].time), "2球的一维碰撞运动计算", "计算碰撞后1球和2球的速度", "",
                    caption(entries[2], "EditM1"), "圆锥的高", "1", caption(entries[2], "EditM2"), "'\t1", "'\r2"],
            ]);
            assert.equal(read.crLf, 4, "a CR LF after each of the four rows, and in no field");
            assert.equal(read.bareLf, 2, "the message's own line breaks alone");
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    });
});

// The user's clock, written independently of the page's code.
function localTimeOf(ms) {
    const d = new Date(ms);
    return d.toLocaleString("sv-SE", { hour12: false }).replace("T", " ");
}
