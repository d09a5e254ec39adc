// The page's start: the main window from forms.json (as the module forms.js, which the
// site's build writes from it), the calculators on demand, the core from WebAssembly. Every
// caption and message of the program comes from forms.json or the core; the page's own
// (page-words.js) are for what only the page does: its history of commands, and links and
// QR codes that carry a calculator's texts.
import { FormDialog } from "./form-dialog.js";
import { HistoryStore } from "./history-store.js";
import { HistoryView } from "./history-view.js";
import { Menubar } from "./menubar.js";
import { localeDecimalSeparator } from "./locale.js";
import { showMessageBox } from "./message-box.js";
import { keepFocusedEditVisible } from "./on-screen-keyboard.js";
import { kWords } from "./page-words.js";
import { readLink } from "./share-link.js";
import { copyLink, showQrCode } from "./share-view.js";
import kForms from "./forms.js";

function hasWebAssembly() {
    return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
}

// Every form and box is a modal <dialog>.
function hasDialog() {
    return typeof HTMLDialogElement === "function" && typeof HTMLDialogElement.prototype.showModal === "function";
}

// The core, from the compilation web/head-start.js began where it did; else the module
// fetches and compiles its WebAssembly itself.
async function loadCore() {
    const { default: VelqornCore } = await import("./velqorn-core.mjs");
    const compiled = await globalThis.velqornCoreCompilation?.catch(() => null);
    if (!compiled) return VelqornCore();
    return new Promise((resolve, reject) => {
        VelqornCore({
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
                return {};
            },
        }).then(resolve, reject);
    });
}

// The single file (tools/single-file.mjs) carries its help pages, as one page of text, and
// keeps no offline store: it is itself the copy that lasts. The site has both beside the page.
const kHelpInPage = document.getElementById("velqorn-help");

function openHelp() {
    if (!kHelpInPage) {
        window.open("help/index.html", "_blank", "noopener");
        return;
    }
    window.open(URL.createObjectURL(new Blob([kHelpInPage.textContent], { type: "text/html;charset=utf-8" })), "_blank");
}

// The page's own menu, after the desktop's, whose menus, items and access keys stay as they
// are.
const kPageMenu = {
    name: "MnuPageLog", caption: kWords.logMenu,
    items: [{ name: "MnuHistory", caption: kWords.historyItem, shortcut: "", separator: false, opens: "history" }],
};

// Builds the main window while the core may still be compiling; core: the promise of it.
// Each form is built when it first opens. Returns a promise that holds, once the core is
// there, the function that opens a form by name; a menu item chosen before that opens its
// form then.
function buildMain(forms, core) {
    const main = forms.main;
    const dialogs = new Map();
    let ready = null;
    const attaching = core.then((module) => {
        ready = module;
    });
    // The history is read from the storage only when first needed.
    let history = null;
    const historyStore = () => (history ??= new HistoryStore());
    const page = {
        commandRan: (entry) => historyStore().append(entry),
        copyLink: (dialog) => copyLink(dialog, forms.title),
        showQrCode: (dialog) => showQrCode(dialog, ready, forms.title),
    };
    const dialogFor = (name) => {
        if (!dialogs.has(name)) {
            const form = forms.forms.find((f) => f.name === name);
            if (!form) return null;
            dialogs.set(name, new FormDialog(form, ready, { title: forms.title, program: forms.program }, page));
        }
        return dialogs.get(name);
    };
    const anyOpen = () => document.querySelector("dialog[open]") !== null;
    // A form chosen before the core is there opens once it is; the first choice only, as on
    // the desktop, where the first form shown keeps the menus from answering until it closes.
    let pending = null;
    const open = (name) => {
        if (ready) return dialogFor(name)?.open();
        pending ??= attaching.then(() => {
            if (anyOpen()) return;
            menubar.closeAll(); // a menu opened while waiting does not stay open under the form
            dialogFor(name)?.open();
        }, () => {});
    };

    const memo = document.createElement("textarea");
    memo.className = "main-memo";
    memo.dataset.name = main.memo?.name ?? "Memo";
    memo.value = (main.memo?.lines ?? []).join("\n");
    memo.spellcheck = false;
    memo.setAttribute("aria-label", main.memo?.accessibleName ?? "");

    const menubar = new Menubar([...(main.menus ?? []), kPageMenu], (item) => {
        if (anyOpen()) return;
        memo.focus();
        switch (item.opens) {
            case "exit":
                window.close();
                break;
            case "help":
                openHelp();
                break;
            case "history":
                if (ready) new HistoryView(historyStore(), forms, forms.title).open();
                break;
            default:
                open(item.opens);
        }
    });

    const header = document.createElement("header");
    header.className = "main-header";
    const heading = document.createElement("h1");
    heading.className = "visually-hidden";
    heading.textContent = main.caption ?? forms.title;
    const nav = document.createElement("nav");
    nav.append(menubar.element);
    header.append(heading, nav);

    const body = document.createElement("main");
    body.className = "main-body";
    body.append(memo);

    const status = document.createElement("footer");
    status.className = "status-bar";
    status.dataset.name = "StsBar";
    (main.status ?? []).forEach((text, i) => {
        const panel = document.createElement("span");
        panel.className = "status-panel";
        panel.dataset.name = `StsBarPanel${i}`;
        panel.textContent = text;
        status.append(panel);
    });

    const app = document.getElementById("app");
    app.className = "main-window";
    app.dataset.name = main.name ?? "FrmMain";
    app.append(header, body, status);
    document.title = main.caption ?? forms.title;

    document.addEventListener("keydown", (event) => {
        if (!anyOpen()) menubar.handleAccessKey(event);
    });
    keepFocusedEditVisible();
    window.addEventListener("resize", () => {
        for (const d of dialogs.values()) if (d.isOpen()) d.layout();
    });
    return attaching.then(() => (name, texts) => {
        const dialog = dialogFor(name);
        dialog.open();
        dialog.typeTexts(texts);
    });
}

// Opens the calculator a link names with its texts typed in (share-link.js); a second link
// opened in the same tab replaces what the first opened. Whatever is open (a box, a form,
// the history) closes first, as its Escape would close it.
function followLinks(forms, openWithTexts) {
    const linkable = forms.forms.filter((form) => form.controls.some((c) => c.kind === "button" && !c.closes));
    const follow = async () => {
        const link = readLink(location.hash, linkable);
        if (!link) return;
        for (let open = lastOpenDialog(); open; open = lastOpenDialog()) {
            const closing = new Promise((resolve) => open.addEventListener("close", resolve, { once: true }));
            open.close();
            await closing;
            await new Promise((resolve) => setTimeout(resolve));
        }
        if (link.form) openWithTexts(link.form.name, link.texts);
        if (link.leftOut) await showMessageBox({ caption: forms.title, text: kWords.linkLeftOut, kind: "error" });
    };
    window.addEventListener("hashchange", () => follow().catch((error) => console.error(error)));
    return follow();
}

function lastOpenDialog() {
    const open = document.querySelectorAll("dialog[open]");
    return open[open.length - 1] ?? null;
}

async function start() {
    // What the browser lacks is said, and nothing of the page is built half.
    const missing = [[hasWebAssembly, "no-wasm"], [hasDialog, "no-dialog"]].find(([has]) => !has());
    if (missing) {
        document.getElementById(missing[1]).hidden = false;
        return;
    }
    // The core compiles off the main thread while the page builds its windows.
    const core = loadCore();
    core.catch(() => {}); // reported once the windows wait for it
    const separator = localeDecimalSeparator();
    const attached = buildMain(kForms, core.then((ready) => {
        ready.setDecimalSeparator(separator);
        return ready;
    }));
    // The first layout loads the CJK face: done now, it overlaps the core's instantiation.
    document.body.getBoundingClientRect();
    const openWithTexts = await attached;
    document.documentElement.dataset.ready = "true";
    await followLinks(kForms, openWithTexts);
    if ("serviceWorker" in navigator && window.isSecureContext && !kHelpInPage) {
        navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
    }
}

start().catch((error) => {
    console.error(error);
});
