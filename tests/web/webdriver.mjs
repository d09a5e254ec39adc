// WebKit, the engine of every browser on an iPhone, for the browser tests: Debian's
// WebKitGTK MiniBrowser driven by its WebKitWebDriver over W3C WebDriver, with a small client
// of our own over fetch. The page it gives has the part of puppeteer's Page that the tests run
// in WebKit use (goto, evaluate, $eval, $$eval, $, click, focus, keyboard, mouse, waits,
// viewport, screenshots), so that one test reads the same in every engine. MiniBrowser needs
// a display, and its window has a toolbar that will not shrink to a phone's width: each
// browser runs full-screen on a private Xvfb of its own, with openbox to make it so, the screen
// as large as the page's viewport is to be. A viewport of another size is a new screen and a
// new browser, on the page's address.
//
// WebDriver has no script run before a page's own, and no events: what openPage puts there
// (the fault listeners, the clipboard's note) is put in right after each navigation, with a
// note of uncaught errors and console errors, which every later call to the page collects for
// the listeners given to on("pageerror") and on("console").
import { spawn } from "node:child_process";
import { existsSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";

const kDriver = process.env.VELQORN_WEBKIT_DRIVER ?? "/usr/bin/WebKitWebDriver";
// WebKitGTK's MiniBrowser, in the library folder of the machine's architecture.
const kMiniBrowser = process.env.VELQORN_WEBKIT_BROWSER ?? readdirSync("/usr/lib")
    .map((folder) => join("/usr/lib", folder, "webkit2gtk-4.1/MiniBrowser"))
    .find((path) => existsSync(path));

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// A private X server of the size given; resolves with its display name and the process.
function startXvfb(width, height) {
    return new Promise((resolve, reject) => {
        const xvfb = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"],
            { stdio: ["ignore", "pipe", "ignore"] });
        xvfb.once("error", reject);
        xvfb.stdout.once("data", (data) => resolve({ display: `:${String(data).trim()}`, xvfb }));
    });
}

async function waitForDriver(url, deadline) {
    for (;;) {
        try {
            if ((await fetch(`${url}/status`)).ok) return;
        } catch {
            // not listening yet
        }
        if (Date.now() > deadline) throw new Error("WebKitWebDriver did not start");
        await new Promise((r) => setTimeout(r, 100));
    }
}

// The W3C WebDriver key for a key that puppeteer names.
const kKeys = {
    Enter: "\uE007", Escape: "\uE00C", Tab: "\uE004", Backspace: "\uE003", Delete: "\uE017",
    ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015",
    Home: "\uE011", End: "\uE010", Alt: "\uE00A", Control: "\uE009", Shift: "\uE008", " ": " ",
    Space: " ",
};
function keyOf(name) {
    if (kKeys[name]) return kKeys[name];
    const letter = /^Key([A-Z])$/.exec(name);
    if (letter) return letter[1].toLowerCase();
    const digit = /^Digit([0-9])$/.exec(name);
    if (digit) return digit[1];
    if ([...name].length === 1) return name;
    throw new Error(`webdriver: no key ${name}`);
}

class WebDriverPage {
    constructor(browser) {
        this.browser = browser;
        this.initScripts = [];
        this.listeners = {};
        this.keyboard = {
            type: (text) => this.keys([...text].flatMap((c) => [["keyDown", c], ["keyUp", c]])),
            press: (key) => this.keys([["keyDown", keyOf(key)], ["keyUp", keyOf(key)]]),
            down: (key) => this.keys([["keyDown", keyOf(key)]], { release: false }),
            up: (key) => this.keys([["keyUp", keyOf(key)]]),
        };
        this.mouse = {
            click: (x, y) => this.browser.call("POST", "/actions", { actions: [{
                type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
                actions: [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
                    { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }],
            }] }),
        };
    }

    on(event, listener) {
        (this.listeners[event] ??= []).push(listener);
    }

    async evaluateOnNewDocument(fn, ...args) {
        this.initScripts.push([fn, args]);
    }

    async goto(url) {
        await this.browser.call("POST", "/url", { url });
        await this.evaluate(() => {
            if (window.__velqornFaults) return;
            window.__velqornFaults = [];
            window.addEventListener("error", (event) => window.__velqornFaults.push(["pageerror", event.message]));
            window.addEventListener("unhandledrejection", (event) =>
                window.__velqornFaults.push(["pageerror", String(event.reason?.message ?? event.reason)]));
            const error = console.error.bind(console);
            console.error = (...parts) => {
                window.__velqornFaults.push(["console", parts.map(String).join(" ")]);
                error(...parts);
            };
        });
        for (const [fn, args] of this.initScripts) await this.evaluate(fn, ...args);
    }

    // Hands the faults the page noted to the listeners.
    report(faults) {
        for (const [kind, text] of faults ?? []) {
            if (kind === "pageerror") for (const listener of this.listeners.pageerror ?? []) listener(new Error(text));
            else for (const listener of this.listeners.console ?? []) listener({ type: () => "error", text: () => text });
        }
    }

    async reload() {
        await this.goto(await this.browser.call("GET", "/url"));
    }

    // The function whose source is given, run in the page with args; its result (awaited)
    // as JSON. The source goes into the driver's script as text: the page's content security
    // policy lets no script of its own make code from a string.
    async run(source, args) {
        const script = `const done = arguments[arguments.length - 1];
            const args = Array.prototype.slice.call(arguments, 0, -1);
            const faults = () => (window.__velqornFaults || []).splice(0);
            Promise.resolve().then(() => (${source}).apply(null, args))
                .then((value) => done({ value: value === undefined ? null : value, faults: faults() }),
                      (error) => done({ error: String(error && error.message || error), faults: faults() }));`;
        const out = await this.browser.call("POST", "/execute/async", { script, args });
        this.report(out.faults);
        if (out.error !== undefined) throw new Error(`Evaluation failed: ${out.error}`);
        return out.value;
    }

    // fn: a function, or the text of a script.
    evaluate(fn, ...args) {
        return this.run(typeof fn === "function" ? String(fn) : `() => {\n${fn}\n}`, args);
    }

    $eval(selector, fn, ...args) {
        return this.run(`(selector, ...rest) => {
            const element = document.querySelector(selector);
            if (!element) throw new Error("no element matches " + selector);
            return (${fn})(element, ...rest);
        }`, [selector, ...args]);
    }

    $$eval(selector, fn, ...args) {
        return this.run(`(selector, ...rest) => (${fn})([...document.querySelectorAll(selector)], ...rest)`,
            [selector, ...args]);
    }

    async $(selector) {
        const found = await this.browser.call("POST", "/elements", { using: "css selector", value: selector });
        return found.length === 0 ? null : new WebDriverElement(this, Object.values(found[0])[0], selector);
    }

    async click(selector) {
        const element = await this.$(selector);
        if (!element) throw new Error(`No element found for selector: ${selector}`);
        await element.click();
    }

    async focus(selector) {
        await this.$eval(selector, (element) => element.focus());
    }

    async keys(steps, { release = true } = {}) {
        const actions = steps.map(([type, value]) => ({ type, value }));
        await this.browser.call("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
        if (release && steps.every(([type]) => type === "keyUp")) await this.browser.call("DELETE", "/actions");
    }

    async waitForFunction(fn, options = {}, ...args) {
        const deadline = Date.now() + (options.timeout ?? 30000);
        for (;;) {
            const value = await this.evaluate(fn, ...args).catch(() => false);
            if (value) return value;
            if (Date.now() > deadline) throw new Error(`Waiting failed: ${options.timeout ?? 30000}ms exceeded`);
            await new Promise((r) => setTimeout(r, typeof options.polling === "number" ? options.polling : 50));
        }
    }

    async waitForSelector(selector, options = {}) {
        await this.waitForFunction((selector, visible) => {
            const element = document.querySelector(selector);
            if (!element) return false;
            if (!visible) return true;
            const box = element.getBoundingClientRect();
            return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== "hidden";
        }, { timeout: options.timeout ?? 30000 }, selector, Boolean(options.visible)).catch(() => {
            throw new Error(`Waiting for selector \`${selector}\` failed`);
        });
        return this.$(selector);
    }

    // The page's viewport width × height: the browser full-screen on a screen of that size.
    async setViewport({ width, height }) {
        if (this.browser.width === width && this.browser.height === height) return;
        const url = await this.browser.call("GET", "/url");
        await this.browser.start(width, height);
        if (!/^about:/.test(url)) await this.goto(url);
    }

    async screenshot({ path }) {
        writeFileSync(path, Buffer.from(await this.browser.call("GET", "/screenshot"), "base64"));
    }

    async close() {
        await this.goto("about:blank").catch(() => {});
    }
}

class WebDriverElement {
    constructor(page, id, selector) {
        this.page = page;
        this.id = id;
        this.selector = selector;
    }

    click() {
        return this.page.browser.call("POST", `/element/${this.id}/click`, {});
    }

    evaluate(fn, ...args) {
        return this.page.$eval(this.selector, fn, ...args);
    }

    boundingBox() {
        return this.evaluate((element) => {
            const r = element.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
        });
    }

    async screenshot({ path }) {
        const png = await this.page.browser.call("GET", `/element/${this.id}/screenshot`);
        writeFileSync(path, Buffer.from(png, "base64"));
    }
}

// MiniBrowser full-screen on a display of its own, with one page; dark: its dark scheme.
class WebKitBrowser {
    constructor({ dark, storage }) {
        this.dark = dark;
        this.storage = storage;
        this.page = new WebDriverPage(this);
    }

    async start(width, height) {
        await this.stop();
        const { display, xvfb } = await startXvfb(width, height);
        const env = { ...process.env, DISPLAY: display };
        const windows = spawn("openbox", [], { env, stdio: "ignore" });
        const port = await freePort();
        const driver = spawn(kDriver, [`--port=${port}`], { env, stdio: "ignore" });
        this.processes = [driver, windows, xvfb];
        this.url = `http://127.0.0.1:${port}`;
        await waitForDriver(this.url, Date.now() + 20000);
        const args = ["--automation", "--full-screen", ...(this.dark ? ["--dark-mode"] : []),
            ...(this.storage === false ? ["--enable-html5-local-storage=false"] : [])];
        const created = await this.request("POST", "/session", { capabilities: { alwaysMatch: {
            "webkitgtk:browserOptions": { binary: kMiniBrowser, args },
        } } });
        this.session = created.sessionId;
        [this.width, this.height] = [width, height];
        // Full-screen is the window manager's to grant: wait until the page fills the screen.
        const deadline = Date.now() + 10000;
        while (JSON.stringify(await this.page.evaluate(() => [innerWidth, innerHeight])) !== JSON.stringify([width, height])) {
            if (Date.now() > deadline) throw new Error(`WebKit's page is not ${width} × ${height}`);
            await new Promise((r) => setTimeout(r, 50));
        }
    }

    async request(method, path, body) {
        const response = await fetch(this.url + path, {
            method, headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const { value } = await response.json();
        if (value?.error) throw new Error(`${value.error}: ${value.message}`);
        return value;
    }

    call(method, path, body) {
        return this.request(method, `/session/${this.session}${path}`, body);
    }

    async stop() {
        if (this.session) await this.call("DELETE", "").catch(() => {});
        for (const process of this.processes ?? []) process.kill();
        this.session = null;
        this.processes = [];
        [this.width, this.height] = [null, null];
    }

    async newPage() {
        return this.page;
    }

    close() {
        return this.stop();
    }

    defaultBrowserContext() {
        return { overridePermissions: async () => {} };
    }
}

// storage false: the page gets no localStorage (WebKit's own setting).
export async function launchWebKit({ dark = false, storage = true } = {}) {
    if (!kMiniBrowser) throw new Error("WebKitGTK's MiniBrowser is not installed (libwebkit2gtk-4.1-0)");
    const browser = new WebKitBrowser({ dark, storage });
    try {
        await browser.start(1280, 800);
    } catch (error) {
        await browser.stop();
        throw error;
    }
    return browser;
}
