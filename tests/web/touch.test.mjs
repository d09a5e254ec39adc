// The page on a touch screen, in Chromium's mobile emulation at a phone's and a tablet's
// size, worked with taps as a finger works it: edits whose text a phone does not zoom into,
// buttons, tabs and menu items a finger hits, every form laid out without faults, a command
// run by taps, the focused edit kept above the on-screen keyboard, and no swipe that closes a
// form or presses a button. Screenshots go to build-web/web-screenshots/, and with
// VELQORN_WEB_SCREENSHOTS=docs the phone's to docs/screenshots/web-*-touch.png.
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    commandButtons, edits, kBrowsers, kCalculators, kFixture, kForms, kShots, kSource, launchNamed,
    menuPathTo, messageBox, openPage, settle, stopSite,
} from "./harness.mjs";
import { layoutFaults } from "./layout-faults.mjs";

const kSizes = [[360, 640], [390, 844], [768, 1024]];
const kDocs = {
    "web-main-menu-390x844-touch.png": "chromium-touch-main-menu-390x844.png",
    "web-cone-390x844-touch.png": "chromium-touch-FrmCalcV-390x844.png",
};

after(stopSite);
after(() => {
    if (process.env.VELQORN_WEB_SCREENSHOTS !== "docs") return;
    for (const [doc, shot] of Object.entries(kDocs)) copyFileSync(join(kShots, shot), join(kSource, "docs/screenshots", doc));
});

async function openTouchPage(browser, width, height) {
    const opened = await openPage(browser, { width, height });
    await opened.page.setViewport({ width, height, isMobile: true, hasTouch: true });
    await opened.page.reload();
    await opened.page.waitForSelector("html[data-ready]");
    return opened;
}

// Taps the middle of what selector finds, scrolled into view first, as a finger would.
async function tap(page, selector) {
    const element = await page.waitForSelector(selector, { visible: true });
    await element.evaluate((e) => e.scrollIntoView({ block: "nearest" }));
    const box = await element.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

async function tapOpen(page, formName) {
    const [menu, item] = menuPathTo(formName);
    await tap(page, `[data-name="${menu}"]`);
    await tap(page, `[data-name="${item}"]`);
    await page.waitForSelector(`dialog.form[data-name="${formName}"][open]`);
}

// What a finger and a phone's zoom would find wrong in what selector holds: edit text below
// 16 px, a button, tab or menu item smaller than 44 × 44 px.
function touchFaults(selector) {
    const faults = [];
    const root = document.querySelector(selector);
    for (const el of root.querySelectorAll('input[type="text"], textarea')) {
        if (el.closest("[hidden]")) continue;
        const size = parseFloat(getComputedStyle(el).fontSize);
        if (size < 16) faults.push(`${el.dataset.name ?? el.className}: text of ${size} px`);
    }
    for (const el of root.querySelectorAll('button, [role="tab"], [role="menuitem"]')) {
        const r = el.getBoundingClientRect();
        if (el.closest("[hidden]") || r.width === 0) continue;
        if (r.width < 44 - 0.5 || r.height < 44 - 0.5) {
            faults.push(`${el.dataset.name ?? el.textContent}: ${Math.round(r.width)} × ${Math.round(r.height)} px`);
        }
    }
    return faults;
}

const skip = !kBrowsers.includes("chromium") && "needs Chromium's mobile emulation";
describe("touch in chromium", { skip }, () => {
    let browser;
    before(async () => {
        browser = await launchNamed("chromium");
        mkdirSync(kShots, { recursive: true });
    });
    after(async () => browser?.close());

    test("the page says it is on a touch screen", async () => {
        const { page } = await openTouchPage(browser, 390, 844);
        assert.equal(await page.evaluate(() => matchMedia("(pointer: coarse)").matches), true);
        await page.close();
    });

    for (const [width, height] of kSizes) {
        const size = `${width}x${height}`;
        test(`${size}: every form opened by taps, laid out for a finger`, async () => {
            const { page, faults } = await openTouchPage(browser, width, height);
            assert.deepEqual(await page.evaluate(layoutFaults, "#app"), [], "the main window");
            assert.deepEqual(await page.evaluate(touchFaults, "#app"), [], "the main window");
            for (const menu of kForms.main.menus) {
                await tap(page, `[data-name="${menu.name}"]`);
                assert.deepEqual(await page.evaluate(touchFaults, `#menu-${menu.name}`), [], menu.name);
                if (menu === kForms.main.menus[1]) {
                    await page.screenshot({ path: join(kShots, `chromium-touch-main-menu-${size}.png`) });
                }
                await tap(page, `[data-name="${menu.name}"]`);
            }
            for (const form of kForms.forms) {
                await tapOpen(page, form.name);
                const selector = `dialog[data-name="${form.name}"]`;
                await page.$eval(selector, (d) => d.scrollTo(0, 0));
                assert.deepEqual(await page.evaluate(layoutFaults, selector), [], `${form.name} at ${size}`);
                assert.deepEqual(await page.evaluate(touchFaults, selector), [], `${form.name} at ${size}`);
                await page.screenshot({ path: join(kShots, `chromium-touch-${form.name}-${size}.png`) });
                const close = form.controls.find((c) => c.kind === "button" && c.closes);
                await tap(page, `${selector} [data-name="${close.name}"]`);
                await page.waitForSelector(`${selector}:not([open])`);
            }
            assert.deepEqual(faults, []);
            await page.close();
        });
    }

    test("a command run by taps shows what the core answers, and its box closes by a tap", { skip: kFixture }, async () => {
        const form = kCalculators.find((f) => commandButtons(f).length > 0 && edits(f).length > 1);
        const { page, faults } = await openTouchPage(browser, 360, 640);
        await tapOpen(page, form.name);
        const scope = `dialog[data-name="${form.name}"]`;
        const edit = edits(form)[0].name;
        await tap(page, `${scope} input[data-name="${edit}"]`);
        await page.$eval(`${scope} input[data-name="${edit}"]`, (i) => i.select());
        await page.keyboard.type("abc");
        await tap(page, `${scope} button[data-name="${commandButtons(form)[0].name}"]`);
        await settle(page);
        assert.equal((await messageBox(page))?.kind, "error");
        await tap(page, 'dialog[role="alertdialog"][open] button');
        await page.waitForFunction(() => !document.querySelector('dialog[role="alertdialog"][open]'));
        assert.equal(await page.$eval(`${scope} input[data-name="${edit}"]`, (i) => i.value), "abc");
        assert.deepEqual(faults, []);
        await page.close();
    });

    // The keyboard takes the lower part of the screen; the page sees a smaller visual viewport.
    test("the focused edit stays above the on-screen keyboard", async () => {
        const [width, height, keyboard] = [390, 844, 340];
        for (const form of kCalculators) {
            const { page } = await openTouchPage(browser, width, height);
            await tapOpen(page, form.name);
            const scope = `dialog[data-name="${form.name}"]`;
            const last = edits(form).at(-1).name;
            await tap(page, `${scope} input[data-name="${last}"]`);
            await page.setViewport({ width, height: height - keyboard, isMobile: true, hasTouch: true });
            await page.waitForFunction((scope, last) => {
                const edit = document.querySelector(`${scope} input[data-name="${last}"]`);
                const r = edit.getBoundingClientRect();
                const dialog = edit.closest("dialog").getBoundingClientRect();
                const v = visualViewport;
                return document.activeElement === edit && r.top >= v.offsetTop && r.bottom <= v.offsetTop + v.height &&
                    r.top >= dialog.top && r.bottom <= dialog.bottom;
            }, { timeout: 5000 }, scope, last).catch(() => assert.fail(`${form.name}.${last} hidden by the keyboard`));
            await page.close();
        }
    });

    test("a swipe that begins on a button presses nothing and closes nothing", async () => {
        const form = kCalculators[0];
        const { page, faults } = await openTouchPage(browser, 360, 640);
        await tapOpen(page, form.name);
        const scope = `dialog[data-name="${form.name}"]`;
        const before = await page.$$eval(`${scope} input[type=text]`, (inputs) => inputs.map((i) => i.value));
        const close = form.controls.find((c) => c.kind === "button" && c.closes).name;
        for (const name of [commandButtons(form)[0].name, close]) {
            const box = await (await page.$(`${scope} [data-name="${name}"]`)).boundingBox();
            const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
            await page.touchscreen.touchStart(x, y);
            for (let step = 1; step <= 6; ++step) await page.touchscreen.touchMove(x, y - 30 * step);
            await page.touchscreen.touchEnd();
            await settle(page);
            assert.equal(await messageBox(page), null, `a swipe from ${name} showed a box`);
            assert.ok(await page.$(`${scope}[open]`), `a swipe from ${name} closed the form`);
        }
        assert.deepEqual(await page.$$eval(`${scope} input[type=text]`, (inputs) => inputs.map((i) => i.value)), before);
        assert.deepEqual(faults, []);
        await page.close();
    });
});
