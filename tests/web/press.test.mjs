// A press is never lost: the desktop's box returns from its nested loop before the next
// event is read, so a press right after a box closes is answered, however soon it comes.
// The page's box must do as much in every engine.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
    closeMessageBox, commandButtons, edits, kBrowsers, kCalculators, launchNamed, messageBox,
    openFormFromMenu, openPage, press, stopSite, typeInto,
} from "./harness.mjs";

after(stopSite);

for (const name of kBrowsers) {
    describe(`presses in ${name}`, () => {
        let browser;
        before(async () => {
            browser = await launchNamed(name);
        });
        after(async () => browser?.close());

        test("a press in the instant after a box closes is answered, every time", async () => {
            const form = kCalculators.find((f) => commandButtons(f).some((b) => b.name === "BtnCopyResult"));
            const [failing] = commandButtons(form);
            const { page, faults } = await openPage(browser);
            await openFormFromMenu(page, form.name);
            await typeInto(page, form.name, edits(form)[0].name, "abc");
            const scope = `dialog[data-name="${form.name}"]`;
            const boxAfter = async (closeAndPress) => {
                await press(page, form.name, failing.name);
                assert.equal((await messageBox(page))?.kind, "error");
                await closeAndPress();
                await page.waitForFunction(() => document.querySelector('dialog[role="alertdialog"][open]'),
                    { timeout: 5000 }).catch(() => {});
                const box = await messageBox(page);
                if (box) await closeMessageBox(page);
                // The copy's own box, or the page's when the browser refused the clipboard (as
                // WebKit does for a click no user made): either way the press was answered.
                if (!box) return "no box";
                return box.kind === "information" || /剪贴板/.test(box.text) ? "answered" : box.text;
            };
            const answered = [];
            // OK and the copy button clicked in one go, with no event between them.
            for (let i = 0; i < 30; ++i) {
                answered.push(await boxAfter(() => page.evaluate((scope) => {
                    document.querySelector('dialog[role="alertdialog"][open] button').click();
                    document.querySelector(`${scope} button[data-name="BtnCopyResult"]`).click();
                }, scope)));
            }
            // Enter on OK, and a real click on the copy button at once after it.
            const { x, y } = await page.$eval(`${scope} button[data-name="BtnCopyResult"]`, (b) => {
                const r = b.getBoundingClientRect();
                return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
            });
            for (let i = 0; i < 10; ++i) {
                answered.push(await boxAfter(async () => {
                    await page.keyboard.press("Enter");
                    await page.mouse.click(x, y);
                }));
            }
            assert.deepEqual(answered, answered.map(() => "answered"), "the copy's box after every error box");
            assert.deepEqual(faults, []);
            await page.close();
        });
    });
}
