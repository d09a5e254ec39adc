// The random-input run's events as data: drawn from a seed alone, each applied to whatever the
// page shows when it comes, so that a run can be replayed with events left out. That is how a
// finding is shrunk to a short regression case (tests/web/random-regressions/), as the
// desktop's random-input tier does.

// mulberry32: small, and the same sequence in every Node.js.
export function generator(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        next,
        below: (n) => Math.floor(next() * n),
        pick(list) {
            return list[this.below(list.length)];
        },
        chance: (p) => next() < p,
    };
}

const kPieces = ["0", "1", "2", "7", "42", "3.5", "0.001", "1,5", ".", ",", "-", "+", "e", "E", "E5", "e-3",
    " ", "  ", "\t", "1E308", "1e-320", "4.9E-324", "1.7976931348623157E308", "-0", "inf", "NaN", "0x10",
    "１２", "中", "abc", "1 000", "9".repeat(400), "1e99999", "--1", "1..2", "", "\u00a0", "1_0"];

function randomText(rng) {
    let text = "";
    for (let n = 1 + rng.below(3); n > 0; n--) text += rng.pick(kPieces);
    return text;
}

const round = (u) => Math.round(u * 1e4) / 1e4;

// One event: what happens if no form is open (open `form`, by mouse or keys), and otherwise
// `do` on the open form. Which edit, button or menu is a fraction of the form's own list
// (`at`), so that the same event means something on any form.
function drawEvent(rng, formNames, menuNames) {
    const event = { form: rng.pick(formNames), openBy: rng.chance(0.5) ? "mouse" : "keys" };
    const action = rng.below(10);
    if (action < 4) {
        const text = randomText(rng);
        Object.assign(event, { do: "type", at: round(rng.next()), text, typed: rng.chance(0.5) });
    } else if (action < 8) {
        Object.assign(event, {
            do: "press", at: round(rng.next()), by: rng.chance(0.3) ? "Enter" : "click",
            closeBoxBy: rng.pick(["click", "Enter", "Escape", "Space"]),
        });
    } else if (action === 8) {
        const roll = rng.next();
        const memo = Array.from({ length: rng.below(4) }, () => randomText(rng)).join("\n");
        Object.assign(event, {
            do: "other", toggle: roll < 0.5, memo, menu: rng.pick(menuNames),
            closeBoxBy: rng.pick(["click", "Enter", "Escape", "Space"]),
        });
    } else {
        Object.assign(event, { do: "close", by: rng.chance(0.5) ? "Escape" : "click" });
    }
    return event;
}

export function drawEvents(seed, steps, formNames, menuNames) {
    const rng = generator(seed);
    return Array.from({ length: steps }, () => drawEvent(rng, formNames, menuNames));
}

// The item of a list that the fraction at picks.
export function pickAt(list, at) {
    return list[Math.min(list.length - 1, Math.floor(at * list.length))];
}

// A shorter list of events whose replay (attempt: events -> finding or null) still finds a
// fault of the same kind (delta debugging: drop chunks, then single events), trying at most
// `tries` replays. A finding is { kind, text, event } (event: the index it came at).
export async function shrink(events, attempt, kind, tries = 60) {
    let current = [...events];
    let chunks = 2;
    while (current.length > 1 && tries > 0) {
        const size = Math.max(1, Math.floor(current.length / chunks));
        let reduced = false;
        for (let start = 0; start < current.length && tries > 0; start += size) {
            const candidate = [...current.slice(0, start), ...current.slice(start + size)];
            if (candidate.length === 0) continue;
            tries--;
            const finding = await attempt(candidate);
            if (finding && finding.kind === kind) {
                current = finding.event === undefined ? candidate : candidate.slice(0, finding.event + 1);
                chunks = Math.max(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (size === 1) break;
            chunks = Math.min(current.length, chunks * 2);
        }
    }
    return current;
}
