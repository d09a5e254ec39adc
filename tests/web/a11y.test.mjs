// axe-core finds no accessibility fault on the main window, an open menu, every form and a
// message box, in the light and the dark scheme, in each browser.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";
import {
    clickOn, closeMessageBox, commandButtons, edits, kBrowsers, kCalculators, kForms, launchNamed,
    openFormFromMenu, openPage, press, stopSite, typeInto,
} from "./harness.mjs";

const kAxe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

after(stopSite);

// Every rule axe runs by default (WCAG 2 A and AA, and its best practices). The page's CSP
// forbids inline scripts, so axe comes in through the driver's own evaluation.
async function violations(page) {
    if (!(await page.evaluate(() => typeof window.axe === "object"))) await page.evaluate(kAxe);
    const result = await page.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ["violations"] });
        if (r.passes.length === 0) return ["axe checked nothing"];
        return r.violations.map((v) => `${v.id}: ${v.help} at ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
    return result;
}

for (const name of kBrowsers) {
    for (const dark of [false, true]) {
        const scheme = dark ? "dark" : "light";
        describe(`accessibility in ${name}, ${scheme}`, () => {
            let browser;
            before(async () => {
                browser = await launchNamed(name, { dark });
            });
            after(async () => browser?.close());

            test("the main window and an open menu", async () => {
                const { page, faults } = await openPage(browser, { dark });
                assert.equal(await page.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches), dark);
                assert.deepEqual(await violations(page), []);
                await clickOn(page, `[data-name="${kForms.main.menus[1].name}"]`);
                assert.deepEqual(await violations(page), []);
                assert.deepEqual(faults, []);
                await page.close();
            });

            test("every form, and an error box over one", async () => {
                const { page, faults } = await openPage(browser, { dark });
                for (const form of kForms.forms) {
                    await openFormFromMenu(page, form.name);
                    assert.deepEqual(await violations(page), [], form.name);
                    await page.keyboard.press("Escape");
                }
                const form = kCalculators[0];
                await openFormFromMenu(page, form.name);
                await typeInto(page, form.name, edits(form)[0].name, "x");
                await press(page, form.name, commandButtons(form)[0].name);
                assert.deepEqual(await violations(page), [], "the error box");
                await closeMessageBox(page);
                assert.deepEqual(faults, []);
                await page.close();
            });

            test("the page's own views: a link's QR code, the history and its question", async () => {
                const { page, faults } = await openPage(browser, { dark });
                const form = kCalculators[0];
                await openFormFromMenu(page, form.name);
                await press(page, form.name, commandButtons(form)[0].name);
                await clickOn(page, `dialog[data-name="${form.name}"] button[data-tool="qr-code"]`);
                await page.waitForSelector('dialog[data-name="QrCode"][open]');
                assert.deepEqual(await violations(page), [], "the QR code");
                await page.keyboard.press("Escape");
                await page.keyboard.press("Escape");
                await clickOn(page, '[data-name="MnuPageLog"]');
                await clickOn(page, '[data-name="MnuHistory"]');
                await page.waitForSelector('dialog[data-name="History"][open] .history-entry');
                assert.deepEqual(await violations(page), [], "the history");
                await clickOn(page, 'dialog[data-name="History"] button[data-tool="clear"]');
                assert.deepEqual(await violations(page), [], "the question");
                assert.deepEqual(faults, []);
                await page.close();
            });
        });
    }
}
