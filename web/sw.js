// Keeps the site for use without a network: every answer from the site is stored as it
// passes, and served from the store only when the network fails, so a new build shows at
// once whenever the server is there.
const kCache = "velqorn-site";
const kStart = ["./", "index.html", "head-start.js", "app.js", "access-key.js", "controls.js",
    "form-dialog.js", "layout.js", "locale.js", "menubar.js", "message-box.js", "style.css", "forms.js",
    "velqorn-core.mjs", "velqorn-core.wasm", "manifest.webmanifest"];

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches.open(kCache).then((cache) =>
            Promise.all(kStart.map((url) => cache.add(url).catch(() => undefined)))
        ).then(() => self.skipWaiting())
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        fetch(request)
            .then((response) => {
                if (response.ok) {
                    const copy = response.clone();
                    caches.open(kCache).then((cache) => cache.put(request, copy));
                }
                return response;
            })
            .catch(() => caches.match(request).then((hit) => hit ?? Response.error()))
    );
});
