// The shared window cases on the single file opened from disk, with no server, in each
// browser (window-cases.mjs).
import { existsSync } from "node:fs";
import { kSingleFile, kSingleFileUrl } from "./harness.mjs";
import { replayWindowCases } from "./window-cases.mjs";

replayWindowCases({ where: ", from the single file on disk", url: kSingleFileUrl,
    skip: !existsSync(kSingleFile) && `no ${kSingleFile}` });
