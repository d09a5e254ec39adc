// The page's start: the main window from forms.json, the calculators on demand, the core
// from WebAssembly. Every caption and message comes from forms.json or the core.
import { FormDialog } from "./form-dialog.js";
import { Menubar } from "./menubar.js";
import { localeDecimalSeparator } from "./locale.js";

function hasWebAssembly() {
    return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
}

async function loadForms() {
    const response = await fetch("forms.json");
    if (!response.ok) throw new Error(`forms.json: ${response.status}`);
    return response.json();
}

async function loadCore() {
    const { default: VelqornCore } = await import("./velqorn-core.mjs");
    return VelqornCore();
}

function buildMain(forms, core) {
    const main = forms.main;
    const dialogs = new Map();
    const dialogFor = (name) => {
        if (!dialogs.has(name)) {
            const form = forms.forms.find((f) => f.name === name);
            if (!form) return null;
            dialogs.set(name, new FormDialog(form, core, forms.title));
        }
        return dialogs.get(name);
    };
    const anyOpen = () => document.querySelector("dialog[open]") !== null;

    const memo = document.createElement("textarea");
    memo.className = "main-memo";
    memo.dataset.name = main.memo?.name ?? "Memo";
    memo.value = (main.memo?.lines ?? []).join("\n");
    memo.spellcheck = false;
    memo.setAttribute("aria-label", main.memo?.accessibleName ?? "");

    const menubar = new Menubar(main.menus ?? [], (item) => {
        if (anyOpen()) return;
        memo.focus();
        switch (item.opens) {
            case "exit":
                window.close();
                break;
            case "help":
                window.open("help/index.html", "_blank", "noopener");
                break;
            case "about":
                dialogFor("AboutBox")?.open();
                break;
            default:
                dialogFor(item.opens)?.open();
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
    window.addEventListener("resize", () => {
        for (const d of dialogs.values()) if (d.isOpen()) d.layout();
    });
}

async function start() {
    if (!hasWebAssembly()) {
        document.getElementById("no-wasm").hidden = false;
        return;
    }
    const [forms, core] = await Promise.all([loadForms(), loadCore()]);
    core.setDecimalSeparator(localeDecimalSeparator());
    buildMain(forms, core);
    document.documentElement.dataset.ready = "true";
    if ("serviceWorker" in navigator && window.isSecureContext) {
        navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
    }
}

start().catch((error) => {
    console.error(error);
});
