// What the browser tests share: the served site, Debian's browsers driven by puppeteer-core
// (Chromium over the DevTools protocol, Firefox ESR over WebDriver BiDi), and the page's
// ways in: menus, forms, edits, message boxes.
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { serveSite } from "../../tools/web-serve.mjs";
import { launchWebKit } from "./webdriver.mjs";

export const kSource = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const kSite = resolve(process.env.VELQORN_WEB_SITE ?? join(kSource, "build-web/site"));
// A site built from the test doubles computes nothing: the tests that need the real core's
// answers skip there.
export const kFixture = /site-fixture\/?$/.test(kSite);
// The whole edition in one file, beside the site, opened from disk.
export const kSingleFile = resolve(process.env.VELQORN_WEB_SINGLE_FILE ?? join(kSite, "../velqorn.html"));
export const kSingleFileUrl = pathToFileURL(kSingleFile).href;
// Where every run writes its screenshots.
export const kShots = join(kSource, "build-web/web-screenshots");
export const kForms = JSON.parse(readFileSync(join(kSite, "forms.json"), "utf8"));

const kExecutables = {
    chromium: process.env.VELQORN_CHROMIUM ?? "/usr/bin/chromium",
    firefox: process.env.VELQORN_FIREFOX ?? "/usr/bin/firefox-esr",
};

// The browsers to test in, from VELQORN_WEB_BROWSERS (default the three engines: Chromium,
// Firefox ESR and WebKit). WebKit, driven over WebDriver (webdriver.mjs), runs the window
// cases, the layout, the accessibility rules, random input, offline use and the single file;
// the other tests run in the browsers puppeteer drives.
export const kBrowsers = (process.env.VELQORN_WEB_BROWSERS ?? "chromium,firefox,webkit")
    .split(",")
    .map((s) => s.trim())
    .filter(Boolean);
export const kPuppeteerBrowsers = kBrowsers.filter((name) => name !== "webkit");

let served = null;
export async function siteUrl() {
    served ??= serveSite(kSite);
    return (await served).url;
}

export async function stopSite() {
    if (served) (await served).server.close();
    served = null;
}

// Chromium keeps its sandbox wherever this machine can give it one: a user namespace, or
// Debian's setuid helper (chromium-sandbox) where none can be made, as in a changed root or
// a container. Whether it can is learnt by starting Chromium with it: a start that Chromium
// refuses for want of a sandbox settles it for this process, said once with Chromium's own
// reason. Any other failure to start stays a failure.
let chromiumSandbox = true;

function launchChromium(lang, sandbox) {
    return puppeteer.launch({
        browser: "chrome",
        executablePath: kExecutables.chromium,
        headless: true,
        args: [...(sandbox ? [] : ["--no-sandbox"]), "--disable-gpu", "--no-first-run", `--lang=${lang}`,
            "--disable-features=Translate,MediaRouter", "--force-color-profile=srgb"],
        env: { ...process.env, LANGUAGE: lang.replace("-", "_") },
    });
}

async function launchChromiumSandboxedIfPossible(lang) {
    if (!chromiumSandbox) return launchChromium(lang, false);
    try {
        return await launchChromium(lang, true);
    } catch (error) {
        const reason = sandboxRefusal(String(error?.message ?? error));
        if (!reason) throw error;
        chromiumSandbox = false;
        console.error(`Chromium runs without its sandbox: it cannot make one here (${reason})`);
        return launchChromium(lang, false);
    }
}

// The line of a failed start's output in which Chromium refuses to run for want of a
// sandbox (none usable, a helper set up wrongly, namespaces refused, or root), or null.
export function sandboxRefusal(output) {
    const line = output.split("\n").find((l) => /sandbox|namespace|as root/i.test(l));
    return line ? line.replace(/^\s*\[[^\]]*\]\s*/, "").trim() : null;
}

// name: "chromium" | "firefox" | "webkit"; dark: the colour scheme the browser prefers;
// storage false: the browser's own setting that refuses a page its storage (localStorage),
// where it has one (Chromium's is its cookie setting, which openPage stands in for).
export async function launch(name, { dark = false, lang = "en-US", storage = true } = {}) {
    if (name === "chromium") return launchChromiumSandboxedIfPossible(lang);
    if (name === "webkit") return launchWebKit({ dark, storage });
    return puppeteer.launch({
        browser: "firefox",
        executablePath: kExecutables.firefox,
        headless: true,
        extraPrefsFirefox: {
            "intl.accept_languages": lang,
            "intl.locale.requested": lang,
            // 0 dark, 1 light: the scheme the page sees, as a user's system setting would.
            "layout.css.prefers-color-scheme.content-override": dark ? 0 : 1,
            "dom.events.asyncClipboard.clipboardItem": true,
            "dom.storage.enabled": storage,
        },
    });
}

// A fresh tab on the site, ready to use, recording what must never happen: uncaught
// exceptions, console errors (a wasm trap reaches one or the other), CSP violations. The
// clipboard's last text is recorded beside the real write.
export async function openPage(browser, { width = 1280, height = 800, dark = false, languages, url } = {}) {
    const page = await browser.newPage();
    const faults = [];
    page.on("pageerror", (error) => faults.push(`uncaught: ${error.message ?? error}`));
    page.on("console", (message) => {
        if (message.type() === "error") faults.push(`console error: ${message.text()}`);
    });
    await page.evaluateOnNewDocument((languages) => {
        document.addEventListener("securitypolicyviolation", (event) =>
            console.error(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`));
        if (languages) {
            Object.defineProperty(navigator, "languages", { get: () => languages });
            Object.defineProperty(navigator, "language", { get: () => languages[0] });
        }
        if (navigator.clipboard) {
            const write = navigator.clipboard.writeText.bind(navigator.clipboard);
            navigator.clipboard.writeText = async (text) => {
                await write(text);
                window.__lastClipboard = text;
            };
        }
        // A file the page hands the user (its download) is kept here, as base64, and not saved.
        const keep = URL.createObjectURL.bind(URL);
        const blobs = new Map();
        URL.createObjectURL = (blob) => {
            const url = keep(blob);
            blobs.set(url, blob);
            return url;
        };
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
            if (!this.download || !blobs.has(this.href)) return click.call(this);
            const reader = new FileReader();
            reader.onload = () => (window.__lastDownload = { name: this.download, base64: reader.result.split(",")[1] });
            reader.readAsDataURL(blobs.get(this.href));
        };
    }, languages ?? null);
    if (browser.__name === "chromium" && browser.__storage === false) {
        // What Chromium does with its cookies blocked: localStorage throws.
        await page.evaluateOnNewDocument(() => Object.defineProperty(window, "localStorage", {
            get: () => { throw new DOMException("Access is denied for this document.", "SecurityError"); },
        }));
    }
    await page.setViewport({ width, height });
    if (dark && browser.__name === "chromium") {
        await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
    }
    url ??= await siteUrl();
    if (browser.__name === "chromium" && !url.startsWith("file:")) {
        await browser.defaultBrowserContext().overridePermissions(url.replace(/\/$/, ""), [
            "clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    }
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { timeout: 30000 });
    return { page, faults };
}

// Waits until the offline store's worker, which a first visit to the served site installs in
// the background, controls the page: tests that are not about the store then run on the site
// as every visit after the first finds it, and the worker's activation, which holds the
// site's navigations while it lasts, falls before them, not among them at a moment that the
// machine's load decides. A browser without service workers has nothing to wait for.
export async function offlineStoreInstalled(page) {
    await page.waitForFunction(() => !("serviceWorker" in navigator) || navigator.serviceWorker.controller !== null,
        { timeout: 30000, polling: 100 });
}

// The site loaded afresh in a tab openPage made, as a new visit: a new document, a new core.
// Quicker than a new tab, which costs Firefox most of a second; the faults go on being
// recorded into the same list.
export async function reload(page, url) {
    await page.goto(url ?? await siteUrl());
    await page.waitForSelector("html[data-ready]", { timeout: 30000 });
}

export async function launchNamed(name, options) {
    const browser = await launch(name, options);
    browser.__name = name;
    browser.__storage = options?.storage ?? true;
    return browser;
}

// The menu item that opens a form, from forms.json.
export function menuPathTo(opens) {
    for (const menu of kForms.main.menus) {
        for (const item of menu.items) if (item.opens === opens) return [menu.name, item.name];
    }
    throw new Error(`no menu item opens ${opens}`);
}

export const kCalculators = kForms.forms.filter((f) => f.name !== "AboutBox");

export function formNamed(name) {
    return kForms.forms.find((f) => f.name === name);
}

export function captionText(caption) {
    return caption.replace(/&(.)/g, "$1");
}

export function accessKey(caption) {
    const m = /&([^&])/.exec(caption);
    return m ? m[1].toUpperCase() : "";
}

// Clicks the element at selector as a user does, in the middle of its box, scrolled into view
// first when outside it: one call to the page for where it is, one to the driver for the
// click. (puppeteer's own click asks the page four times, which costs Firefox's driver a tenth
// of a second a click.) options: puppeteer's mouse click options (count).
export async function clickOn(page, selector, options) {
    const point = await page.evaluate((selector) => {
        const element = document.querySelector(selector);
        if (!element) return { missing: true };
        element.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "instant" });
        const box = element.getBoundingClientRect();
        if (box.width === 0 || box.height === 0) return { hidden: true };
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }, selector);
    if (point.missing) throw new Error(`No element found for selector: ${selector}`);
    if (point.hidden) throw new Error(`The element is not shown: ${selector}`);
    await page.mouse.click(point.x, point.y, options);
}

export async function openFormFromMenu(page, formName) {
    const [menu, item] = menuPathTo(formName);
    await clickOn(page, `[data-name="${menu}"]`);
    await clickOn(page, `[data-name="${item}"]`);
    await page.waitForSelector(`dialog.form[data-name="${formName}"][open]`);
}

export function edits(form) {
    return form.controls.filter((c) => c.kind === "edit");
}

export function commandButtons(form) {
    return form.controls.filter((c) => c.kind === "button" && !c.closes);
}

// The texts of every edit of the open form, by name.
export function editTexts(page, formName) {
    return page.$$eval(`dialog[data-name="${formName}"] input[type=text][data-name]`, (inputs) =>
        Object.fromEntries(inputs.map((i) => [i.dataset.name, i.value])));
}

export function memoLines(page, formName) {
    return page.$eval(`dialog[data-name="${formName}"]`, (d) => {
        const memo = d.querySelector("textarea[data-name]");
        return memo ? memo.value.split("\n") : null;
    });
}

// Replaces an edit's text as a user does: select all, then type (or paste, for texts the
// keyboard cannot type).
export async function typeInto(page, formName, editName, text) {
    const selector = `dialog[data-name="${formName}"] input[data-name="${editName}"]`;
    await replaceText(page, selector, text, typable(text) && text.length <= 40);
}

// Whether the keyboard types text as it is (printable ASCII).
export function typable(text) {
    return /^[\x20-\x7e]*$/.test(text);
}

// Replaces the text of the edit at selector: typed after selecting all, or else put in at
// once, as a paste does.
export async function replaceText(page, selector, text, typed) {
    if (typed) {
        await clickOn(page, selector, { count: 3 });
        await page.evaluate((selector) => document.querySelector(selector).select(), selector);
        if (text === "") await page.keyboard.press("Backspace");
        else await page.keyboard.type(text);
    } else {
        await page.evaluate((selector, text) => {
            const input = document.querySelector(selector);
            input.focus();
            input.value = text;
            input.dispatchEvent(new Event("input", { bubbles: true }));
        }, selector, text);
    }
}

export async function setCheck(page, formName, name, checked) {
    const selector = `dialog[data-name="${formName}"] input[type=checkbox][data-name="${name}"]`;
    if ((await page.$eval(selector, (c) => c.checked)) !== checked) await clickOn(page, selector);
}

// The open message box, or null: its caption, text, kind and the ARIA wiring.
export function messageBox(page) {
    return page.evaluate(() => {
        const box = document.querySelector('dialog[role="alertdialog"][open]');
        if (!box) return null;
        const caption = document.getElementById(box.getAttribute("aria-labelledby"));
        const text = document.getElementById(box.getAttribute("aria-describedby"));
        return {
            caption: caption?.textContent ?? null,
            text: text?.textContent ?? null,
            kind: box.classList.contains("is-error") ? "error" : "information",
            buttons: box.querySelectorAll("button").length,
            focused: box.contains(document.activeElement),
        };
    });
}

export async function closeMessageBox(page) {
    await clickOn(page, 'dialog[role="alertdialog"][open] button');
    await page.waitForFunction(() => !document.querySelector('dialog[role="alertdialog"][open]'));
}

// Presses a button of the open form and waits until its command has finished: the box it
// shows is open, or none will come.
export async function press(page, formName, buttonName) {
    await clickOn(page, `dialog[data-name="${formName}"] button[data-name="${buttonName}"]`);
    await settle(page);
}

export function settle(page) {
    // Two frames: the command runs in the click, the clipboard and the box follow it. One
    // call to the browser: each is a round trip, which costs Firefox's driver most.
    return page.evaluate(() => new Promise((r) =>
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 30)))));
}

export function openDialogs(page) {
    return page.$$eval("dialog[open]", (ds) => ds.map((d) => d.dataset.name ?? d.getAttribute("role")));
}

// What the core itself answers for a form's state, asked beside the page, as the page shows
// it: the edits after every step, the memo, the clipboard and the first box with its caption.
export function askCore(page, formName, buttonName, state) {
    return askCoreRoad(page, formName, state, { button: buttonName });
}

// The edits a form shows at an opening, from the state given: those of a form built afresh
// when built is true (its start texts, then what it shows once built).
export async function askCoreOpening(page, formName, state, { built = false } = {}) {
    if (built) state = { ...state, edits: (await askCoreRoad(page, formName, state, { create: true })).edits };
    return (await askCoreRoad(page, formName, state, {})).edits;
}

function askCoreRoad(page, formName, state, { button, create }) {
    return page.evaluate(async (formName, button, create, state, captions) => {
        const { default: VelqornCore } = await import("./velqorn-core.mjs");
        window.__coreForTests ??= await VelqornCore();
        const core = window.__coreForTests;
        core.setDecimalSeparator(".");
        const steps = button ? core.press(formName, button, state)
            : create ? core.create(formName, state) : core.open(formName, state);
        const out = { edits: { ...state.edits } };
        for (const step of steps) {
            if (step.edits) Object.assign(out.edits, step.edits);
            if (step.memo) out.memo = step.memo;
            if (step.clipboard !== undefined) out.clipboard = step.clipboard;
            if (step.box && !out.box) {
                const caption = step.box.from === "form" ? step.box.caption : captions[step.box.from];
                out.box = { ...step.box, caption };
            }
        }
        return out;
    }, formName, button ?? null, Boolean(create), state,
    { application: kForms.title, mathLibrary: kForms.program });
}

export async function formState(page, formName) {
    return page.$eval(`dialog[data-name="${formName}"]`, (d) => {
        const edits = {};
        for (const i of d.querySelectorAll("input[type=text][data-name]")) edits[i.dataset.name] = i.value;
        const checks = {};
        for (const c of d.querySelectorAll("input[type=checkbox][data-name]")) checks[c.dataset.name] = c.checked;
        const memo = d.querySelector("textarea[data-name]");
        return { edits, checks, memo: memo ? memo.value.split("\n") : [] };
    });
}
