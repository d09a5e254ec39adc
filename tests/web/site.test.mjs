// The built site as files and as served: the types browsers insist on, no caption or message
// typed into the page's own files, a strict content security policy, the offline store
// keeping every file of the built site, the page working offline once visited, and a new
// build taking the place of the one before it whole or not at all.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, unlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative, sep } from "node:path";
import { after, test } from "node:test";
import { serveSite } from "../../tools/web-serve.mjs";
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

function filesUnder(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
        ? filesUnder(join(folder, entry.name)) : [join(folder, entry.name)]);
}

// The build a site is and the files its offline store keeps, as its worker says.
function storeOf(site) {
    const sw = readFileSync(join(site, "sw.js"), "utf8");
    return { build: JSON.parse(/const kBuild = ("[^"]*");/.exec(sw)[1]), files: JSON.parse(/const kFiles = (\[.*\]);/.exec(sw)[1]) };
}

test("the offline store keeps every file of the built site, and the page names its build", () => {
    const { build, files } = storeOf(kSite);
    const site = filesUnder(kSite).map((path) => relative(kSite, path).split(sep).join("/")).filter((f) => f !== "sw.js");
    assert.deepEqual(files, site.sort());
    assert.match(build, /^[0-9a-f]{16}$/);
    assert.ok(readFileSync(join(kSite, "index.html"), "utf8").includes(`<meta name="velqorn-build" content="${build}">`));
});

test("the built site holds the real pieces, not the test doubles", { skip: kFixture && "a site of test doubles" }, () => {
    assert.doesNotMatch(readFileSync(join(kSite, "velqorn-core.mjs"), "utf8"), /TEST DOUBLE/);
});

// ---- updates ----------------------------------------------------------------------------

// A build of the site from the page of this tree with a mark of its own in a script and in
// the style, assembled as the build assembles the site; the files it lacks left out.
const kBuilds = mkdtempSync(join(tmpdir(), "velqorn-builds-"));
after(() => rmSync(kBuilds, { recursive: true, force: true }));
const kMarkedBuilds = new Map();
function markedBuild(mark, options) {
    if (!kMarkedBuilds.has(mark)) kMarkedBuilds.set(mark, assembleMarked(mark, options));
    return kMarkedBuilds.get(mark);
}
function assembleMarked(mark, { without = [], activationMs = 0 } = {}) {
    const source = join(kBuilds, `source-${mark}`);
    cpSync(join(kSource, "web"), join(source, "web"), { recursive: true });
    symlinkSync(join(kSource, "help"), join(source, "help"));
    appendFileSync(join(source, "web/app.js"), `\nglobalThis.velqornBuildMark = "${mark}";\n`);
    appendFileSync(join(source, "web/style.css"), `\n:root { --build-mark: "${mark}"; }\n`);
    const built = join(kSite, "..");
    const site = join(kBuilds, `site-${mark}`);
    execFileSync(process.execPath, [join(kSource, "tools/assemble-site.mjs"), "--source", source,
        "--forms", join(built, "web/core/forms"), "--core", join(built, "web/core"), "--out", site]);
    for (const file of without) unlinkSync(join(site, file));
    if (activationMs) {
        // Its worker's activation lasts as long as a slow machine's might.
        const sw = readFileSync(join(site, "sw.js"), "utf8");
        const held = sw.replace("await self.clients.claim();",
            `await new Promise((held) => setTimeout(held, ${activationMs}));\n        await self.clients.claim();`);
        assert.notEqual(held, sw, "sw.js claims its pages where the test holds it");
        writeFileSync(join(site, "sw.js"), held);
    }
    return site;
}

// The marks of what the page runs: its script's and its style's, and the build its head names.
function marksOf(page) {
    return page.evaluate(() => ({
        script: globalThis.velqornBuildMark ?? null,
        style: getComputedStyle(document.documentElement).getPropertyValue("--build-mark").trim().replaceAll('"', ""),
        build: document.querySelector('meta[name="velqorn-build"]').content,
    }));
}

// Waits until the offline store holds the one build given and its worker controls the page.
async function storeHolds(page, build) {
    await page.waitForFunction(async (name) => {
        const keys = await caches.keys();
        return navigator.serviceWorker.controller !== null && keys.length === 1 && keys[0] === name;
    }, { timeout: 20000, polling: 100 }, `velqorn-build-${build}`);
}

// Offline is the server gone: the worker's own fetches, which no emulation of the page's
// network reaches, fail then too.
for (const name of kBrowsers) test(`in ${name}, a new build takes the old one's place whole, online and offline; a broken one never does`, { skip: kFixture && "a site of test doubles" }, async (t) => {
    const [a, b, broken] = [markedBuild("A"), markedBuild("B"), markedBuild("C", { without: ["velqorn-core.wasm"] })];
    const scenario = async (title, steps) => {
        await t.test(title, async () => {
            let serving = a;
            const { server, url } = await serveSite(() => serving);
            const browser = await launchNamed(name).catch((error) => {
                server.close();
                throw error;
            });
            const site = {
                serve: (folder) => (serving = folder),
                offline: () => {
                    server.closeAllConnections();
                    server.close();
                },
                visit: async (page) => {
                    await page.goto(url);
                    await page.waitForSelector("html[data-ready]", { timeout: 20000 });
                    return marksOf(page);
                },
                url,
            };
            try {
                await steps(await browser.newPage(), site);
            } finally {
                await browser.close();
                server.close();
            }
        });
    };
    const whole = (mark, site) => ({ script: mark, style: mark, build: storeOf(site).build });
    await scenario("build A visited, then build B served: the next visit is B whole, and so offline", async (page, site) => {
        assert.deepEqual(await site.visit(page), whole("A", a));
        await storeHolds(page, storeOf(a).build);
        site.serve(b);
        assert.deepEqual(await site.visit(page), whole("B", b));
        await storeHolds(page, storeOf(b).build);
        site.offline();
        assert.deepEqual(await site.visit(page), whole("B", b));
    });
    await scenario("build A visited, then offline: A whole", async (page, site) => {
        await site.visit(page);
        await storeHolds(page, storeOf(a).build);
        site.offline();
        assert.deepEqual(await site.visit(page), whole("A", a));
    });
    await scenario("visits made while the worker activates wait for it, and load whole", async (page, site) => {
        const slow = markedBuild("D", { activationMs: 3000 });
        site.serve(slow);
        await site.visit(page);
        for (let visit = 0; visit < 4; ++visit) assert.deepEqual(await site.visit(page), whole("D", slow));
        await storeHolds(page, storeOf(slow).build);
    });
    await scenario("a build that cannot be stored whole leaves the one before it", async (page, site) => {
        await site.visit(page);
        await storeHolds(page, storeOf(a).build);
        site.serve(broken);
        // The broken build's worker is tried and given up: the store holds A alone.
        const tried = await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update();
            const worker = registration.installing;
            if (!worker) return "not tried";
            if (worker.state === "redundant") return worker.state;
            return new Promise((done) => worker.addEventListener("statechange", () => {
                if (worker.state === "redundant" || worker.state === "activated") done(worker.state);
            }));
        });
        assert.equal(tried, "redundant");
        await storeHolds(page, storeOf(a).build);
        site.offline();
        assert.deepEqual(await site.visit(page), whole("A", a));
    });
});
