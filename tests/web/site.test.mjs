// The built site as files and as served: the types browsers insist on, no caption or message
// typed into the page's own files, a strict content security policy, the offline store
// knowing every file of the page, and the page working offline once visited.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { kBrowsers, kFixture, kForms, kSite, kSource, launchNamed, openPage, siteUrl, stopSite } from "./harness.mjs";

after(stopSite);

const kWeb = join(kSource, "web");
const pageFiles = readdirSync(kWeb, { withFileTypes: true }).filter((f) => f.isFile()).map((f) => f.name);
const pageText = Object.fromEntries(pageFiles.map((f) => [f, readFileSync(join(kWeb, f), "utf8")]));

test("the server gives each file the type a browser needs", async () => {
    const url = await siteUrl();
    const files = [["velqorn-core.mjs", "text/javascript"], ["app.js", "text/javascript"], ["index.html", "text/html"],
        ["forms.json", "application/json"], ["manifest.webmanifest", "application/manifest+json"], ["style.css", "text/css"]];
    if (!kFixture) files.push(["velqorn-core.wasm", "application/wasm"]);
    for (const [file, type] of files) {
        const response = await fetch(url + file);
        assert.equal(response.status, 200, file);
        assert.equal(response.headers.get("content-type").split(";")[0], type, file);
    }
    assert.ok([403, 404].includes((await fetch(`${url}..%2f..%2fREADME.md`)).status), "nothing outside the site");
    assert.equal((await fetch(`${url}no-such-file`)).status, 404);
});

test("the server answers a file asked for again as unchanged, and a changed one in full", async () => {
    const url = await siteUrl();
    const first = await fetch(url + "forms.json");
    const tag = first.headers.get("etag");
    assert.ok(tag, "a validator");
    assert.equal(first.headers.get("cache-control"), "no-cache", "asked again on each visit");
    assert.equal((await fetch(url + "forms.json", { headers: { "If-None-Match": tag } })).status, 304);
    assert.equal((await fetch(url + "forms.json", { headers: { "If-None-Match": '"other"' } })).status, 200);
    const other = await fetch(url + "style.css");
    assert.notEqual(other.headers.get("etag"), tag, "each file its own validator");
});

test("no caption, label, start text or message of forms.json is typed into web/", () => {
    const texts = new Set([kForms.title, kForms.main.caption, ...kForms.main.status, ...kForms.main.memo.lines,
        kForms.main.memo.accessibleName]);
    for (const menu of kForms.main.menus) for (const item of [menu, ...menu.items]) texts.add(item.caption);
    for (const form of kForms.forms) {
        texts.add(form.caption);
        for (const c of form.controls) {
            for (const key of ["caption", "label", "text", "accessibleName", "accessibleDescription"]) texts.add(c[key]);
            for (const line of c.lines ?? []) texts.add(line);
        }
    }
    const telling = [...texts].filter((t) => typeof t === "string" && /[\u3400-\u9fff]/.test(t))
        .flatMap((t) => [t, t.replace(/&(.)/g, "$1")]);
    assert.ok(telling.length > 50, "forms.json has its texts");
    for (const [file, content] of Object.entries(pageText)) {
        for (const t of telling) assert.ok(!content.includes(t), `web/${file} has "${t}" typed in`);
    }
});

test("index.html: a strict content security policy and no inline script", () => {
    const html = pageText["index.html"];
    const csp = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html)?.[1];
    assert.ok(csp, "a CSP meta tag");
    const directives = Object.fromEntries(csp.split(";").map((d) => d.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));
    assert.deepEqual(directives["default-src"], ["'self'"]);
    assert.deepEqual(directives["script-src"], ["'self'", "'wasm-unsafe-eval'"]);
    assert.doesNotMatch(csp, /unsafe-inline|'unsafe-eval'|https?:|\*/);
    assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>/, "every script from a file");
    assert.doesNotMatch(html, /\son[a-z]+=/, "no inline handler");
    for (const [file, content] of Object.entries(pageText)) {
        assert.doesNotMatch(content, /\beval\(|new Function\(|https?:\/\//, `web/${file}`);
    }
});

test("the offline store names every file of the page", () => {
    const sw = pageText["sw.js"];
    for (const file of pageFiles.filter((f) => f !== "sw.js")) assert.ok(sw.includes(`"${file}"`), `sw.js stores ${file}`);
});

test("the built site holds the real pieces, not the test doubles", { skip: kFixture && "a site of test doubles" }, () => {
    assert.doesNotMatch(readFileSync(join(kSite, "velqorn-core.mjs"), "utf8"), /TEST DOUBLE/);
});

test("once visited, the page works offline", { skip: !kBrowsers.includes("chromium") && "needs Chromium" }, async () => {
    const browser = await launchNamed("chromium");
    try {
        const { page, faults } = await openPage(browser);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await page.waitForSelector("html[data-ready]");
        await page.setOfflineMode(true);
        await page.reload();
        await page.waitForSelector("html[data-ready]", { timeout: 15000 });
        assert.ok(await page.$('[role="menubar"]'));
        assert.deepEqual(faults.filter((f) => !/net::ERR_INTERNET_DISCONNECTED/.test(f)), []);
    } finally {
        await browser.close();
    }
});
