// The page at a phone's, a tablet's and a laptop's size: every form and the main window fit
// the screen, nothing is cut off and nothing lies over anything else; in Chromium also the
// dark scheme. Screenshots go to build-web/web-screenshots/, and with
// VELQORN_WEB_SCREENSHOTS=docs a few small ones to docs/screenshots/web-*.png.
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
    clickOn, kBrowsers, kForms, kShots, kSource, launchNamed, openFormFromMenu, openPage, stopSite,
} from "./harness.mjs";
import { layoutFaults } from "./layout-faults.mjs";

const kSizes = [[360, 640], [768, 1024], [1280, 800]];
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
                    await clickOn(page, `[data-name="${menu.name}"]`);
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
