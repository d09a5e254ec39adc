// The window cases the desktop replays on its real windows (tests/cases/window-cases.json),
// replayed on the page in each browser (the served site, or the single file opened from disk:
// cases-site.test.mjs and cases-single-file.test.mjs, which run side by side): typed texts,
// check boxes and presses, then every edit, the memo, the clipboard and the boxes as the
// desktop shows them.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    closeMessageBox, kBrowsers, kFixture, kSource, launchNamed, messageBox, offlineStoreInstalled,
    openFormFromMenu, openPage, press, reload, setCheck, settle, stopSite, typeInto,
} from "./harness.mjs";

const kCases = process.env.VELQORN_WEB_CASES ?? join(kSource, "tests/cases/window-cases.json");
const cases = existsSync(kCases) ? JSON.parse(readFileSync(kCases, "utf8")) : [];
const skip = !existsSync(kCases) ? `no ${kCases}`
    : kFixture ? "the site is built from the test doubles, which compute nothing" : false;

after(stopSite);

// Every box a step showed is closed before the next step, as the desktop's replay answers
// each box; the case expects every box the whole run showed, in order, or none.
async function replay(page, windowCase) {
    await openFormFromMenu(page, windowCase.form);
    const boxes = [];
    for (const step of windowCase.presses ?? [windowCase]) {
        for (const [name, checked] of Object.entries(step.check ?? {})) await setCheck(page, windowCase.form, name, checked);
        for (const [name, text] of Object.entries(step.type ?? {})) await typeInto(page, windowCase.form, name, text);
        await press(page, windowCase.form, step.press);
        for (let box = await messageBox(page); box; box = await messageBox(page)) {
            boxes.push(box);
            await closeMessageBox(page);
            await settle(page);
        }
    }
    return { ...await shownByForm(page, windowCase.form), boxes };
}

// What the form shows, asked in one call: every edit's text, the memo's lines (null without
// a memo) and the clipboard's last text.
function shownByForm(page, formName) {
    return page.evaluate((formName) => {
        const form = document.querySelector(`dialog[data-name="${formName}"]`);
        const memo = form.querySelector("textarea[data-name]");
        return {
            edits: Object.fromEntries([...form.querySelectorAll("input[type=text][data-name]")]
                .map((i) => [i.dataset.name, i.value])),
            memo: memo ? memo.value.split("\n") : null,
            clipboard: window.__lastClipboard ?? null,
        };
    }, formName);
}

// target: { where, the words after the browser's name; url, the page's (the site's when none);
// skip, why not }.
export function replayWindowCases(target) {
    for (const name of kBrowsers) describe(`window cases in ${name}${target.where}`, { skip: skip || target.skip }, () => {
        // One tab for every case, each on a freshly loaded page, as the desktop replays each
        // on a freshly started program; on the site, once its offline store is installed
        // (what a first visit does meanwhile, site.test.mjs tests).
        let browser, page, faults;
        before(async () => {
            browser = await launchNamed(name);
            ({ page, faults } = await openPage(browser, { url: target.url }));
            if (!target.url) await offlineStoreInstalled(page);
        });
        after(async () => browser?.close());

        for (const windowCase of cases) {
            test(windowCase.name, async () => {
                await reload(page, target.url);
                faults.length = 0;
                const shown = await replay(page, windowCase);
                const expect = windowCase.expect;
                assert.deepEqual(shown.edits, expect.edits, "the edits");
                if (expect.memo) assert.deepEqual(shown.memo, expect.memo, "the memo");
                if (expect.memoLineCount !== undefined) assert.equal(shown.memo?.length, expect.memoLineCount, "the memo's lines");
                for (const [index, line] of Object.entries(expect.memoLines ?? {})) {
                    assert.equal(shown.memo?.[Number(index)], line, `the memo's line ${index}`);
                }
                if (expect.clipboard !== undefined) assert.equal(shown.clipboard, expect.clipboard, "the clipboard");
                const boxes = expect.box ? [expect.box] : expect.boxes ?? [];
                assert.equal(shown.boxes.length, boxes.length, "the boxes shown");
                boxes.forEach((box, i) => {
                    assert.equal(shown.boxes[i].text, box.text, `box ${i}'s text`);
                    if (box.caption !== undefined) assert.equal(shown.boxes[i].caption, box.caption, `box ${i}'s caption`);
                });
                assert.deepEqual(faults, []);
            });
        }
    });
}
