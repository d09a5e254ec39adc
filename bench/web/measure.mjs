// The browser edition's benchmarks, in headless Chromium on the built site:
// - what the first page loads until the first calculator is open, each file compressed as a
//   host sends it (gzip -9), and whether any of it is a web font;
// - the time from navigation to the first calculator open and ready to compute (the cone,
//   opened from its menu item in the page): on a first visit, in a fresh browser profile
//   each run, and on a return visit, the same profile's next visit, whose browser asks the
//   server again for every file and keeps what it compiled when the answer is "unchanged";
// - the single file's size, and the same time for it opened from disk (file://);
// - each command's time in the page, the core's run as a button calls it on the form's
//   start texts (the lattice's is its 73-line report);
// - the history with kHistoryEntries entries of the cone's (the storage's own): one append,
//   the view opened from its menu item until drawn, the CSV export.
// Prints one JSON object. Numbers are medians.
//   node bench/web/measure.mjs [runs]      (VELQORN_WEB_SITE names the site)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { kForms, kSingleFile, kSingleFileUrl, kSite, launchNamed, siteUrl, stopSite } from "../../tests/web/harness.mjs";

const kRuns = Number(process.argv[2] ?? 9);
const kCommandRuns = 51; // batches of 20
const kHistoryEntries = 10000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The first listed form (the cone's) and the menu item that opens it, from forms.json.
const kFirst = kForms.forms[0].name;
const kFirstItem = kForms.main.menus.flatMap((m) => m.items).find((i) => i.opens === kFirst).name;

// One fresh profile: its first visit and a return visit, each timed on the page's clock.
async function firstCalculator(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const loaded = [];
    const noting = (response) => loaded.push({ url: response.url(), type: response.request().resourceType() });
    page.on("response", noting);
    await page.evaluateOnNewDocument((form, item) => {
        // Presses the menu item as soon as the page says it is ready, and notes when the
        // dialog stands open: all in the page, on its own clock (0 = navigation).
        // The script runs before the parser has made <html>: the document itself is watched.
        new MutationObserver((_, observer) => {
            if (!document.documentElement?.dataset.ready) return;
            observer.disconnect();
            window.__readyAt = performance.now();
            document.querySelector(`[data-name="${item}"]`).click();
            if (document.querySelector(`dialog[data-name="${form}"][open]`)) window.__openAt = performance.now();
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
    }, kFirst, kFirstItem);
    const visit = async () => {
        await page.goto(url);
        await page.waitForFunction(() => window.__openAt !== undefined, { timeout: 30000 });
        return page.evaluate(() => ({ ready: window.__readyAt, open: window.__openAt }));
    };
    const times = await visit();
    page.off("response", noting);
    await page.goto("about:blank");
    const again = await visit();
    await context.close();
    return { times, again, loaded };
}

function compressedBytes(loaded, url) {
    const files = [];
    for (const { url: address, type } of loaded) {
        if (!address.startsWith(url)) throw new Error(`loaded from another origin: ${address}`);
        const path = decodeURIComponent(new URL(address).pathname).replace(/^\//, "") || "index.html";
        const bytes = readFileSync(join(kSite, path));
        files.push({ path, type, bytes: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length });
    }
    return files;
}

async function commandTimes(browser, url) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    const forms = kForms.forms
        .map((f) => ({
            name: f.name,
            edits: Object.fromEntries(f.controls.filter((c) => c.kind === "edit").map((c) => [c.name, c.text ?? ""])),
            checks: Object.fromEntries(f.controls.filter((c) => c.kind === "check").map((c) => [c.name, !!c.checked])),
            buttons: f.controls.filter((c) => c.kind === "button" && !c.closes).map((c) => c.name),
        }))
        .filter((f) => f.buttons.length > 0);
    const result = await page.evaluate(async (forms, runs) => {
        const { default: VelqornCore } = await import("./velqorn-core.mjs");
        const core = await VelqornCore();
        core.setDecimalSeparator(".");
        const out = {};
        // The texts a form shows once built and opened: each command runs on them.
        const shown = (form, steps) => {
            for (const step of steps) Object.assign(form.edits, step.edits ?? {});
        };
        for (const form of forms) {
            shown(form, core.create(form.name, { edits: form.edits, checks: form.checks, memo: [] }));
            shown(form, core.open(form.name, { edits: form.edits, checks: form.checks, memo: [] }));
            for (const button of form.buttons) {
                // The page's clock ticks in steps of 0.1 ms or coarser (no cross-origin
                // isolation): each sample is the mean of a batch.
                const times = [];
                const batch = 20;
                for (let i = 0; i < runs + 2; ++i) {
                    const states = Array.from({ length: batch },
                        () => ({ edits: { ...form.edits }, checks: { ...form.checks }, memo: [] }));
                    const started = performance.now();
                    for (const state of states) core.press(form.name, button, state);
                    if (i >= 2) times.push((performance.now() - started) / batch);
                }
                times.sort((a, b) => a - b);
                out[`${form.name}.${button}`] = times[Math.floor(times.length / 2)];
            }
        }
        return out;
    }, forms, kCommandRuns);
    await page.close();
    return result;
}

async function historyTimes(browser, url) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    // Entries of the first listed form's, each with another text in its last edit.
    const form = kForms.forms.find((f) => f.name === kFirst);
    const editControls = form.controls.filter((c) => c.kind === "edit");
    const edits = Object.fromEntries(editControls.map((c) => [c.name, c.text ?? ""]));
    const changed = editControls.at(-1).name;
    const button = form.controls.find((c) => c.kind === "button" && !c.closes).name;
    const result = await page.evaluate(async (count, runs, formName, edits, changed, button) => {
        localStorage.clear();
        const { HistoryStore } = await import("./history-store.js");
        const { HistoryView } = await import("./history-view.js");
        const { default: forms } = await import("./forms.js");
        const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
        const store = new HistoryStore();
        // Appends as the page makes them, in batches of 100 (the clock's steps are coarse).
        const appends = [];
        for (let n = 0; n < count; n += 100) {
            const started = performance.now();
            for (let i = n; i < n + 100; ++i) {
                const after = { ...edits, [changed]: `${i}.0471975511966` };
                store.append({ time: Date.now(), form: formName, button, before: edits, after, messages: [] });
            }
            appends.push((performance.now() - started) / 100);
        }
        const kept = new HistoryStore().load().length;
        // From the menu item's click to the view drawn, the store read afresh each time.
        const opens = [];
        for (let i = 0; i < runs; ++i) {
            const started = performance.now();
            document.querySelector('[data-name="MnuHistory"]').click();
            await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
            if (!document.querySelector('dialog[data-name="History"][open]')) throw new Error("no history view");
            opens.push(performance.now() - started);
            document.querySelector('dialog[data-name="History"] button[data-tool="close"]').click();
            await new Promise((r) => setTimeout(r));
        }
        // The export: the file made and handed to the browser's download.
        const view = new HistoryView(new HistoryStore(), forms, forms.title);
        view.store.load();
        const exports = [];
        for (let i = 0; i < runs; ++i) {
            const started = performance.now();
            view.exportCsv();
            exports.push(performance.now() - started);
        }
        localStorage.clear();
        return { kept, appendMs: median(appends), openMs: median(opens), exportMs: median(exports) };
    }, kHistoryEntries, kRuns, form.name, edits, changed, button);
    await page.close();
    return result;
}

const browser = await launchNamed("chromium");
try {
    const url = await siteUrl();
    const runs = [];
    for (let i = 0; i < kRuns + 1; ++i) runs.push(await firstCalculator(browser, url));
    runs.shift(); // the first run warms the browser's own caches, not the page's
    const files = compressedBytes(runs[0].loaded, url);
    // The single file opened from disk: the same first calculator, on the same clock.
    const fromDisk = [];
    for (let i = 0; i < kRuns + 1; ++i) fromDisk.push(await firstCalculator(browser, kSingleFileUrl));
    fromDisk.shift();
    const single = readFileSync(kSingleFile);
    console.log(JSON.stringify({
        firstPage: {
            files,
            gzip: files.reduce((sum, f) => sum + f.gzip, 0),
            fonts: files.filter((f) => f.type === "font").length,
        },
        startup: {
            readyMs: median(runs.map((r) => r.times.ready)),
            firstCalculatorMs: median(runs.map((r) => r.times.open)),
            returnVisitMs: median(runs.map((r) => r.again.open)),
            runs: kRuns,
        },
        singleFile: {
            bytes: single.length,
            gzip: gzipSync(single, { level: 9 }).length,
            firstCalculatorMs: median(fromDisk.map((r) => r.times.open)),
        },
        commandMs: await commandTimes(browser, url),
        history: await historyTimes(browser, url),
    }, null, 2));
} finally {
    await browser.close();
    await stopSite();
}
