// The whole edition in one file (build-web/velqorn.html, tools/single-file.mjs): everything in
// it and nothing outside it, its own scripts allowed by hash and nothing else, the same bytes
// from the same site; opened from disk it runs with no server and its help opens as a page;
// served, it behaves as the site does. (The window cases run on it from disk:
// cases-single-file.test.mjs.)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createHash } from "node:crypto";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { serveSite } from "../../tools/web-serve.mjs";
import {
    clickOn, commandButtons, edits, kBrowsers, kCalculators, kForms, kSingleFile, kSingleFileUrl, kSite, kSource,
    launchNamed, messageBox, openFormFromMenu, openPage, press, typeInto,
} from "./harness.mjs";

const skip = !existsSync(kSingleFile) && `no ${kSingleFile}`;
const html = skip ? "" : readFileSync(kSingleFile, "utf8");
const sha256 = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

test("its scripts run by their hashes alone, and it names no file outside itself", { skip }, () => {
    const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html)[1].replaceAll("&quot;", '"');
    const directives = Object.fromEntries(policy.split(";").map((d) => d.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));
    assert.deepEqual(directives["default-src"], ["'none'"]);
    const scripts = [...html.matchAll(/<script(?![^>]*\btype="(?:text\/plain|application\/octet-stream)")[^>]*>([\s\S]*?)<\/script>/g)]
        .map((m) => m[1]);
    assert.ok(scripts.length >= 3, "the head's script, the page's module, the message for a browser without modules");
    assert.deepEqual(directives["script-src"], [...scripts.map(sha256), "'wasm-unsafe-eval'"]);
    assert.doesNotMatch(policy, /'self'|unsafe-inline|'unsafe-eval'|https?:|\*/);
    assert.doesNotMatch(html, /<script[^>]*\bsrc=/, "no script from a file");
    for (const [, url] of html.matchAll(/\b(?:src|href)="([^"]*)"/g)) {
        assert.match(url, /^(data:|#)/, `${url.slice(0, 40)} lies outside the file`);
    }
});

test("the same site makes the same bytes", { skip }, () => {
    const folder = mkdtempSync(join(tmpdir(), "velqorn-single-"));
    try {
        execFileSync(process.execPath, [join(kSource, "tools/single-file.mjs"), "--site", kSite, "--out", join(folder, "again.html")]);
        assert.ok(readFileSync(join(folder, "again.html")).equals(readFileSync(kSingleFile)));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

// A command that shows a box, as a user first tries one.
async function tryCommand(page) {
    const form = kCalculators[0];
    await openFormFromMenu(page, form.name);
    await typeInto(page, form.name, edits(form)[0].name, "abc");
    await press(page, form.name, commandButtons(form)[0].name);
    return messageBox(page);
}

for (const name of kBrowsers) {
    describe(`the single file in ${name}`, { skip }, () => {
        let browser;
        before(async () => {
            browser = await launchNamed(name);
        });
        after(async () => browser?.close());

        test("opened from disk, its help opens as one page in a new tab", { skip: name === "webkit" && "no second tab over WebDriver here" }, async () => {
            const { page, faults } = await openPage(browser, { url: kSingleFileUrl });
            const opened = new Promise((resolve) => browser.once("targetcreated", resolve));
            const help = kForms.main.menus.flatMap((m) => m.items.map((i) => [m, i])).find(([, i]) => i.opens === "help");
            await clickOn(page, `[data-name="${help[0].name}"]`);
            await clickOn(page, `[data-name="${help[1].name}"]`);
            const tab = await (await opened).page();
            await tab.waitForSelector("section#cone h1");
            assert.ok(await tab.$('a[href="#cone"]'), "the index links to the cone's section");
            assert.ok(await tab.$('section#lattice img[src^="data:image/png"]'), "the lattice's picture");
            assert.notEqual(await tab.$eval("body", (b) => getComputedStyle(b).fontFamily), "", "its style");
            assert.deepEqual(faults, []);
            await tab.close();
            await page.close();
        });

        test("served from a web server, it runs as the site does, with no offline store of its own", async () => {
            const folder = mkdtempSync(join(tmpdir(), "velqorn-served-"));
            copyFileSync(kSingleFile, join(folder, "index.html"));
            const { server, url } = await serveSite(folder);
            try {
                const { page, faults } = await openPage(browser, { url });
                assert.equal((await tryCommand(page))?.kind, "error");
                assert.equal(await page.evaluate(async () => (await navigator.serviceWorker?.getRegistration()) ?? null), null);
                assert.deepEqual(faults, []);
                await page.close();
            } finally {
                server.close();
                rmSync(folder, { recursive: true, force: true });
            }
        });
    });
}
