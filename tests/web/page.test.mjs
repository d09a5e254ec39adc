// The page as a user meets it, in each browser: the main window and its menus from
// forms.json, every calculator opened from its menu and run, the error box, the keyboard
// alone, the clipboard, the help, the decimal separator, a browser without WebAssembly.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
    accessKey, askCore, askCoreOpening, captionText, clickOn, closeMessageBox, commandButtons, editTexts, edits,
    formNamed, formState, kCalculators, kPuppeteerBrowsers, kFixture, kForms, launchNamed, memoLines,
    menuPathTo, messageBox, openDialogs, openFormFromMenu, openPage, press, settle, stopSite,
    typeInto,
} from "./harness.mjs";
import { kWords } from "../../web/page-words.js";

after(stopSite);
if (kFixture) console.log("# the site is built from the test doubles (scripts/web --fixture): the core's numbers go unchecked");

for (const name of kPuppeteerBrowsers) {
    describe(`page in ${name}`, () => {
        let browser;
        before(async () => {
            browser = await launchNamed(name);
        });
        after(async () => browser?.close());

        test("the main window shows the menus, memo and status bar of forms.json", async () => {
            const { page, faults } = await openPage(browser);
            const shown = await page.evaluate(() => ({
                title: document.title,
                menus: [...document.querySelectorAll('[role="menubar"] > li > [role="menuitem"]')].map((b) => [b.dataset.name, b.textContent]),
                items: [...document.querySelectorAll('[role="menu"] [role="menuitem"]')].map((b) => [b.dataset.name, b.textContent]),
                memo: document.querySelector(".main-memo").value,
                memoName: document.querySelector(".main-memo").getAttribute("aria-label"),
                status: [...document.querySelectorAll(".status-panel")].map((s) => s.textContent),
            }));
            assert.equal(shown.title, kForms.main.caption);
            // The desktop's menus and items as they are, then the page's own menu.
            const desktopMenus = kForms.main.menus.length;
            assert.deepEqual(shown.menus.slice(0, desktopMenus), kForms.main.menus.map((m) => [m.name, captionText(m.caption)]));
            assert.deepEqual(shown.menus.slice(desktopMenus), [["MnuPageLog", captionText(kWords.logMenu)]]);
            const desktopItems = kForms.main.menus.flatMap((m) =>
                m.items.filter((i) => !i.separator).map((i) => [i.name, captionText(i.caption) + (i.shortcut ?? "")]));
            assert.deepEqual(shown.items, [...desktopItems, ["MnuHistory", captionText(kWords.historyItem)]]);
            assert.equal(shown.memo, kForms.main.memo.lines.join("\n"));
            assert.equal(shown.memoName, kForms.main.memo.accessibleName);
            assert.deepEqual(shown.status, kForms.main.status);
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("every form opens from its menu with every control of forms.json, named and labelled", async () => {
            const { page, faults } = await openPage(browser);
            for (const form of kForms.forms) {
                await openFormFromMenu(page, form.name);
                const shown = await page.$eval(`dialog[data-name="${form.name}"]`, (d) => ({
                    caption: document.getElementById(d.getAttribute("aria-labelledby")).textContent,
                    names: [...d.querySelectorAll("[data-name]")].map((e) => e.dataset.name),
                    edits: [...d.querySelectorAll("input[type=text]")].map((i) => [i.dataset.name, i.labels[0]?.textContent, i.value]),
                    modal: d.matches(":modal"),
                }));
                assert.equal(shown.caption, form.caption);
                assert.ok(shown.modal, `${form.name} is modal`);
                for (const control of form.controls) {
                    assert.ok(shown.names.includes(control.name), `${form.name}.${control.name} is shown`);
                }
                // The texts as forms.json has them, or as the core says a form built afresh shows
                // them at its first opening.
                const start = Object.fromEntries(edits(form).map((c) => [c.name, c.text]));
                const texts = commandButtons(form).length === 0 ? start
                    : await askCoreOpening(page, form.name, { edits: start, checks: {}, memo: [] }, { built: true });
                const byName = (list) => Object.fromEntries(list.map(([n, ...rest]) => [n, rest]));
                assert.deepEqual(byName(shown.edits), byName(edits(form).map((c) => [c.name, c.label, texts[c.name]])));
                assert.deepEqual(await openDialogs(page), [form.name]);
                const close = form.controls.find((c) => c.kind === "button" && c.closes);
                await clickOn(page, `dialog[data-name="${form.name}"] [data-name="${close.name}"]`);
                assert.deepEqual(await openDialogs(page), []);
            }
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("each command shows what the core answers, and the form shows again what the core says", async () => {
            const { page, faults } = await openPage(browser);
            for (const form of kCalculators) {
                await openFormFromMenu(page, form.name);
                for (const button of commandButtons(form)) {
                    const before = await formState(page, form.name);
                    const expected = await askCore(page, form.name, button.name, before);
                    await press(page, form.name, button.name);
                    const box = await messageBox(page);
                    if (expected.box) {
                        assert.ok(box, `${form.name}.${button.name} shows a box`);
                        assert.equal(box.text, expected.box.text);
                        assert.equal(box.caption, expected.box.caption);
                        await closeMessageBox(page);
                    } else {
                        assert.equal(box, null, `${form.name}.${button.name} shows no box`);
                    }
                    const wanted = expected.box?.kind === "error" ? before.edits : { ...before.edits, ...expected.edits };
                    assert.deepEqual(await editTexts(page, form.name), wanted, `${form.name}.${button.name}`);
                    if (expected.memo) {
                        assert.deepEqual(await memoLines(page, form.name), expected.memo);
                    }
                }
                const shown = await askCoreOpening(page, form.name, await formState(page, form.name));
                await page.keyboard.press("Escape");
                await openFormFromMenu(page, form.name);
                assert.deepEqual(await editTexts(page, form.name), shown, `${form.name} shown again`);
                await page.keyboard.press("Escape");
            }
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("a bad number shows the error box over the open form, which keeps every typed text", async () => {
            const { page, faults } = await openPage(browser);
            for (const form of kCalculators) {
                await openFormFromMenu(page, form.name);
                const inputs = edits(form).filter((c) => !c.readOnly);
                await typeInto(page, form.name, inputs[0].name, "12abc");
                if (inputs[1]) await typeInto(page, form.name, inputs[1].name, " 7 ");
                const typed = await editTexts(page, form.name);
                for (const button of commandButtons(form).filter((b) => b.name !== "BtnCopyResult")) {
                    await press(page, form.name, button.name);
                    const box = await messageBox(page);
                    assert.ok(box, `${form.name}.${button.name}: a box`);
                    assert.equal(box.kind, "error");
                    assert.equal(box.caption, kForms.title);
                    assert.match(box.text, /\S/);
                    assert.equal(box.buttons, 1);
                    assert.ok(box.focused, "the box has the focus");
                    assert.deepEqual(await openDialogs(page), [form.name, "alertdialog"]);
                    await closeMessageBox(page);
                    assert.deepEqual(await editTexts(page, form.name), typed, `${form.name}.${button.name} kept the texts`);
                    assert.deepEqual(await openDialogs(page), [form.name]);
                }
                await page.keyboard.press("Escape");
            }
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("the keyboard alone: Alt and access keys, arrows, Enter, Tab in the desktop's order, Escape", async () => {
            const { page, faults } = await openPage(browser);
            const focused = () => page.evaluate(() => document.activeElement?.dataset.name ?? null);
            // A tab bar is focused on its chosen tab, which stands for the whole page control.
            const focusedControl = () => page.evaluate(() => {
                const el = document.activeElement;
                if (el?.getAttribute("role") === "tab") return el.closest(".tabs").dataset.name;
                return el?.dataset.name ?? (el?.dataset.tool ? `tool:${el.dataset.tool}` : null);
            });
            const [first, second] = kForms.main.menus;
            // Alt+key opens the menu on its first item; the arrows walk it and the bar.
            await page.keyboard.down("Alt");
            await page.keyboard.press(`Key${accessKey(first.caption)}`);
            await page.keyboard.up("Alt");
            assert.equal(await focused(), first.items.find((i) => !i.separator).name);
            await page.keyboard.press("ArrowRight");
            assert.equal(await focused(), second.items[0].name);
            await page.keyboard.press("Escape");
            assert.equal(await focused(), second.name);
            assert.equal(await page.$eval(`[data-name="${second.name}"]`, (b) => b.getAttribute("aria-expanded")), "false");
            // Down and Enter run the second item of the second menu.
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("ArrowDown");
            const item = second.items.filter((i) => !i.separator)[1];
            assert.equal(await focused(), item.name);
            await page.keyboard.press("Enter");
            const form = formNamed(item.opens);
            await page.waitForSelector(`dialog[data-name="${form.name}"][open]`);
            // Tab walks the desktop's tab order, from the first control in it, then the page's
            // own tools below the form.
            const focusable = form.tabOrder.filter((n) =>
                !["group", "panel", "label", "image"].includes(form.controls.find((c) => c.name === n)?.kind));
            const tools = ["tool:copy-link", "tool:qr-code"];
            const chain = [];
            for (let i = 0; i < focusable.length + tools.length + 1; i++) {
                chain.push(await focusedControl());
                await page.keyboard.press("Tab");
            }
            assert.deepEqual(chain, [...focusable, ...tools, focusable[0]]);
            await page.keyboard.down("Shift");
            await page.keyboard.press("Tab");
            await page.keyboard.up("Shift");
            assert.equal(await focusedControl(), focusable[0]);
            // A command by keyboard, then the close button's access key.
            const command = commandButtons(form)[0];
            await page.focus(`dialog[data-name="${form.name}"] [data-name="${command.name}"]`);
            await page.keyboard.press("Enter");
            await settle(page);
            if (await messageBox(page)) {
                await page.keyboard.press("Enter");
                await page.waitForFunction(() => !document.querySelector('dialog[role="alertdialog"][open]'));
            }
            const close = form.controls.find((c) => c.kind === "button" && c.closes);
            await page.keyboard.down("Alt");
            await page.keyboard.press(`Key${accessKey(close.caption)}`);
            await page.keyboard.up("Alt");
            assert.deepEqual(await openDialogs(page), []);
            // Escape closes a form as on the desktop.
            const [menu, itemName] = menuPathTo(kCalculators[0].name);
            await page.keyboard.down("Alt");
            await page.keyboard.press(`Key${accessKey(kForms.main.menus.find((m) => m.name === menu).caption)}`);
            await page.keyboard.up("Alt");
            while ((await focused()) !== itemName) await page.keyboard.press("ArrowDown");
            await page.keyboard.press(" ");
            await page.waitForSelector(`dialog[data-name="${kCalculators[0].name}"][open]`);
            await page.keyboard.press("Escape");
            assert.deepEqual(await openDialogs(page), []);
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("a menu's access key without Alt runs its item, and the menus stay shut while a form is open", async () => {
            const { page, faults } = await openPage(browser);
            const math = kForms.main.menus.find((m) => m.items.some((i) => i.opens === kCalculators[0].name));
            const item = math.items.find((i) => i.opens === kCalculators[0].name);
            await page.keyboard.down("Alt");
            await page.keyboard.press(`Key${accessKey(math.caption)}`);
            await page.keyboard.up("Alt");
            const key = accessKey(item.caption);
            await page.keyboard.press(/[0-9]/.test(key) ? `Digit${key}` : `Key${key}`);
            await page.waitForSelector(`dialog[data-name="${item.opens}"][open]`);
            await page.keyboard.down("Alt");
            await page.keyboard.press(`Key${accessKey(math.caption)}`);
            await page.keyboard.up("Alt");
            assert.equal(await page.$$eval('[role="menu"]:not([hidden])', (m) => m.length), 0);
            assert.deepEqual(await openDialogs(page), [item.opens]);
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("the particles' copy writes the clipboard, then shows its box", async () => {
            const copy = kForms.forms.flatMap((f) => f.controls.map((c) => [f, c])).find(([, c]) => c.name === "BtnCopyResult");
            const { page, faults } = await openPage(browser);
            const [form] = copy;
            await openFormFromMenu(page, form.name);
            const expected = await askCore(page, form.name, "BtnCopyResult", await formState(page, form.name));
            assert.equal(typeof expected.clipboard, "string");
            await press(page, form.name, "BtnCopyResult");
            const box = await messageBox(page);
            assert.equal(box?.text, expected.box.text);
            assert.equal(box.caption, expected.box.caption);
            assert.equal(box.kind, "information");
            assert.equal(await page.evaluate(() => window.__lastClipboard), expected.clipboard);
            if (name === "chromium") {
                assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected.clipboard);
            }
            await closeMessageBox(page);
            assert.deepEqual(faults, []);
            await page.close();
        });

        // As the desktop's through Qt's translations.
        test("the box's button speaks the browser's language", async () => {
            const form = kCalculators[0];
            for (const [languages, ok] of [[["zh-CN", "en"], "确定"], [["zh-TW"], "确定"], [["en-US"], "OK"],
                [["de-DE", "zh-CN"], "OK"]]) {
                const { page, faults } = await openPage(browser, { languages });
                await openFormFromMenu(page, form.name);
                await typeInto(page, form.name, edits(form)[0].name, "abc");
                await press(page, form.name, commandButtons(form)[0].name);
                const shown = await page.$eval('dialog[role="alertdialog"][open] button', (b) => b.textContent);
                assert.equal(shown, ok, languages.join(", "));
                await closeMessageBox(page);
                assert.deepEqual(faults, []);
                await page.close();
            }
        });

        test("Help opens the help pages in a new tab", async () => {
            const { page, faults } = await openPage(browser);
            const [menu, item] = menuPathTo("help");
            const opened = new Promise((resolve) => browser.once("targetcreated", resolve));
            await clickOn(page, `[data-name="${menu}"]`);
            await clickOn(page, `[data-name="${item}"]`);
            const target = await opened;
            const help = await target.page();
            await help.waitForFunction(() => document.readyState === "complete" && location.href.endsWith("/help/index.html"));
            assert.match(await help.$eval("h1", (h) => h.textContent), /\S/);
            await help.close();
            assert.deepEqual(await openDialogs(page), []);
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("the decimal separator comes from the browser's language", async () => {
            for (const [languages, separator] of [[["de-DE"], ","], [["zh-CN"], "."], [["fr-FR", "en"], ","]]) {
                const { page, faults } = await openPage(browser, { languages });
                assert.equal(await page.evaluate(async () => (await import("./locale.js")).localeDecimalSeparator()), separator);
                const form = kCalculators[0];
                await openFormFromMenu(page, form.name);
                for (const edit of edits(form).filter((c) => !c.readOnly)) {
                    await typeInto(page, form.name, edit.name, `2${separator}5`);
                }
                await press(page, form.name, commandButtons(form)[0].name);
                const box = await messageBox(page);
                assert.ok(box === null || box.kind !== "error", `2${separator}5 reads in ${languages}: ${box?.text}`);
                assert.deepEqual(faults, []);
                await page.close();
            }
        });

        test("every form computes from its start texts in a language with the decimal comma", async () => {
            // The start texts are numbers the windows wrote (the cone's 0.333, the lattice's
            // 0.001): in German they must read as German does, untouched.
            const { page, faults } = await openPage(browser, { languages: ["de-DE"] });
            for (const form of kCalculators) {
                await openFormFromMenu(page, form.name);
                for (const button of commandButtons(form)) {
                    await press(page, form.name, button.name);
                    const box = await messageBox(page);
                    assert.ok(box === null || box.kind !== "error",
                        `${form.name} ${button.name} from its start texts in German: ${box?.text}`);
                    if (box !== null) await page.keyboard.press("Enter");
                }
                await page.keyboard.press("Escape");
            }
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("a calculator chosen while the core still loads opens once the core is there", { skip: kFixture }, async () => {
            const page = await browser.newPage();
            const faults = [];
            page.on("pageerror", (error) => faults.push(error.message ?? String(error)));
            await page.evaluateOnNewDocument(() => {
                // The core's WebAssembly is held back until the test lets it go.
                const gate = new Promise((resolve) => (window.__releaseCore = resolve));
                for (const name of ["instantiate", "instantiateStreaming"]) {
                    const original = WebAssembly[name];
                    WebAssembly[name] = async (...args) => {
                        await gate;
                        return original.apply(WebAssembly, args);
                    };
                }
            });
            const { siteUrl } = await import("./harness.mjs");
            await page.goto(await siteUrl());
            const form = kCalculators[0].name;
            // The first choice is the one that opens; the ones after it while the core is
            // held back open nothing, as the first form's modality would have refused them.
            for (const chosen of [form, kCalculators[1].name, "AboutBox"]) {
                const [menu, item] = menuPathTo(chosen);
                await clickOn(page, `[data-name="${menu}"]`);
                await clickOn(page, `[data-name="${item}"]`);
            }
            await clickOn(page, `[data-name="${kForms.main.menus[0].name}"]`); // a menu left open
            assert.equal(await page.$("html[data-ready]"), null, "the core is still held back");
            assert.deepEqual(await openDialogs(page), []);
            await page.evaluate(() => window.__releaseCore());
            await page.waitForSelector(`dialog.form[data-name="${form}"][open]`);
            await settle(page);
            assert.deepEqual(await openDialogs(page), [form]);
            assert.equal(await page.$('[role="menu"]:not([hidden])'), null, "no menu stays open under the form");
            const start = Object.fromEntries(edits(formNamed(form)).map((c) => [c.name, c.text]));
            const shown = await askCoreOpening(page, form, { edits: start, checks: {}, memo: [] }, { built: true });
            assert.deepEqual(await editTexts(page, form), shown, "the start texts as the core writes them");
            assert.deepEqual(faults, []);
            await page.close();
        });

        test("when the head's early compilation fails, the core loads its WebAssembly itself", { skip: kFixture }, async () => {
            const page = await browser.newPage();
            const faults = [];
            page.on("pageerror", (error) => faults.push(error.message ?? String(error)));
            await page.evaluateOnNewDocument(() => {
                WebAssembly.compileStreaming = () => Promise.reject(new TypeError("refused by the test"));
            });
            const { siteUrl } = await import("./harness.mjs");
            await page.goto(await siteUrl());
            await page.waitForSelector("html[data-ready]");
            const form = kCalculators[0];
            await openFormFromMenu(page, form.name);
            const button = commandButtons(form)[0].name;
            const before = await formState(page, form.name);
            await press(page, form.name, button);
            assert.deepEqual(await editTexts(page, form.name), (await askCore(page, form.name, button, before)).edits);
            assert.deepEqual(faults, []);
            await page.close();
        });

        // Each feature taken away before the page's scripts run, as an old browser or an
        // in-app one lacks it: the page names it in both languages and builds nothing half.
        const kMissing = [
            { what: "WebAssembly", id: "no-wasm", named: /WebAssembly/,
              remove: (page) => page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; }) },
            { what: "<dialog>", id: "no-dialog", named: /<dialog>/,
              remove: (page) => page.evaluateOnNewDocument(() => {
                  delete HTMLDialogElement.prototype.showModal;
              }) },
            // A browser without modules runs no module script and every nomodule one.
            { what: "JavaScript modules", id: "no-modules", named: /JavaScript 模块[\s\S]*JavaScript modules/,
              remove: async (page) => {
                  await page.setRequestInterception(true);
                  page.on("request", async (request) => {
                      if (!/\/(index\.html)?$/.test(new URL(request.url()).pathname)) return request.continue();
                      const html = await (await fetch(request.url())).text();
                      return request.respond({ status: 200, contentType: "text/html; charset=utf-8",
                          body: html.replace(/type="module"/g, 'type="x-unknown"').replace(/ nomodule/g, "") });
                  });
              } },
        ];
        // In-app browsers often run no service worker: the page needs none.
        test("a browser without service workers runs the page all the same", async () => {
            const page = await browser.newPage();
            const faults = [];
            page.on("pageerror", (error) => faults.push(error.message ?? String(error)));
            await page.evaluateOnNewDocument(() => {
                delete Navigator.prototype.serviceWorker;
            });
            const { siteUrl } = await import("./harness.mjs");
            await page.goto(await siteUrl());
            await page.waitForSelector("html[data-ready]");
            assert.equal(await page.evaluate(() => "serviceWorker" in navigator), false);
            const form = kCalculators[0];
            await openFormFromMenu(page, form.name);
            await press(page, form.name, commandButtons(form)[0].name);
            assert.equal(await messageBox(page), null);
            assert.deepEqual(faults, []);
            await page.close();
        });

        for (const missing of kMissing) {
            test(`a browser without ${missing.what} is told so, in Chinese and English`, async () => {
                // A profile of its own: the offline store an earlier visit left would answer the
                // page from its worker, past what the test changes of it.
                const context = await browser.createBrowserContext();
                const page = await context.newPage();
                await missing.remove(page);
                const { siteUrl } = await import("./harness.mjs");
                await page.goto(await siteUrl());
                await page.waitForSelector(`#${missing.id}:not([hidden])`);
                const shown = await page.$$eval(".notice:not([hidden])", (notices) => notices.map((n) => n.textContent));
                assert.equal(shown.length, 1, shown.join(" | "));
                assert.match(shown[0], missing.named);
                assert.match(shown[0], /[\u4e00-\u9fff]/);
                assert.equal(await page.$$eval('[role="menubar"]', (m) => m.length), 0, "no main window");
                assert.equal(await page.$("html[data-ready]"), null);
                await context.close();
            });
        }
    });
}

