// Run from the page's head while its modules are still arriving: the two slowest things the
// first calculator waits for, begun as early as the page can begin them. A classic async
// script, not a module: it runs as soon as it is here, not after the document and every
// module. Everything it does the page would otherwise do later; nothing depends on it.
//
// - The core's WebAssembly, named by the script's data-core attribute (the site's build
//   writes it where the site has one), or carried in the page in base64 by the element its
//   data-core-in-page attribute names (the single file), compiles off the main thread. The
//   page takes the compiled module from globalThis.velqornCoreCompilation (a promise; a
//   failure is the page's to see again when it loads the core itself).
// - The browser's first number format builds its table of locales, tens of milliseconds
//   that the page's question for the decimal separator would otherwise wait for.
(() => {
    const { core, coreInPage } = document.currentScript?.dataset ?? {};
    let compilation = null;
    if (typeof WebAssembly !== "object") {
        // Nothing to compile: the page says what the browser lacks.
    } else if (coreInPage) {
        const base64 = document.getElementById(coreInPage)?.textContent ?? "";
        const bytes = Uint8Array.from(atob(base64.trim()), (c) => c.charCodeAt(0));
        compilation = WebAssembly.compile(bytes);
    } else if (core && typeof WebAssembly.compileStreaming === "function") {
        compilation = WebAssembly.compileStreaming(fetch(core, { credentials: "same-origin" }));
    }
    if (compilation) {
        compilation.catch(() => {});
        globalThis.velqornCoreCompilation = compilation;
    }
    try {
        new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language);
    } catch {
        // An unknown language tag: the page falls back as it always does.
    }
})();
