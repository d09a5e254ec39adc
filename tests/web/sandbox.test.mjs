// Chromium starts wherever the tests run: with its sandbox where the machine can make one,
// without it where Chromium refuses for want of one, and not at all, loudly, for any other
// failure. The machine is played by a stand-in for Chromium that refuses as Chromium does
// in a changed root without the setuid helper, or fails as a broken install does.
import { test } from "node:test";
import assert from "node:assert/strict";
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const kRealChromium = process.env.VELQORN_CHROMIUM ?? "/usr/bin/chromium";
const folder = mkdtempSync(join(tmpdir(), "velqorn-sandbox-"));
const standIn = join(folder, "chromium");
writeFileSync(standIn, `#!/bin/sh
case "$VELQORN_STAND_IN" in
broken) echo "chromium: error while loading shared libraries: libnss3.so" >&2; exit 127 ;;
esac
for argument; do [ "$argument" != --no-sandbox ] || exec "${kRealChromium}" "$@"; done
echo "[9:9:1218/031006.164234:ERROR:content/browser/zygote_host/zygote_host_impl_linux.cc:130] \
No usable sandbox! If this is a Debian system, please install the chromium-sandbox package." >&2
exit 1
`);
chmodSync(standIn, 0o755);
process.env.VELQORN_CHROMIUM = standIn;
const { launch, sandboxRefusal } = await import("./harness.mjs");

test.after(() => rmSync(folder, { recursive: true, force: true }));

test("a Chromium that cannot start at all fails the launch with its own words", async () => {
    process.env.VELQORN_STAND_IN = "broken";
    await assert.rejects(launch("chromium"), /libnss3/);
});

test("a Chromium refused its sandbox starts without it, said once with the reason", async () => {
    process.env.VELQORN_STAND_IN = "no-sandbox";
    const said = [];
    const error = console.error;
    console.error = (line) => said.push(String(line));
    try {
        for (let i = 0; i < 2; ++i) {
            const browser = await launch("chromium");
            const page = await browser.newPage();
            await page.goto("data:text/html,<p>up</p>");
            assert.equal(await page.$eval("p", (p) => p.textContent), "up");
            await browser.close();
        }
    } finally {
        console.error = error;
    }
    assert.equal(said.length, 1, said.join("\n"));
    assert.match(said[0], /without its sandbox.*No usable sandbox!/);
});

test("what counts as a refusal of the sandbox", () => {
    const cases = [
        ["no usable sandbox", "[1:1:ERROR:zygote_host_impl_linux.cc:130] No usable sandbox! Install it.",
            "No usable sandbox! Install it."],
        ["root", "[2:2:FATAL:zygote_host_impl_linux.cc:127] Running as root without --no-sandbox is not supported.",
            "Running as root without --no-sandbox is not supported."],
        ["helper set up wrongly", "Failed to launch\n[3:3:FATAL:setuid_sandbox_host.cc:163] The SUID sandbox helper binary was found, but is not configured correctly.",
            "The SUID sandbox helper binary was found, but is not configured correctly."],
        ["namespaces refused", "[4:4:FATAL:zygote_host_impl_linux.cc:201] Failed to move to new namespace: errno = Operation not permitted",
            "Failed to move to new namespace: errno = Operation not permitted"],
        ["a missing library", "error while loading shared libraries: libnss3.so", null],
        ["a timeout", "Timed out after 30000 ms while waiting for the WS endpoint URL to appear in stdout!", null],
    ];
    for (const [name, output, reason] of cases) assert.equal(sandboxRefusal(output), reason, name);
});
