// The shared window cases on the served site, in each browser (window-cases.mjs).
import { replayWindowCases } from "./window-cases.mjs";

replayWindowCases({ where: "" });
