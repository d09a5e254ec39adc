// The '&' markers of the desktop's captions, and the key an event names, without a browser.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readFileSync } from "node:fs";

// The page's .js files are modules for the browser; Node.js would take them for CommonJS
// where no package.json says otherwise, so the module comes in as what it is.
const source = readFileSync(new URL("../../web/access-key.js", import.meta.url), "utf8");
const { keyOfEvent, parseAccessKey } = await import(`data:text/javascript;base64,${Buffer.from(source).toString("base64")}`);

test("a caption's access key", () => {
    const rows = [
        // caption, shown text, key, where the key stands
        ["文件&Files", "文件Files", "F", 2],
        ["两球的一维碰撞运动&1", "两球的一维碰撞运动1", "1", 9],
        ["关闭&close", "关闭close", "C", 2],
        ["a&&b", "a&b", "", -1],
        ["&&&x", "&x", "X", 1],
        ["a&b&c", "abc", "B", 1],
        ["trailing&", "trailing&", "", -1],
        ["", "", "", -1],
    ];
    for (const [caption, text, key, index] of rows) {
        assert.deepEqual(parseAccessKey(caption), { text, key, index }, caption);
    }
});

test("the key an event names, whatever Alt or the layout makes of it", () => {
    const rows = [
        [{ key: "f", code: "KeyF" }, "F"],
        [{ key: "ƒ", code: "KeyF" }, "F"], // Alt+F on a Mac
        [{ key: "a", code: "KeyQ" }, "A"], // an AZERTY keyboard
        [{ key: "4", code: "Digit4" }, "4"],
        [{ key: "$", code: "Digit4" }, "4"],
        [{ key: "Enter", code: "Enter" }, "ENTER"],
    ];
    for (const [event, key] of rows) assert.equal(keyOfEvent(event), key, JSON.stringify(event));
});
