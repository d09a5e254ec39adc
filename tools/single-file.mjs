// The browser edition as one HTML file, made from the assembled site: the page, its style,
// its modules as one module (forms.js among them), the pictures and icons as data, the
// core's WebAssembly in base64 and the help pages as one page, all in the file. It opens from
// disk (file://) with no server and no network, and served it behaves as the site does but
// for the offline store, which it needs not: it is itself the copy that lasts. Its content
// security policy allows its own scripts and styles by their hashes, and nothing else.
//
//   node tools/single-file.mjs --site SITE --out FILE
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { parseArgs } from "node:util";

// Debian's acorn (node-acorn), which Debian's emscripten runs its own tools with: found as
// NODE_PATH finds it (scripts/web-deps.sh), else where Debian puts it.
const acorn = (() => {
    const require = createRequire(import.meta.url);
    try {
        return require("acorn");
    } catch {
        return require("/usr/share/nodejs/acorn");
    }
})();

const { values: args } = parseArgs({ options: { site: { type: "string" }, out: { type: "string" } } });
if (!args.site || !args.out) throw new Error("single-file: --site SITE --out FILE");
const site = args.site;
const read = (file) => readFileSync(join(site, file), "utf8");
const dataUrl = (file) => `data:image/png;base64,${readFileSync(join(site, file)).toString("base64")}`;
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

// ---- the modules, as one ----------------------------------------------------------------

// A module's code without its comments, which are for its readers in the source and the site:
// in the one file they weigh a few KiB, compressed. Found by parsing the
// module, so that nothing in a string, a template or a regular expression is taken for one.
function withoutComments(code) {
    const comments = [];
    acorn.parse(code, {
        ecmaVersion: "latest", sourceType: "module",
        onComment: (block, text, start, end) => comments.push({ block, start, end }),
    });
    let kept = "";
    let at = 0;
    for (const { block, start, end } of comments) {
        kept += code.slice(at, start);
        if (block) kept += code.slice(start, end).includes("\n") ? "\n" : " ";
        at = end;
    }
    return kept + code.slice(at);
}

// Each module of the page (our own, in the shapes they use) becomes a function of the
// bundle that gives its exports; its imports read the exports of those it imports, which come
// before it. The core's module (emscripten's) exports its factory as its default.
function bundle(entry) {
    const done = new Map(); // file -> its variable
    const parts = [];
    const visit = (file) => {
        if (done.has(file)) return done.get(file);
        const name = `module${done.size}`;
        done.set(file, name);
        let code = withoutComments(read(file));
        const exported = [];
        code = code.replace(/^import\s+([\s\S]*?)\s+from\s+"\.\/([^"]+)";$/gm, (_, what, from) => {
            const source = visit(from);
            if (what.startsWith("{")) return `const ${what.replace(/\s+as\s+/g, ": ")} = ${source};`;
            return `const ${what} = ${source}.default;`;
        });
        code = code.replace(/\bimport\("\.\/([^"]+)"\)/g, (_, from) => `Promise.resolve(${visit(from)})`);
        code = code.replace(/^export\s+(async\s+function|function|class|const|let)\s+([A-Za-z_$][\w$]*)/gm,
            (_, kind, id) => {
                exported.push(id);
                return `${kind} ${id}`;
            });
        code = code.replace(/^export\s+default\s+/gm, () => {
            exported.push("default: defaultExport");
            return "const defaultExport = ";
        });
        if (/^\s*(import|export)\b/m.test(code)) throw new Error(`single-file: ${file} has an import or export it cannot join`);
        parts.push(`const ${name} = (() => {\n${code}\nreturn { ${exported.join(", ")} };\n})();`);
        return name;
    };
    visit(entry);
    return parts.join("\n");
}

// ---- the help pages, as one ---------------------------------------------------------------

// The help's pages one after the other in one page, each a section named by its file, their
// links between each other made links within it, their style and pictures in it.
function helpPage(style) {
    const pages = ["index.html", ...[...read("help/index.html").matchAll(/href="([a-z0-9]+\.html)"/g)].map((m) => m[1])]
        .filter((file, i, all) => all.indexOf(file) === i);
    const ids = new Set();
    const sections = pages.map((file) => {
        const html = read(`help/${file}`);
        const id = file.replace(/\.html$/, "");
        for (const [, anchor] of html.matchAll(/\sid="([^"]+)"/g)) {
            if (ids.has(anchor) || pages.includes(`${anchor}.html`)) throw new Error(`single-file: the help's id ${anchor} stands twice`);
            ids.add(anchor);
        }
        const body = /<body[^>]*>([\s\S]*)<\/body>/.exec(html)[1]
            .replace(/href="([a-z0-9]+)\.html(#[^"]*)?"/g, (_, page, anchor) => `href="${anchor ?? `#${page}`}"`)
            .replace(/src="([^"]+\.png)"/g, (_, picture) => `src="${dataUrl(`help/${picture}`)}"`);
        return `<section id="${id}">\n${body}\n</section>`;
    });
    const title = /<title>([^<]*)<\/title>/.exec(read("help/index.html"))[1];
    const policy = `default-src 'none'; style-src ${hash(style)}; img-src data:; base-uri 'none'; form-action 'none'`;
    return `<!doctype html>\n<html lang="zh-CN">\n<head>\n<meta charset="utf-8">\n` +
        `<meta http-equiv="Content-Security-Policy" content="${policy}">\n<title>${title}</title>\n` +
        `<style>${style}</style>\n</head>\n<body>\n${sections.join("\n<hr>\n")}\n</body>\n</html>\n`;
}

// ---- the page ---------------------------------------------------------------------------

const forms = JSON.parse(read("forms.json"));
// The pictures forms.json names, as data in it: the module forms.js is made anew from it.
for (const form of forms.forms) for (const control of form.controls) if (control.src) control.src = dataUrl(control.src);
const module = bundle("app.js")
    .replace(/JSON\.parse\(("(?:[^"\\]|\\.)*")\)/, (found, text) =>
        JSON.parse(text) === read("forms.json") ? `JSON.parse(${JSON.stringify(JSON.stringify(forms))})` : found);
if (!module.includes("data:image/png")) throw new Error("single-file: forms.js was not found in the bundle");

const style = read("style.css");
const helpStyle = read("help/help.css");
const headStart = read("head-start.js");
const noModules = read("no-modules.js");
const scripts = [headStart, module, noModules];
const policy = [
    "default-src 'none'",
    `script-src ${scripts.map(hash).join(" ")} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)} ${hash(helpStyle)}`,
    "img-src data:",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");

const smallestIcon = [...forms.main.icons].sort((a, b) => a.size - b.size)[0];
let html = read("index.html");
const replace = (pattern, by) => {
    const before = html;
    html = html.replace(pattern, by);
    if (html === before) throw new Error(`single-file: index.html has no ${pattern}`);
};
const escapeAttribute = (text) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
    `<meta http-equiv="Content-Security-Policy" content="${escapeAttribute(policy)}">`);
replace(/<script src="head-start\.js"[^>]*><\/script>\n/, "");
replace(/<link rel="stylesheet" href="style\.css">/, () => `<style>${style}</style>`);
replace(/<link rel="manifest" href="[^"]*">\n/, "");
replace(/<link rel="icon" href="[^"]*">/, `<link rel="icon" href="${dataUrl(smallestIcon.src)}">`);
html = html.replace(/<link rel="(?:module)?preload"[^>]*>\n/g, "");
replace(/<script type="module" src="app\.js"><\/script>\n/, "");
replace(/<script nomodule defer src="no-modules\.js"><\/script>\n/, "");
// The help page stands in a script element of its own as it is: the HTML parser takes all
// of it as text up to the first "</script", and a "<!--" there would change what follows.
// The help has neither; base64 would weigh half as much again compressed.
const help = helpPage(helpStyle);
if (/<\/script|<!--/i.test(help)) throw new Error("single-file: the help has a </script or <!-- that cannot stand in the page");
replace("</body>", () => [
    `<script type="text/plain" id="velqorn-help">${help}</script>`,
    `<script type="application/octet-stream" id="velqorn-core-wasm">${readFileSync(join(site, "velqorn-core.wasm")).toString("base64")}</script>`,
    `<script data-core-in-page="velqorn-core-wasm">${headStart}</script>`,
    `<script type="module">${module}</script>`,
    `<script nomodule>${noModules}</script>`,
    "</body>",
].join("\n"));
for (const script of html.matchAll(/<script(?![^>]*\btype="(?:text\/plain|application\/octet-stream)")[^>]*>([\s\S]*?)<\/script>/g)) {
    if (!scripts.includes(script[1])) throw new Error("single-file: a script whose hash the policy lacks");
}
writeFileSync(args.out, html);
