// Seeded random input on the page, as a careless user gives it: menus, forms, texts of any
// kind, check boxes, presses, boxes closed by mouse or key, forms closed and reopened. The
// page keeps its promises throughout: no uncaught exception, console error or wasm trap; an
// error box leaves every edit as it was; at most one calculator open; the page answers.
// The seed is printed; VELQORN_WEB_SEED=<seed> replays a run, VELQORN_WEB_STEPS its length.
// A finding is shrunk to the fewest events that still find it, printed and written to
// build-web/web-random-findings/; put there in tests/web/random-regressions/, every run
// replays it.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import {
    accessKey, clickOn, commandButtons, editTexts, edits, kBrowsers, kForms, kSource, launchNamed, menuPathTo,
    messageBox, openDialogs, openPage, reload, replaceText, settle, stopSite, typable,
} from "./harness.mjs";
import { drawEvents, pickAt, shrink } from "./random-events.mjs";

// A fixed seed unless one is given, as the desktop's tier: a run repeats the last one's events.
const kSeed = Number(process.env.VELQORN_WEB_SEED ?? 1);
const kSteps = Number(process.env.VELQORN_WEB_STEPS ?? 120);
console.log(`# random input: seed ${kSeed}, ${kSteps} steps (VELQORN_WEB_SEED=${kSeed} replays it)`);
const kRegressions = join(dirname(fileURLToPath(import.meta.url)), "random-regressions");
const kFindings = join(kSource, "build-web/web-random-findings");

after(stopSite);

class Finding extends Error {
    constructor(kind, text, event) {
        super(`${kind}: ${text}`);
        this.kind = kind;
        this.event = event;
    }
}

async function answers(page) {
    const reply = page.evaluate(() => 6 * 7);
    const late = new Promise((_, fail) => setTimeout(() => fail(new Error("the page did not answer in 10 s")), 10000));
    return Promise.race([reply, late]);
}

async function closeBox(page, how) {
    if (how === "click") await clickOn(page, 'dialog[role="alertdialog"][open] button');
    else await page.keyboard.press(how === "Space" ? " " : how);
    await page.waitForFunction(() => !document.querySelector('dialog[role="alertdialog"][open]'), { timeout: 10000 });
}

async function pressAltKey(page, menuName) {
    const caption = kForms.main.menus.find((m) => m.name === menuName).caption;
    await page.keyboard.down("Alt");
    await page.keyboard.press(`Key${accessKey(caption)}`);
    await page.keyboard.up("Alt");
}

async function openForm(page, event) {
    const [menu, item] = menuPathTo(event.form);
    if (event.openBy === "mouse") {
        await clickOn(page, `[data-name="${menu}"]`);
        await clickOn(page, `[data-name="${item}"]`);
    } else {
        await pressAltKey(page, menu);
        for (let i = 0; i < 10; i++) {
            if (await page.evaluate((item) => document.activeElement?.dataset.name === item, item)) break;
            await page.keyboard.press("ArrowDown");
        }
        await page.keyboard.press("Enter");
    }
    await page.waitForSelector(`dialog[data-name="${event.form}"][open]`, { timeout: 10000 });
}

// Does what the event says to what the page shows; notes it in log. Throws a Finding when a
// promise is broken on the way.
async function apply(page, event, log) {
    const open = (await openDialogs(page)).filter((d) => d !== "alertdialog");
    const form = kForms.forms.find((f) => f.name === open[0]);
    if (!form) {
        log.push(`open ${event.form} by ${event.openBy}`);
        return openForm(page, event);
    }
    const scope = `dialog[data-name="${form.name}"]`;
    if (event.do === "type") {
        const inputs = edits(form).filter((c) => !c.readOnly);
        if (inputs.length === 0) return;
        const edit = pickAt(inputs, event.at);
        const shown = event.text.length > 40 ? `${event.text.slice(0, 40)}…(${event.text.length})` : event.text;
        log.push(`type ${JSON.stringify(shown)} into ${edit.name}`);
        const typed = event.typed && typable(event.text) && event.text.length < 30;
        return replaceText(page, `${scope} input[data-name="${edit.name}"]`, event.text, typed);
    }
    if (event.do === "press") {
        const buttons = commandButtons(form);
        if (buttons.length === 0) return;
        const button = pickAt(buttons, event.at);
        log.push(`press ${button.name} by ${event.by}`);
        const edited = await editTexts(page, form.name);
        if (event.by === "Enter") {
            await page.focus(`${scope} button[data-name="${button.name}"]`);
            await page.keyboard.press("Enter");
        } else {
            await clickOn(page, `${scope} button[data-name="${button.name}"]`);
        }
        await settle(page);
        const box = await messageBox(page);
        if (!box) return;
        log.push(`  box ${box.kind}: ${box.text}`);
        if (box.buttons !== 1) throw new Finding("box buttons", `a box with ${box.buttons} buttons`);
        if (box.kind === "error") {
            const after = await editTexts(page, form.name);
            if (JSON.stringify(after) !== JSON.stringify(edited)) {
                throw new Finding("edits changed", `${JSON.stringify(edited)} -> ${JSON.stringify(after)}`);
            }
        }
        return closeBox(page, event.closeBoxBy);
    }
    if (event.do === "other") {
        const check = form.controls.find((c) => c.kind === "check");
        const memo = form.controls.find((c) => c.kind === "memo");
        if (check && event.toggle) {
            log.push(`toggle ${check.name}`);
            return clickOn(page, `${scope} input[data-name="${check.name}"]`);
        }
        if (memo) {
            log.push(`memo ${JSON.stringify(event.memo.slice(0, 40))}`);
            return page.$eval(`${scope} textarea[data-name="${memo.name}"]`, (m, t) => { m.value = t; }, event.memo);
        }
        // The menus must not open a second form over this one.
        log.push(`Alt+${accessKey(kForms.main.menus.find((m) => m.name === event.menu).caption)} over ${form.name}`);
        await pressAltKey(page, event.menu);
        await page.keyboard.press("Enter");
        await settle(page);
        if (await messageBox(page)) await closeBox(page, event.closeBoxBy);
        return;
    }
    const close = form.controls.find((c) => c.kind === "button" && c.closes);
    log.push(`close ${form.name} by ${event.by}`);
    if (event.by === "Escape") await page.keyboard.press("Escape");
    else await clickOn(page, `${scope} button[data-name="${close.name}"]`);
}

// Replays events on the page loaded afresh (its faults recorded into faults): the first
// broken promise as a Finding, or null.
async function replay({ page, faults }, events, log = []) {
    await reload(page);
    faults.length = 0;
    let index = 0;
    try {
        for (; index < events.length; index++) {
            await apply(page, events[index], log);
            const forms = (await openDialogs(page)).filter((d) => d !== "alertdialog");
            if (forms.length > 1) throw new Finding("forms open", `${forms.length} forms open: ${forms}`);
            if (faults.length) throw new Finding("fault", faults.join("; "));
            if ((await answers(page)) !== 42) throw new Finding("no answer", "the page answered wrongly");
        }
        return null;
    } catch (error) {
        if (error instanceof Finding) {
            error.event ??= index;
            return error;
        }
        // A step that could not be done (a dialog that never opened, a page that hung).
        return new Finding("stuck", error.message, index);
    }
}

const kFormNames = kForms.forms.map((f) => f.name);
const kMenuNames = kForms.main.menus.map((m) => m.name);

function regressionCases() {
    let files = [];
    try {
        files = readdirSync(kRegressions).filter((f) => f.endsWith(".json")).sort();
    } catch {
        return [];
    }
    return files.map((file) => ({ file, ...JSON.parse(readFileSync(join(kRegressions, file), "utf8")) }));
}

for (const name of kBrowsers) {
    describe(`random input in ${name}`, () => {
        let browser, tab;
        before(async () => {
            browser = await launchNamed(name);
            tab = await openPage(browser);
        });
        after(async () => browser?.close());

        test(`seed ${kSeed}`, async () => {
            const events = drawEvents(kSeed, kSteps, kFormNames, kMenuNames);
            const log = [];
            const finding = await replay(tab, events, log);
            if (!finding) return;
            const shrunk = await shrink(events, (candidate) => replay(tab, candidate), finding.kind);
            const found = {
                note: `Seed ${kSeed} in ${name} found it: ${finding.message}`,
                seed: kSeed,
                finding: finding.kind,
                events: shrunk,
            };
            mkdirSync(kFindings, { recursive: true });
            const file = join(kFindings, `seed-${kSeed}-${name}.json`);
            writeFileSync(file, `${JSON.stringify(found, null, 1)}\n`);
            assert.fail(`${finding.message}\nseed ${kSeed}, last steps:\n  ${log.slice(-12).join("\n  ")}\n` +
                `shrunk to ${shrunk.length} of ${events.length} events, written to ${file}:\n` +
                JSON.stringify(shrunk, null, 1));
        });

        for (const regression of regressionCases()) {
            test(`regression ${regression.file}`, async () => {
                const log = [];
                const finding = await replay(tab, regression.events, log);
                assert.equal(finding, null, `${finding?.message}\n  ${log.join("\n  ")}`);
            });
        }
    });
}

describe("the shrinker", () => {
    test("keeps only the events that a finding needs, and stops at the event that found it", async () => {
        const events = Array.from({ length: 40 }, (_, i) => ({ id: i }));
        // A fault that needs event 7 and, later, event 31; found at the second.
        const attempt = async (candidate) => {
            const first = candidate.findIndex((e) => e.id === 7);
            const second = candidate.findIndex((e) => e.id === 31);
            return first >= 0 && second > first ? { kind: "fault", event: second } : null;
        };
        assert.deepEqual((await shrink(events, attempt, "fault")).map((e) => e.id), [7, 31]);
    });

    test("keeps every event when it finds the fault only with all of them, and a finding of another kind is no finding", async () => {
        const events = Array.from({ length: 5 }, (_, i) => ({ id: i }));
        const attempt = async (candidate) => (candidate.length === 5 ? { kind: "fault" } : { kind: "other" });
        assert.equal((await shrink(events, attempt, "fault")).length, 5);
    });

    test("the same seed draws the same events, and another seed others", () => {
        const draw = (seed) => JSON.stringify(drawEvents(seed, 50, kFormNames, kMenuNames));
        assert.equal(draw(3), draw(3));
        assert.notEqual(draw(3), draw(4));
    });
});
