// Assembles the browser edition's site: the page (web/), forms.json and its pictures (as
// the core's exporter wrote them), the core's module and WebAssembly, and the help pages,
// into one folder of static files; then fills in what the page's files leave to the build:
// the application's title and name, the program's icons, forms.json as the module forms.js,
// the list of files the head preloads, and the build's name and files for the offline store.
//
//   node tools/assemble-site.mjs --source TREE --forms FOLDER --core FOLDER --out SITE
//
// The core's folder holds velqorn-core.mjs and, but for a test double, velqorn-core.wasm.
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, relative, sep } from "node:path";
import { parseArgs } from "node:util";

const { values: folders } = parseArgs({
    options: {
        source: { type: "string" },
        forms: { type: "string" },
        core: { type: "string" },
        out: { type: "string" },
    },
});
for (const name of ["source", "forms", "core", "out"]) {
    if (!folders[name]) throw new Error(`assemble-site: --${name} FOLDER is missing`);
}
const site = folders.out;
const kCore = "velqorn-core";
const kWasm = `${kCore}.wasm`;

function copyMatching(from, to, pattern) {
    mkdirSync(to, { recursive: true });
    for (const file of readdirSync(from).filter((f) => pattern.test(f)).sort()) {
        copyFileSync(join(from, file), join(to, file));
    }
}

rmSync(site, { recursive: true, force: true });
copyMatching(join(folders.source, "web"), site, /\.(html|js|css|webmanifest)$/);
copyMatching(folders.forms, site, /^forms\.json$|\.png$/);
copyMatching(folders.core, site, new RegExp(`^${kCore}\\.(mjs|wasm)$`));
copyMatching(join(folders.source, "help"), join(site, "help"), /\.(html|css)$/);
// The help's pictures are pictures of the forms (the lattice's cell), beside forms.json.
for (const page of readdirSync(join(site, "help")).filter((f) => f.endsWith(".html"))) {
    for (const [, picture] of readFileSync(join(site, "help", page), "utf8").matchAll(/<img src="([^"/]+)"/g)) {
        copyFileSync(join(folders.forms, picture), join(site, "help", picture));
    }
}

const read = (file) => readFileSync(join(site, file), "utf8");
const write = (file, text) => writeFileSync(join(site, file), text);
const forms = JSON.parse(read("forms.json"));

// The program's icons, for the tab and an installed page.
const icons = forms.main.icons;
const manifest = JSON.parse(read("manifest.webmanifest"));
manifest.icons = icons.map((i) => ({ src: i.src, sizes: `${i.size}x${i.size}`, type: "image/png" }));
write("manifest.webmanifest", JSON.stringify(manifest, null, 2) + "\n");
const smallest = [...icons].sort((a, b) => a.size - b.size)[0];
let html = read("index.html").replace(/(<link rel="icon" href=")[^"]*/, `$1${smallest.src}`);

// The page takes forms.json as a module, which arrives with the page's other modules and
// needs no fetch and no parse of its own once the page runs.
write("forms.js", "// forms.json, for the page: written by tools/assemble-site.mjs.\n" +
    `export default JSON.parse(${JSON.stringify(read("forms.json"))});\n`);

// The page's modules import each other a level at a time, and the core's module fetches its
// WebAssembly only once it runs: listed in the head, the browser asks for all of them at
// once. The WebAssembly first: it is the largest, and its compilation waits for all of it.
// web/head-start.js, a classic script, compiles the WebAssembly that the site has.
const hasWasm = existsSync(join(site, kWasm));
const kClassicScripts = ["sw.js", "head-start.js", "no-modules.js"];
const modules = readdirSync(site).filter((f) => /\.m?js$/.test(f) && !kClassicScripts.includes(f)).sort();
const links = [
    ...(hasWasm ? [`<link rel="preload" href="${kWasm}" as="fetch" crossorigin>`] : []),
    ...modules.map((f) => `<link rel="modulepreload" href="${f}">`),
];
html = html.replace(/<!-- @PRELOADS@:[^>]*-->/, links.join("\n"));
if (hasWasm) {
    const tag = '<script src="head-start.js" async>';
    if (!html.includes(tag)) throw new Error(`index.html has no ${tag} to name the core to`);
    html = html.replace(tag, `<script src="head-start.js" async data-core="${kWasm}">`);
}
write("index.html", html);

// The application's title in the page's head and the manifest, from forms.json like every
// other text of the page.
const title = forms.main.caption || forms.title;
const escaped = (text, json) => json ? JSON.stringify(text).slice(1, -1)
    : text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
for (const [file, json] of [["index.html", false], ["manifest.webmanifest", true]]) {
    write(file, read(file).replaceAll("@TITLE@", escaped(title, json)).replaceAll("@NAME@", escaped(forms.title, json)));
}

// The build's name, a digest of every file of the site, in the page's head and in the offline
// store's worker (web/sw.js), with the list of every file the store keeps: one build, whole.
function filesUnder(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
        ? filesUnder(join(folder, entry.name)) : [join(folder, entry.name)]);
}
const files = filesUnder(site).map((path) => relative(site, path).split(sep).join("/"))
    .filter((file) => file !== "sw.js").sort();
const digest = createHash("sha256");
for (const file of files) digest.update(`${file}\n`).update(readFileSync(join(site, file))).update("\n");
const build = digest.digest("hex").slice(0, 16);
write("index.html", read("index.html").replace("@BUILD@", build));
write("sw.js", read("sw.js").replace('"@BUILD@"', JSON.stringify(build)).replace('"@FILES@"', JSON.stringify(files)));
