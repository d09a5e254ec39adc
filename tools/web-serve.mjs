// Serves a built site folder on the loopback address with the types a browser insists on
// (application/wasm for streaming compilation, a JavaScript type for modules). Used by
// scripts/web and by the browser tests.
//   node tools/web-serve.mjs SITE_DIR [PORT]   (port 0 or none: any free port)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json; charset=utf-8",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
};

async function answer(root, request, response) {
    if (request.method !== "GET" && request.method !== "HEAD") {
        response.writeHead(405, { Allow: "GET, HEAD" }).end();
        return;
    }
    let path;
    try {
        path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
        response.writeHead(400).end();
        return;
    }
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
        response.writeHead(403).end();
        return;
    }
    try {
        let info = await stat(file);
        if (info.isDirectory()) {
            file = join(file, "index.html");
            info = await stat(file);
        }
        // Asked again on each visit (a new build shows at once), answered "unchanged" when
        // it is, as static hosts do: the browser then keeps what it compiled of the scripts
        // and the core.
        const headers = {
            "Content-Type": kTypes[extname(file).toLowerCase()] ?? "application/octet-stream",
            "Cache-Control": "no-cache",
            ETag: `"${info.size.toString(16)}-${Math.trunc(info.mtimeMs).toString(16)}"`,
            "Last-Modified": info.mtime.toUTCString(),
            "X-Content-Type-Options": "nosniff",
        };
        if (request.headers["if-none-match"] === headers.ETag) {
            response.writeHead(304, headers).end();
            return;
        }
        const body = await readFile(file);
        response.writeHead(200, { ...headers, "Content-Length": body.length });
        response.end(request.method === "HEAD" ? undefined : body);
    } catch {
        response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
    }
}

// Starts serving root on 127.0.0.1; resolves with the server and its address. root is a
// folder, or a function that gives the folder to serve each request from (a test swaps one
// build of the site for another at the same address).
export function serveSite(root, port = 0) {
    const base = typeof root === "function" ? () => resolve(root()) : () => resolve(root);
    const server = createServer((request, response) => {
        answer(base(), request, response).catch(() => response.destroy());
    });
    return new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, "127.0.0.1", () => {
            done({ server, url: `http://127.0.0.1:${server.address().port}/` });
        });
    });
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
    const [root, port] = process.argv.slice(2);
    if (!root) {
        console.error("Usage: node tools/web-serve.mjs SITE_DIR [PORT]");
        process.exit(2);
    }
    const { url } = await serveSite(root, Number(port ?? 0));
    console.log(`Serving ${resolve(root)} at ${url}  (Ctrl+C ends)`);
}
