// forms.json as the build writes it from the forms' descriptions, held against the core the
// page runs with it: every form the main menu opens is described, each computing form's
// command buttons are exactly the core's, every picture it names lies beside it, the tab
// orders and parents name controls of their forms.
//
//   node forms-test.mjs FOLDER-OF-FORMS.JSON build-web/web/core/velqorn-core.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [folder, modulePath] = process.argv.slice(2);
const forms = JSON.parse(await readFile(join(folder, "forms.json"), "utf8"));
const { default: VelqornCore } = await import(pathToFileURL(modulePath).href);
const core = await VelqornCore({ wasmBinary: await readFile(modulePath.replace(/\.mjs$/, ".wasm")) });

test("the title, the program and the main window's menus", () => {
    assert.equal(forms.title, "Velqorn数学物理计算工具2021");
    assert.equal(forms.program, "velqorn");
    const opened = forms.main.menus.flatMap((m) => m.items).map((i) => i.opens)
        .filter((opens) => !["", "exit", "help"].includes(opens));
    assert.deepEqual(opened.sort(), forms.forms.map((f) => f.name).sort());
});

test("each form's command buttons are the core's", async (t) => {
    for (const form of forms.forms) {
        await t.test(form.name, () => {
            const commands = form.controls.filter((c) => c.kind === "button" && !c.closes).map((c) => c.name);
            if (commands.length === 0) {
                assert.throws(() => core.buttons(form.name), /no form/);
            } else {
                assert.deepEqual([...core.buttons(form.name)].sort(), commands.sort());
            }
        });
    }
});

test("the tab orders, parents and pictures", async (t) => {
    for (const form of forms.forms) {
        await t.test(form.name, () => {
            const names = new Set(form.controls.map((c) => c.name));
            for (const name of form.tabOrder) assert.ok(names.has(name), `the tab order names ${name}`);
            for (const c of form.controls) assert.ok(c.parent === "" || names.has(c.parent), `${c.name}'s parent`);
            for (const c of form.controls.filter((c) => c.kind === "image")) {
                assert.ok(existsSync(join(folder, c.src)), `${c.src} lies beside forms.json`);
            }
        });
    }
    for (const icon of forms.main.icons) assert.ok(existsSync(join(folder, icon.src)), icon.src);
});
