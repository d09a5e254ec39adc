// Keeps one build of the site for use without a network, whole or not at all. The site's
// build writes into this file its build's name and every file of it (tools/assemble-site.mjs),
// so that a new build is a new worker:
// - installing stores every file of the build anew in a store of the build's own; a file
//   that cannot be stored fails the installation, and the build before it stays;
// - once whole, the build replaces the one before it, whose store goes;
// - a page runs the files of one build: the build it came with, read from its head. A page of
//   the stored build takes every file from the store; a page of another build (a newer one,
//   from the network, while this worker still holds the old) takes every file from the
//   network; a page of no known build, the network first and the store without one.
const kBuild = "@BUILD@";
const kFiles = "@FILES@";
const kPrefix = "velqorn-build-";
const kStore = kPrefix + kBuild;

// The build each page runs, by the page's client id.
const buildOfPage = new Map();

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const store = await caches.open(kStore);
        try {
            await store.addAll(kFiles.map((file) => new Request(file, { cache: "reload" })));
        } catch (error) {
            await caches.delete(kStore);
            throw error;
        }
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name !== kStore) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

// The build named in a page's head.
async function buildOf(response) {
    const html = await response.clone().text();
    return /<meta name="velqorn-build" content="([^"]*)">/.exec(html)?.[1];
}

async function fromStore(request) {
    const store = await caches.open(kStore);
    return (await store.match(request, { ignoreSearch: true })) ?? fetch(request);
}

async function page(event) {
    try {
        const response = await fetch(event.request);
        if (response.ok) buildOfPage.set(event.resultingClientId, await buildOf(response));
        return response;
    } catch {
        const stored = await caches.open(kStore).then((store) => store.match("index.html"));
        if (!stored) return Response.error();
        buildOfPage.set(event.resultingClientId, kBuild);
        return stored;
    }
}

async function file(event) {
    const build = buildOfPage.get(event.clientId);
    if (build === kBuild) return fromStore(event.request);
    if (build !== undefined) return fetch(event.request);
    try {
        return await fetch(event.request);
    } catch {
        return fromStore(event.request);
    }
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(request.mode === "navigate" ? page(event) : file(event));
});
