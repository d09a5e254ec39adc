// The page at a phone's, a tablet's and a laptop's size: every form and the main window fit
// the screen, nothing is cut off and nothing lies over anything else; in Chromium also the
// dark scheme. Screenshots go to build-web/web-screenshots/, and with
// VELQORN_WEB_SCREENSHOTS=docs a few small ones to docs/screenshots/web-*.png.
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { kBrowsers, kForms, kSource, launchNamed, openFormFromMenu, openPage, stopSite } from "./harness.mjs";

const kSizes = [[360, 640], [768, 1024], [1280, 800]];
const kShots = join(kSource, "build-web/web-screenshots");
// The few that document the page: name in docs/screenshots/ <- name in kShots.
const kDocs = {
    "web-main-1280x800.png": "chromium-main-menu-1280x800.png",
    "web-cone-1280x800.png": "chromium-FrmCalcV-1280x800.png",
    "web-particles-360x640.png": "chromium-FrmCalc4DNums-360x640.png",
    "web-lattice-768x1024-dark.png": "chromium-FrmCalcCube-768x1024-dark.png",
};

after(stopSite);
after(() => {
    if (process.env.VELQORN_WEB_SCREENSHOTS !== "docs") return;
    for (const [doc, shot] of Object.entries(kDocs)) {
        copyFileSync(join(kShots, shot), join(kSource, "docs/screenshots", doc));
    }
});

// What a person sees of a form, each as a box: the text of captions and labels (which may
// be wider than their element), the edits, buttons, check boxes, memo and pictures. Gives
// the faults found: a box outside the screen or sticking out of its group or form, text
// cut off in its box, two boxes over each other.
function layoutFaults(selector) {
    const root = document.querySelector(selector);
    const faults = [];
    const name = (el) => el.closest("[data-name]")?.dataset.name ?? el.className;
    const textBox = (el) => {
        const range = document.createRange();
        range.selectNodeContents(el);
        return range.getBoundingClientRect();
    };
    const boxes = [];
    for (const el of root.querySelectorAll(
        ".field label, .check, .label, .group-caption, [role=tab], .main-memo, .status-panel, " +
        "input[type=text], button, textarea, .image")) {
        if (el.closest("[hidden]") || el.closest(".check") && !el.matches(".check")) continue;
        const textual = el.matches("label, .label, .group-caption, .status-panel");
        const r = textual ? textBox(el) : el.getBoundingClientRect();
        if (r.width === 0 && r.height === 0) continue;
        boxes.push({ el, r, what: `${name(el)} ${el.tagName.toLowerCase()}` });
        if (el.matches("button, [role=tab]") && el.scrollWidth > el.clientWidth + 1) faults.push(`${name(el)}: text cut off`);
    }
    const screen = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    const outer = root.matches("dialog") ? root.getBoundingClientRect() : screen;
    const inside = (r, o, slack = 1) => r.left >= o.left - slack && r.right <= o.right + slack;
    const o = root.getBoundingClientRect();
    if (o.left < -1 || o.top < -1 || o.right > innerWidth + 1 || o.bottom > innerHeight + 1) faults.push("off the screen");
    if (root.scrollWidth > root.clientWidth + 1) faults.push("scrolls sideways");
    for (const { el, r, what } of boxes) {
        if (!inside(r, outer)) faults.push(`${what}: sticks out sideways`);
        const group = el.parentElement.closest(".group, .tab-page, .tabs");
        if (group && root.contains(group)) {
            const g = group.getBoundingClientRect();
            if (!inside(r, g) || r.top < g.top - 1 || r.bottom > g.bottom + 1) faults.push(`${what}: outside ${name(group)}`);
        }
    }
    for (let i = 0; i < boxes.length; i++) {
        for (let j = i + 1; j < boxes.length; j++) {
            const a = boxes[i].r, b = boxes[j].r;
            const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            if (w > 1 && h > 1) faults.push(`${boxes[i].what} over ${boxes[j].what}`);
        }
    }
    return faults;
}

const browsers = kBrowsers.flatMap((name) => name === "chromium" ? [[name, false], [name, true]] : [[name, false]]);

for (const [name, dark] of browsers) {
    const scheme = dark ? "-dark" : "";
    describe(`layout in ${name}${dark ? ", dark" : ""}`, () => {
        let browser;
        before(async () => {
            browser = await launchNamed(name, { dark });
            mkdirSync(kShots, { recursive: true });
        });
        after(async () => browser?.close());

        for (const [width, height] of kSizes) {
            const size = `${width}x${height}`;
            test(`${size}: the main window, its menus and every form`, async () => {
                const { page, faults } = await openPage(browser, { width, height, dark });
                assert.deepEqual(await page.evaluate(layoutFaults, "#app"), [], "the main window");
                for (const menu of kForms.main.menus) {
                    await page.click(`[data-name="${menu.name}"]`);
                    const off = await page.$eval(`#menu-${menu.name}`, (m) => {
                        const r = m.getBoundingClientRect();
                        return r.left < 0 || r.right > innerWidth || r.bottom > innerHeight;
                    });
                    assert.equal(off, false, `${menu.name} fits the screen`);
                    if (menu === kForms.main.menus[1]) {
                        await page.screenshot({ path: join(kShots, `${name}-main-menu-${size}${scheme}.png`) });
                    }
                    await page.keyboard.press("Escape");
                }
                for (const form of kForms.forms) {
                    await openFormFromMenu(page, form.name);
                    const selector = `dialog[data-name="${form.name}"]`;
                    await page.$eval(selector, (d) => d.scrollTo(0, 0));
                    assert.deepEqual(await page.evaluate(layoutFaults, selector), [], `${form.name} at ${size}`);
                    const shot = join(kShots, `${name}-${form.name}-${size}${scheme}.png`);
                    if (width > 400) await (await page.$(selector)).screenshot({ path: shot });
                    else await page.screenshot({ path: shot });
                    await page.keyboard.press("Escape");
                }
                assert.deepEqual(faults, []);
                await page.close();
            });
        }
    });
}
