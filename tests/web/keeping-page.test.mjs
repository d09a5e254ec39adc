// Keeping and sharing a calculation in the page, in each browser: a calculator's link, shown
// as a QR code that Debian's zbarimg reads back, opens the same calculator with the same texts
// (on the site and in the single file opened from disk), and hostile links do nothing but
// say so; the history outlasts a reload, copies, exports a CSV file that Python's csv module
// reads back, clears after a question, is set aside when damaged, and lasts the visit where
// the browser refuses its storage.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    clickOn, closeMessageBox, kBrowsers, kCalculators, kFixture, kForms, kShots, kSingleFileUrl, kSource, launchNamed,
    messageBox, openFormFromMenu, openPage, press, settle, stopSite, typeInto,
} from "./harness.mjs";
import { kWords } from "../../web/page-words.js";

after(stopSite);
// VELQORN_WEB_SCREENSHOTS=docs: Chromium's views of the history and of a QR code document the
// page in docs/screenshots/.
after(() => {
    if (process.env.VELQORN_WEB_SCREENSHOTS !== "docs" || !kBrowsers.includes("chromium")) return;
    for (const view of ["history", `qr-code-${kCalculators[0].name}`]) {
        copyFileSync(join(kShots, `chromium-${view}.png`), join(kSource, `docs/screenshots/web-${view.replace(/-Frm.*/, "")}.png`));
    }
});

const folder = mkdtempSync(join(tmpdir(), "velqorn-keeping-"));
after(() => rmSync(folder, { recursive: true, force: true }));

const editable = (form) => form.controls.filter((c) => c.kind === "edit" && !c.readOnly).map((c) => c.name);
const kTexts = ["圆锥 的高", "1.5E-3", "#2", "a&b=c", "100%", "1+1", " x ", "-0"];
const textsFor = (form) => Object.fromEntries(editable(form).map((name, i) => [name, kTexts[i % kTexts.length]]));
const openForm = (page) => page.evaluate(() => document.querySelector("dialog.form[open]")?.dataset.name ?? null);
const editsOf = (page, formName) => page.evaluate((formName) => Object.fromEntries(
    [...document.querySelectorAll(`dialog[data-name="${formName}"] input[type=text][data-name]`)].map((i) => [i.dataset.name, i.value])), formName);

// Opens the page at url as a new visit (a new document, not a jump within the old one).
async function visit(page, url) {
    await page.goto("about:blank");
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { timeout: 30000 });
}

async function putTexts(page, formName, texts) {
    const [first, ...rest] = Object.entries(texts);
    await typeInto(page, formName, first[0], first[1]);
    await page.evaluate((formName, rest) => {
        for (const [name, text] of rest) document.querySelector(`dialog[data-name="${formName}"] input[data-name="${name}"]`).value = text;
    }, formName, rest);
}

// The QR view of the open calculator: its link as the view writes it, and what zbarimg reads
// from a screenshot of the screen, as a phone's camera sees it.
async function qrCodeOf(page, formName, name) {
    await clickOn(page, `dialog[data-name="${formName}"] button[data-tool="qr-code"]`);
    await page.waitForSelector('dialog[data-name="QrCode"][open] canvas');
    const link = await page.evaluate(() => document.querySelector('dialog[data-name="QrCode"] .qr-link').value);
    const shot = join(kShots, `${name}-qr-code-${formName}.png`);
    await page.screenshot({ path: shot });
    const read = execFileSync("zbarimg", ["--quiet", "--raw", "-Sbinary", shot]).toString("utf8").replace(/\n$/, "");
    await clickOn(page, 'dialog[data-name="QrCode"] button[data-name="Close"]');
    await page.waitForFunction(() => !document.querySelector('dialog[data-name="QrCode"]'));
    return { link, read };
}

// 复制链接 pressed: the link it put on the clipboard, and it says so beside the tools; null
// where the browser refused the clipboard (its box closed).
async function copiedLink(page, formName) {
    await page.evaluate(() => (window.__lastClipboard = undefined));
    await clickOn(page, `dialog[data-name="${formName}"] button[data-tool="copy-link"]`);
    await settle(page);
    const box = await messageBox(page);
    if (box) {
        assert.equal(box.text, kWords.clipboardFailed);
        await closeMessageBox(page);
        return null;
    }
    assert.equal(await page.evaluate((formName) => document.querySelector(`dialog[data-name="${formName}"] .tool-status`)?.textContent, formName), kWords.linkCopied);
    return page.evaluate(() => window.__lastClipboard ?? null);
}

async function openHistory(page) {
    await clickOn(page, '[data-name="MnuPageLog"]');
    await clickOn(page, '[data-name="MnuHistory"]');
    await page.waitForSelector('dialog[data-name="History"][open]');
    return page.evaluate(() => ({
        notices: [...document.querySelectorAll('dialog[data-name="History"] .notice')].map((n) => n.textContent),
        entries: [...document.querySelectorAll('dialog[data-name="History"] .history-entry')].map((li) => ({
            head: li.querySelector(".entry-head").textContent,
            rows: [...li.querySelectorAll("tr")].slice(1).map((tr) => [...tr.cells].map((c) => c.textContent)),
            messages: [...li.querySelectorAll(".entry-message")].map((p) => p.textContent),
        })),
    }));
}

const entryCount = (page) => page.evaluate(() => document.querySelectorAll('dialog[data-name="History"] .history-entry').length);

const closeHistory = async (page) => {
    await clickOn(page, 'dialog[data-name="History"] button[data-tool="close"]');
    await page.waitForFunction(() => !document.querySelector('dialog[data-name="History"]'));
};

for (const name of kBrowsers) {
    describe(`keeping and sharing in ${name}`, { skip: kFixture && "the test doubles compute nothing" }, () => {
        let browser, page, faults, url;
        before(async () => {
            browser = await launchNamed(name);
            mkdirSync(kShots, { recursive: true });
            ({ page, faults } = await openPage(browser));
            url = await page.evaluate(() => location.href.replace(/#.*$/, ""));
        });
        after(async () => browser?.close());

        // Every calculator on the site; the single file makes its links the same way, and one
        // calculator shows that it opens them.
        for (const where of ["the site", "the single file"]) {
            const forms = where === "the site" ? kCalculators : kCalculators.slice(0, 1);
            test(`in ${where}, ${forms.length > 1 ? "each calculator's" : "a calculator's"} link and its QR code open the same texts again`, async () => {
                const address = where === "the site" ? url : kSingleFileUrl;
                for (const form of forms) {
                    await visit(page, address);
                    faults.length = 0;
                    await openFormFromMenu(page, form.name);
                    const texts = textsFor(form);
                    await putTexts(page, form.name, texts);
                    const copied = await copiedLink(page, form.name);
                    const { link, read } = await qrCodeOf(page, form.name, name);
                    assert.equal(read, link, `${form.name}: the QR code reads as the link`);
                    if (copied !== null) assert.equal(copied, link, `${form.name}: the copied link`);
                    else assert.equal(name, "webkit", "only WebKit refuses the clipboard to a driven click");
                    assert.ok(link.startsWith(`${address}#f=${form.name}&`), `${form.name}: ${link}`);
                    await visit(page, link);
                    assert.equal(await openForm(page), form.name);
                    const shown = await editsOf(page, form.name);
                    for (const [edit, text] of Object.entries(texts)) assert.equal(shown[edit], text, `${form.name}.${edit}`);
                    assert.equal(await messageBox(page), null, "nothing computed, nothing said");
                    assert.deepEqual(faults, []);
                }
            });
        }

        test("a second link in the same tab replaces the first, whatever stands open", async () => {
            const [one, two] = kCalculators;
            const linkOf = (form, text) => `${url}#f=${form.name}&${editable(form)[0]}=${encodeURIComponent(text)}`;
            await visit(page, linkOf(one, "甲"));
            await page.evaluate((link) => (location.href = link), linkOf(two, "乙"));
            await page.waitForFunction((formName) => document.querySelector(`dialog.form[open][data-name="${formName}"]`), {}, two.name);
            assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll("dialog[open]")].map((d) => d.dataset.name)), [two.name]);
            assert.equal((await editsOf(page, two.name))[editable(two)[0]], "乙");
        });

        test("hostile links type nothing but text, run nothing, and say once what they left out", async () => {
            const cone = kForms.forms.find((f) => f.name === "FrmCalcV");
            const [edit] = editable(cone);
            const markup = '<img src=x onerror="window.__ran=1"><script>window.__ran=2</script>';
            const cases = [
                { hash: `f=FrmCalcV&${edit}=${encodeURIComponent(markup)}`, form: "FrmCalcV", text: markup, box: null },
                { hash: `f=FrmNoSuch&${edit}=1`, form: null, box: kWords.linkLeftOut },
                { hash: `f=FrmCalcV&${edit}=${"9".repeat(9000)}`, form: null, box: kWords.linkLeftOut },
                { hash: `f=FrmCalcV&EditNoSuch=1&${edit}=2`, form: "FrmCalcV", text: "2", box: kWords.linkLeftOut },
                { hash: `f=FrmCalcV&${edit}=a%0Db`, form: "FrmCalcV", box: kWords.linkLeftOut },
            ];
            for (const c of cases) {
                await visit(page, `${url}#${c.hash}`);
                faults.length = 0;
                await settle(page);
                const box = await messageBox(page);
                assert.equal(box?.text ?? null, c.box, c.hash.slice(0, 60));
                if (box) await closeMessageBox(page);
                assert.equal(await openForm(page), c.form, c.hash.slice(0, 60));
                if (c.text) assert.equal((await editsOf(page, c.form))[edit], c.text);
                assert.equal(await page.evaluate(() => window.__ran ?? null), null, "nothing of the link ran");
                assert.equal(await page.evaluate(() => document.querySelectorAll('img[src="x"], body script:not([src])').length), 0);
                assert.deepEqual(faults, []);
            }
        });

        test("the history outlasts a reload, copies an entry, exports CSV and clears after a question", async () => {
            await visit(page, url);
            await page.evaluate(() => localStorage.clear());
            const cone = kForms.forms.find((f) => f.name === "FrmCalcV");
            await openFormFromMenu(page, "FrmCalcV");
            await press(page, "FrmCalcV", "BtnCalcV");
            await typeInto(page, "FrmCalcV", "EditYuanZhuiR", "abc");
            await press(page, "FrmCalcV", "BtnCalcV");
            const box = await messageBox(page);
            await closeMessageBox(page);
            await visit(page, url);
            const shown = await openHistory(page);
            assert.deepEqual(shown.notices, []);
            assert.equal(shown.entries.length, 2);
            const [newest, oldest] = shown.entries;
            const command = cone.controls.find((c) => c.name === "BtnCalcV").caption;
            for (const entry of shown.entries) assert.match(entry.head, new RegExp(`^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ${cone.caption}：${command}$`));
            assert.deepEqual(newest.messages, [`${kWords.message}：${box.text}`]);
            assert.deepEqual(newest.rows.find((r) => r[0] === cone.controls.find((c) => c.name === "EditYuanZhuiR").label), [
                cone.controls.find((c) => c.name === "EditYuanZhuiR").label, "abc", "abc"]);
            assert.deepEqual(oldest.messages, []);
            await page.screenshot({ path: join(kShots, `${name}-history.png`) });
            assert.equal(oldest.rows.length, cone.controls.filter((c) => c.kind === "edit").length);

            if (name !== "webkit") {
                await clickOn(page, 'dialog[data-name="History"] .history-entry button[data-tool="copy-entry"]');
                await settle(page);
                const copied = await page.evaluate(() => window.__lastClipboard);
                assert.match(copied, new RegExp(`${cone.caption}：${command}\\n`));
                assert.match(copied, /abc$/m);
            }

            await clickOn(page, 'dialog[data-name="History"] button[data-tool="export"]');
            await page.waitForFunction(() => window.__lastDownload);
            const download = await page.evaluate(() => window.__lastDownload);
            assert.match(download.name, /^velqorn-history-\d{8}\d{6}\.csv$/);
            const file = join(folder, `${name}.csv`);
            writeFileSync(file, Buffer.from(download.base64, "base64"));
            const csv = JSON.parse(execFileSync("python3", [join(kSource, "tests/web/tools/read-csv.py"), file], { encoding: "utf8" }));
            assert.equal(csv.bom, true);
            assert.equal(csv.rows.length, 3);
            assert.deepEqual(csv.rows.slice(1).map((r) => r.slice(1, 4)), [
                [cone.caption, command, ""], [cone.caption, command, box.text]]);
            assert.equal(csv.crLf, 3);

            await clickOn(page, 'dialog[data-name="History"] button[data-tool="clear"]');
            const question = await messageBox(page);
            assert.equal(question.text, kWords.confirmClear);
            assert.equal(question.buttons, 2);
            await clickOn(page, 'dialog[role="alertdialog"][open] button[data-name="Cancel"]');
            assert.equal(await entryCount(page), 2, "Cancel keeps it");
            await clickOn(page, 'dialog[data-name="History"] button[data-tool="clear"]');
            await closeMessageBox(page);
            assert.equal(await entryCount(page), 0);
            await closeHistory(page);
            await visit(page, url);
            assert.equal((await openHistory(page)).entries.length, 0, "cleared for good");
            await closeHistory(page);
            assert.deepEqual(faults, []);
        });

        test("a damaged history is set aside and said once; the next entries are kept", async () => {
            await visit(page, url);
            await page.evaluate(() => {
                localStorage.clear();
                localStorage.setItem("velqorn-history.index", '{"first":0,"next":2}');
                localStorage.setItem("velqorn-history.0", "not JSON");
            });
            await visit(page, url);
            assert.deepEqual((await openHistory(page)).notices, [kWords.setAside]);
            await closeHistory(page);
            await openFormFromMenu(page, "FrmCalcV");
            await press(page, "FrmCalcV", "BtnCalcV");
            await visit(page, url);
            const again = await openHistory(page);
            assert.deepEqual(again.notices, [], "said once");
            assert.equal(again.entries.length, 1);
            await closeHistory(page);
            const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("velqorn-history-damaged.")).length);
            assert.equal(aside, 2, "the damaged index and entry, kept aside");
        });
    });

    describe(`the history in ${name} where the browser refuses storage`, { skip: kFixture && "the test doubles compute nothing" }, () => {
        let browser;
        before(async () => {
            browser = await launchNamed(name, { storage: false });
        });
        after(async () => browser?.close());

        test("the history lasts the visit and says it cannot keep it", async () => {
            const { page, faults } = await openPage(browser);
            await openFormFromMenu(page, "FrmCalcV");
            await press(page, "FrmCalcV", "BtnCalcV");
            await clickOn(page, 'dialog[data-name="FrmCalcV"] button[data-name="BtnClose"]');
            const shown = await openHistory(page);
            assert.deepEqual(shown.notices, [kWords.notKept]);
            assert.equal(shown.entries.length, 1);
            assert.deepEqual(faults, []);
        });
    });
}
