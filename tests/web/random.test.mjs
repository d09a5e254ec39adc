// Seeded random input on the page, as a careless user gives it: menus, forms, texts of any
// kind, check boxes, presses, boxes closed by mouse or key, forms closed and reopened. The
// page keeps its promises throughout: no uncaught exception, console error or wasm trap; an
// error box leaves every edit as it was; at most one calculator open; the page answers.
// The seed is printed; VELQORN_WEB_SEED=<seed> replays a run, VELQORN_WEB_STEPS its length.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
    accessKey, commandButtons, editTexts, edits, kBrowsers, kForms, launchNamed, menuPathTo,
    messageBox, openDialogs, openPage, replaceText, settle, stopSite, typable,
} from "./harness.mjs";

// A fixed seed unless one is given, as the desktop's tier: a run repeats the last one's events.
const kSeed = Number(process.env.VELQORN_WEB_SEED ?? 1);
const kSteps = Number(process.env.VELQORN_WEB_STEPS ?? 120);
console.log(`# random input: seed ${kSeed}, ${kSteps} steps (VELQORN_WEB_SEED=${kSeed} replays it)`);

after(stopSite);

// mulberry32: small, and the same sequence in every Node.js.
function generator(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        below: (n) => Math.floor(next() * n),
        pick(list) {
            return list[this.below(list.length)];
        },
        chance: (p) => next() < p,
    };
}

const kPieces = ["0", "1", "2", "7", "42", "3.5", "0.001", "1,5", ".", ",", "-", "+", "e", "E", "E5", "e-3",
    " ", "  ", "\t", "1E308", "1e-320", "4.9E-324", "1.7976931348623157E308", "-0", "inf", "NaN", "0x10",
    "１２", "中", "abc", "1 000", "9".repeat(400), "1e99999", "--1", "1..2", "", "\u00a0", "1_0"];

function randomText(rng) {
    let text = "";
    for (let n = 1 + rng.below(3); n > 0; n--) text += rng.pick(kPieces);
    return text;
}

async function setText(page, selector, text, rng) {
    await replaceText(page, selector, text, rng.chance(0.5) && typable(text) && text.length < 30);
}

async function answers(page) {
    const reply = page.evaluate(() => 6 * 7);
    const late = new Promise((_, fail) => setTimeout(() => fail(new Error("the page did not answer in 10 s")), 10000));
    return Promise.race([reply, late]);
}

async function closeBox(page, rng) {
    const how = rng.pick(["click", "Enter", "Escape", "Space"]);
    if (how === "click") await page.click('dialog[role="alertdialog"][open] button');
    else await page.keyboard.press(how === "Space" ? " " : how);
    await page.waitForFunction(() => !document.querySelector('dialog[role="alertdialog"][open]'));
}

async function openForm(page, rng, formName) {
    const [menu, item] = menuPathTo(formName === "AboutBox" ? "about" : formName);
    if (rng.chance(0.5)) {
        await page.click(`[data-name="${menu}"]`);
        await page.click(`[data-name="${item}"]`);
    } else {
        const caption = kForms.main.menus.find((m) => m.name === menu).caption;
        await page.keyboard.down("Alt");
        await page.keyboard.press(`Key${accessKey(caption)}`);
        await page.keyboard.up("Alt");
        for (let i = 0; i < 10; i++) {
            if (await page.evaluate((item) => document.activeElement?.dataset.name === item, item)) break;
            await page.keyboard.press("ArrowDown");
        }
        await page.keyboard.press("Enter");
    }
    await page.waitForSelector(`dialog[data-name="${formName}"][open]`);
}

for (const name of kBrowsers) {
    describe(`random input in ${name}`, () => {
        let browser;
        before(async () => {
            browser = await launchNamed(name);
        });
        after(async () => browser?.close());

        test(`seed ${kSeed}`, async () => {
            const rng = generator(kSeed);
            const { page, faults } = await openPage(browser);
            const log = [];
            const fail = (message) => assert.fail(`${message}\nseed ${kSeed}, last steps:\n  ${log.slice(-12).join("\n  ")}`);
            for (let step = 0; step < kSteps; step++) {
                const open = (await openDialogs(page)).filter((d) => d !== "alertdialog");
                const formName = open[0];
                const form = kForms.forms.find((f) => f.name === formName);
                if (!form) {
                    const target = rng.pick(kForms.forms).name;
                    log.push(`open ${target}`);
                    await openForm(page, rng, target);
                } else {
                    const action = rng.below(10);
                    const scope = `dialog[data-name="${form.name}"]`;
                    const inputs = edits(form).filter((c) => !c.readOnly);
                    const buttons = commandButtons(form);
                    if (action < 4 && inputs.length) {
                        const edit = rng.pick(inputs);
                        const text = randomText(rng);
                        log.push(`type ${JSON.stringify(text.length > 40 ? `${text.slice(0, 40)}…(${text.length})` : text)} into ${edit.name}`);
                        await setText(page, `${scope} input[data-name="${edit.name}"]`, text, rng);
                    } else if (action < 8 && buttons.length) {
                        const button = rng.pick(buttons);
                        log.push(`press ${button.name}`);
                        const before = await editTexts(page, form.name);
                        if (rng.chance(0.3)) {
                            await page.focus(`${scope} button[data-name="${button.name}"]`);
                            await page.keyboard.press("Enter");
                        } else {
                            await page.click(`${scope} button[data-name="${button.name}"]`);
                        }
                        await settle(page);
                        const box = await messageBox(page);
                        if (box) {
                            log.push(`  box ${box.kind}: ${box.text}`);
                            if (box.buttons !== 1) fail("a box with other than one button");
                            if (box.kind === "error") {
                                const after = await editTexts(page, form.name);
                                if (JSON.stringify(after) !== JSON.stringify(before)) {
                                    fail(`an error changed the edits: ${JSON.stringify(before)} -> ${JSON.stringify(after)}`);
                                }
                            }
                            await closeBox(page, rng);
                        }
                    } else if (action === 8) {
                        const check = form.controls.find((c) => c.kind === "check");
                        const memo = form.controls.find((c) => c.kind === "memo");
                        if (check && rng.chance(0.5)) {
                            log.push(`toggle ${check.name}`);
                            await page.click(`${scope} input[data-name="${check.name}"]`);
                        } else if (memo) {
                            const text = Array.from({ length: rng.below(4) }, () => randomText(rng)).join("\n");
                            log.push(`memo ${JSON.stringify(text.slice(0, 40))}`);
                            await page.$eval(`${scope} textarea[data-name="${memo.name}"]`, (m, t) => { m.value = t; }, text);
                        } else {
                            // The menus must not open a second form over this one.
                            const menu = rng.pick(kForms.main.menus);
                            log.push(`Alt+${accessKey(menu.caption)} over ${form.name}`);
                            await page.keyboard.down("Alt");
                            await page.keyboard.press(`Key${accessKey(menu.caption)}`);
                            await page.keyboard.up("Alt");
                            await page.keyboard.press("Enter");
                            await settle(page);
                            if (await messageBox(page)) await closeBox(page, rng);
                        }
                    } else {
                        const close = form.controls.find((c) => c.kind === "button" && c.closes);
                        log.push(`close ${form.name}`);
                        if (rng.chance(0.5)) await page.keyboard.press("Escape");
                        else await page.click(`${scope} button[data-name="${close.name}"]`);
                    }
                }
                const forms = (await openDialogs(page)).filter((d) => d !== "alertdialog");
                if (forms.length > 1) fail(`${forms.length} forms open: ${forms}`);
                if (faults.length) fail(`faults: ${faults.join("; ")}`);
                if ((await answers(page)) !== 42) fail("the page answered wrongly");
            }
            log.push("end");
            assert.deepEqual(faults, []);
            await page.close();
        });
    });
}
