// Prints the browser edition's benchmarks (the JSON measure.mjs writes) beside the desktop
// program's start-up, as the README's table reads them.
//   node bench/web/report.mjs <measure.mjs's JSON file> <the desktop's first paint in ms>
import { readFileSync } from "node:fs";

const web = JSON.parse(readFileSync(process.argv[2], "utf8"));
const desktop = Number(process.argv[3]);
const kib = (n) => (n / 1024).toFixed(1);
const ratio = (ms) => `ratio ${(ms / desktop).toFixed(2)}x`;

console.log("What the first page loads until the first calculator is open (gzip -9):");
for (const f of web.firstPage.files) {
    console.log(`  ${f.path.padEnd(24)} ${String(f.bytes).padStart(8)} B, ${String(f.gzip).padStart(7)} B gzip`);
}
console.log(`  together: ${kib(web.firstPage.gzip)} KiB gzip; web fonts: ${web.firstPage.fonts}`);

const { startup, singleFile } = web;
console.log(`Start-up, median of ${startup.runs} runs: the desktop program's first paint ${desktop} ms;`);
console.log(`  first visit: the page ready ${startup.readyMs.toFixed(0)} ms, ` +
    `the first calculator open ${startup.firstCalculatorMs.toFixed(0)} ms, ${ratio(startup.firstCalculatorMs)}`);
console.log(`  return visit: the first calculator open ${startup.returnVisitMs.toFixed(0)} ms, ${ratio(startup.returnVisitMs)}`);
console.log(`The single file: ${kib(singleFile.bytes)} KiB, ${kib(singleFile.gzip)} KiB gzip; from disk, ` +
    `the first calculator open ${singleFile.firstCalculatorMs.toFixed(0)} ms, ${ratio(singleFile.firstCalculatorMs)}`);

console.log("Each command in the page, the core's run on the form's start texts (median of 51 batches of 20):");
const times = Object.entries(web.commandMs);
for (const [name, ms] of times) console.log(`  ${name.padEnd(28)} ${(ms * 1000).toFixed(0).padStart(6)} µs`);
console.log(`  slowest: ${Math.max(...times.map(([, ms]) => ms)).toFixed(3)} ms`);

const { history } = web;
console.log(`The history, ${history.kept} entries kept (goals: an append 1 ms, the view 100 ms, the export 200 ms):`);
console.log(`  one append ${history.appendMs.toFixed(3)} ms; the view opened and drawn ${history.openMs.toFixed(1)} ms; ` +
    `the CSV export ${history.exportMs.toFixed(1)} ms`);
