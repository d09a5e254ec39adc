// The browser's core module (velqorn-core.mjs + .wasm), driven as the page drives it:
// each calculator's commands with digits the native model and window tests pin, the error
// boxes with every edit left as given, the memo and the clipboard, the steps in the order the
// desktop shows them, what the page can get wrong, and the decimal comma.
//
//   node core-test.mjs build-web/web/core/velqorn-core.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { pathToFileURL } from "node:url";

const modulePath = process.argv[2];
const { default: VelqornCore } = await import(pathToFileURL(modulePath).href);
const wasmBinary = await readFile(modulePath.replace(/\.mjs$/, ".wasm"));

// A module of its own for each case: every form keeps its values between presses.
const fresh = () => VelqornCore({ wasmBinary });

// The edits of each form as the desktop's windows start (their first showing).
const START = {
    FrmCalcV: {
        EditYuanZhuiR: "1", EditYuanZhuiDiJiao: "360", EditYuanZhuiH: "1",
        EditYuanZhuiV: "1.0471975511966", EditYuanZhuiS: "7.58447559174816",
        EditYuanZhuiSDi: "3.14159265358979", EditYuanZhuiS1: "4.44288293815837",
    },
    FrmCalcMVEv: { EditM: "1", EditV: "1", EditP: "1", EditEv: "1" },
    Frm2Ball: { EditM1: "1", EditM2: "1", EditV01: "2", EditV02: "1", EditV11: "-", EditV12: "-" },
    FrmCalc4DNums: Object.fromEntries(
        ["1", "2", "Result"].flatMap((p) => ["x", "y", "z", "t", "m"].map((c) => [`Edit${p}${c}`, "0"]))),
    FrmCalcCube: { EditA: "0.001", EditB: "0.001", EditC: "0.001", EditM: "1E-8" },
};
const READY = ["就绪", ""];
const error = (text) => ({ text, kind: "error", from: "application" });

// The steps a command shows, carried out on the state it read, as the page carries them out:
// the edits, the memo, the clipboard, and the one box shown (or every box, in order).
function shown(state, steps) {
    const out = { edits: { ...state.edits } };
    for (const step of steps) {
        if (step.edits) Object.assign(out.edits, step.edits);
        if (step.memo) out.memo = step.memo;
        if (step.clipboard !== undefined) out.clipboard = step.clipboard;
        if (step.box) out.boxes = [...(out.boxes ?? []), step.box];
    }
    if (out.boxes?.length === 1) out.box = out.boxes[0];
    return out;
}

const stateOf = (form, typed = {}, extra = {}) =>
    ({ edits: { ...START[form], ...typed }, checks: {}, memo: [], ...extra });
const press = (core, form, button, typed = {}, extra = {}) => {
    const state = stateOf(form, typed, extra);
    return shown(state, core.press(form, button, state));
};

// ---- results --------------------------------------------------------------------------

const results = [
    // cone (ConeWindowTest)
    { name: "cone surface of R 3, H 4", form: "FrmCalcV", button: "BitBtn2",
      typed: { EditYuanZhuiR: "3", EditYuanZhuiH: "4" },
      changed: { EditYuanZhuiR: "3", EditYuanZhuiH: "4", EditYuanZhuiS: "75.398223686155",
                 EditYuanZhuiS1: "47.1238898038469" } },
    { name: "cone volume of R 3, H 4", form: "FrmCalcV", button: "BtnCalcV",
      typed: { EditYuanZhuiR: "3", EditYuanZhuiH: "4" },
      changed: { EditYuanZhuiR: "3", EditYuanZhuiH: "4", EditYuanZhuiV: "37.6991118430775",
                 EditYuanZhuiSDi: "28.2743338823081" } },
    { name: "cone height of a half cone", form: "FrmCalcV", button: "BtnCalcYuanZhuiH",
      typed: { EditYuanZhuiDiJiao: "180", EditYuanZhuiV: "0.523598775598299" },
      changed: { EditYuanZhuiDiJiao: "180", EditYuanZhuiH: "0.5" } },
    { name: "cone radius", form: "FrmCalcV", button: "CalcYuanZhuiR",
      typed: { EditYuanZhuiV: "0.523598775598299" },
      changed: { EditYuanZhuiR: "0.707106781186548" } },
    { name: "cone texts come back canonical", form: "FrmCalcV", button: "BtnCalcV",
      typed: { EditYuanZhuiR: "2.50", EditYuanZhuiDiJiao: "+360", EditYuanZhuiS: " 7 ",
               EditYuanZhuiS1: "1e3" },
      changed: { EditYuanZhuiR: "2.5", EditYuanZhuiDiJiao: "360", EditYuanZhuiS: "7",
                 EditYuanZhuiSDi: "19.6349540849362", EditYuanZhuiS1: "1000",
                 EditYuanZhuiV: "6.54498469497874" } },
    // momentum (MomentumWindowTest)
    { name: "momentum and energy", form: "FrmCalcMVEv", button: "BtnCalcP",
      typed: { EditM: "2", EditV: "3", EditP: "1", EditEv: "100" },
      changed: { EditP: "6", EditEv: "9" } },
    { name: "energy from momentum", form: "FrmCalcMVEv", button: "BtnCalcEv",
      typed: { EditM: "1", EditV: "2", EditP: "10", EditEv: "1" }, changed: { EditEv: "10" } },
    { name: "mass in thirds", form: "FrmCalcMVEv", button: "BtnCalcM",
      typed: { EditM: "7", EditV: "3", EditP: "1", EditEv: "1" },
      changed: { EditM: "0.333333333333333" } },
    { name: "velocity", form: "FrmCalcMVEv", button: "BtnCalcV",
      typed: { EditM: "2", EditV: "7", EditP: "6", EditEv: "1" }, changed: { EditV: "3" } },
    // two balls (TwoBallWindowTest): the inputs stay as typed
    { name: "two balls, thirds rounded to 15 digits", form: "Frm2Ball", button: "BtnCalc",
      typed: { EditM1: "2", EditM2: "1", EditV01: "3", EditV02: "1" },
      changed: { EditV11: "1.66666666666667", EditV12: "3.66666666666667" } },
    { name: "two balls, uncanonical inputs stay", form: "Frm2Ball", button: "BtnCalc",
      typed: { EditM1: "2.50", EditM2: "2.5", EditV01: " +3.0 ", EditV02: "1e0" },
      changed: { EditV11: "1", EditV12: "3" } },
    // particles (ParticleWindowTest)
    { name: "particles added, every component", form: "FrmCalc4DNums", button: "Btn1And2Add",
      typed: { Edit1x: "1", Edit1y: "2", Edit1z: "3", Edit1t: "4", Edit1m: "5",
               Edit2x: "0.5", Edit2y: "0.5", Edit2z: "0.5", Edit2t: "0.5", Edit2m: "0.5" },
      changed: { EditResultx: "1.5", EditResulty: "2.5", EditResultz: "3.5", EditResultt: "4.5",
                 EditResultm: "5.5" } },
    { name: "particles subtracted, negative mass", form: "FrmCalc4DNums", button: "Btn1And2Sub",
      typed: { Edit1m: "1", Edit2m: "1.5" }, changed: { EditResultm: "-0.5" } },
];

test("a command shows its values and no box", async (t) => {
    const core = await fresh();
    for (const row of results)
        await t.test(row.name, () => {
            const out = press(core, row.form, row.button, row.typed);
            assert.deepEqual(out.edits, { ...START[row.form], ...row.typed, ...row.changed });
            assert.equal(out.box, undefined);
            assert.equal(out.memo, undefined);
            assert.equal(out.clipboard, undefined);
        });
});

// ---- errors ---------------------------------------------------------------------------

const NOT_A_NUMBER = "'abc' is not a valid floating point value.";
const errors = [
    { name: "cone height over radius 0", form: "FrmCalcV", button: "BtnCalcYuanZhuiH",
      typed: { EditYuanZhuiR: "0.0", EditYuanZhuiV: "2.50" }, text: "Floating point division by zero." },
    { name: "cone height of nothing over radius 0", form: "FrmCalcV", button: "BtnCalcYuanZhuiH",
      typed: { EditYuanZhuiR: "0.0", EditYuanZhuiV: "0.00" }, text: "Invalid floating point operation." },
    { name: "cone typed number beyond the double range", form: "FrmCalcV", button: "BtnCalcV",
      typed: { EditYuanZhuiR: "2.50", EditYuanZhuiS: "1E400" }, text: "Floating point overflow." },
    { name: "cone volume beyond the double range", form: "FrmCalcV", button: "BtnCalcV",
      typed: { EditYuanZhuiR: "1E200" }, text: "Floating point overflow." },
    { name: "momentum, letters in Ev", form: "FrmCalcMVEv", button: "BtnCalcM",
      typed: { EditM: "2.50", EditV: "3", EditP: "6", EditEv: "abc" }, text: NOT_A_NUMBER },
    { name: "momentum, mass with velocity 0", form: "FrmCalcMVEv", button: "BtnCalcM",
      typed: { EditM: "2.50", EditV: "0.0", EditP: "6", EditEv: "1" },
      text: "Floating point division by zero." },
    { name: "momentum, an empty edit", form: "FrmCalcMVEv", button: "BtnCalcP",
      typed: { EditV: "" }, text: "'' is not a valid floating point value." },
    { name: "particles, sum of x overflows", form: "FrmCalc4DNums", button: "Btn1And2Add",
      typed: { Edit1x: "1e308", Edit2x: "1e308" }, text: "Floating point overflow." },
    { name: "two balls, letters", form: "Frm2Ball", button: "BtnCalc",
      typed: { EditV02: "abc" }, text: NOT_A_NUMBER },
    { name: "lattice, a comma under the decimal point", form: "FrmCalcCube", button: "BtnCalc",
      typed: { EditM: "1,5" }, text: "'1,5' is not a valid floating point value.",
      extra: { checks: { ChkAutoClear: true }, memo: READY } },
];

test("an error shows the error box and leaves every edit as given", async (t) => {
    const core = await fresh();
    for (const row of errors)
        await t.test(row.name, () => {
            const out = press(core, row.form, row.button, row.typed, row.extra);
            assert.deepEqual(out.box, error(row.text));
            assert.deepEqual(out.edits, { ...START[row.form], ...row.typed });
            assert.equal(out.memo, undefined, "the memo as it was");
        });
});

test("a negative square root shows its own box, then the NaN the command went on with", async () => {
    const core = await fresh();
    const typed = { EditYuanZhuiV: "1", EditYuanZhuiH: "-1.0" };
    const steps = core.press("FrmCalcV", "CalcYuanZhuiR", stateOf("FrmCalcV", typed));
    assert.deepEqual(steps.map((step) => Object.keys(step)[0]), ["box", "edits"]);
    assert.deepEqual(steps[0].box, { text: "sqrt: DOMAIN error", kind: "error", from: "mathLibrary" });
    const out = shown(stateOf("FrmCalcV", typed), steps);
    assert.deepEqual(out.edits, { ...START.FrmCalcV, ...typed, EditYuanZhuiR: "NAN",
                                  EditYuanZhuiH: "-1", EditYuanZhuiV: "1" });
    assert.deepEqual(press(core, "FrmCalcV", "BtnCalcV", out.edits).box,
                     error("'NAN' is not a valid floating point value."));
});

// ---- the lattice's memo ---------------------------------------------------------------

test("the lattice report", async (t) => {
    const core = await fresh();
    const lattice = (checked, memo, typed = {}) =>
        press(core, "FrmCalcCube", "BtnCalc", typed, { checks: { ChkAutoClear: checked }, memo });

    await t.test("with the box checked the memo holds the one report", () => {
        const out = lattice(true, READY);
        assert.equal(out.memo.length, 73);
        assert.equal(out.memo[0], "a[0][0]=0,0,0,M=1E-8");
        assert.equal(out.memo[6], "a[1][2]=0,0.001,0.001,M=1E-8");
        assert.equal(out.memo[8], "*****各节点之间的距离计算*******");
        assert.equal(out.memo[11], "a[0][0]-a[0][2]=0.0014142135623731");
        assert.equal(out.memo[16], "a[0][0]-a[1][3]=0.00173205080756888");
        assert.equal(out.memo[72], "a[1][3]-a[1][3]=0");
        assert.deepEqual(out.edits, START.FrmCalcCube);
        assert.equal(out.box, undefined);
    });
    await t.test("with the box unchecked the report goes below what the memo holds", () => {
        const once = lattice(true, READY).memo;
        assert.deepEqual(lattice(false, READY).memo, [...READY, ...once]);
        assert.deepEqual(lattice(false, [...once, "my note"]).memo, [...once, "my note", ...once]);
    });
    await t.test("an empty memo has no line to keep", () => {
        assert.deepEqual(lattice(false, [""]).memo, lattice(true, READY).memo);
    });
    await t.test("the box that was typed", () => {
        const out = lattice(true, [], { EditA: "3", EditB: "4", EditC: "12", EditM: "2.5" });
        assert.equal(out.memo[9 + 7], "a[0][0]-a[1][3]=13");
        assert.equal(out.memo[9 + 2 * 8 + 6], "a[0][2]-a[1][2]=12.369316876853");
    });
    await t.test("an overflow keeps the lines written before it and the typed texts", () => {
        const typed = { EditA: "1E200", EditB: "0.0010" };
        const out = lattice(true, READY, typed);
        assert.deepEqual(out.memo, [
            "a[0][0]=0,0,0,M=1E-8", "a[0][1]=1E200,0,0,M=1E-8", "a[0][2]=1E200,0.001,0,M=1E-8",
            "a[0][3]=0,0.001,0,M=1E-8", "a[1][0]=0,0,0.001,M=1E-8", "a[1][1]=1E200,0,0.001,M=1E-8",
            "a[1][2]=0,0.001,0.001,M=1E-8", "a[1][3]=1E200,0.001,0.001,M=1E-8",
            "*****各节点之间的距离计算*******", "a[0][0]-a[0][0]=0"]);
        assert.deepEqual(out.edits, { ...START.FrmCalcCube, ...typed });
        assert.deepEqual(out.box, error("Floating point overflow."));
    });
});

// ---- the particle copy ----------------------------------------------------------------

const listing = (numbers) =>
    ["名称：未命名", ...["x轴坐标（米）：", "y轴坐标（米）：", "z轴坐标（米）：", "t轴坐标（秒）：",
                     "m质量（kg）："].map((label, i) => label + numbers[i])]
        .map((line) => line + "\r\n").join("");
const COPIED = { text: "结果字符串组已经成功地复制到剪切板！", kind: "information", from: "form",
                 caption: "系统操作成功提示" };

test("the particle copy", async (t) => {
    await t.test("before any command it copies zeros, then says so", async () => {
        const steps = (await fresh()).press("FrmCalc4DNums", "BtnCopyResult", stateOf("FrmCalc4DNums"));
        assert.deepEqual(steps.map((step) => Object.keys(step)[0]), ["clipboard", "box"]);
        const out = shown(stateOf("FrmCalc4DNums"), steps);
        assert.equal(out.clipboard, listing(["0", "0", "0", "0", "0"]));
        assert.deepEqual(out.box, COPIED);
        assert.deepEqual(out.edits, START.FrmCalc4DNums);
    });
    await t.test("it copies the result as stored, not as typed", async () => {
        const core = await fresh();
        press(core, "FrmCalc4DNums", "Btn1And2Add", { Edit1x: "1", Edit1y: "2", Edit1z: "3",
              Edit1t: "4", Edit1m: "5", Edit2x: "0.5", Edit2y: "0.5", Edit2z: "0.5",
              Edit2t: "0.5", Edit2m: "0.5" });
        const typed = { EditResultx: "99" };
        const out = press(core, "FrmCalc4DNums", "BtnCopyResult", typed);
        assert.equal(out.clipboard, listing(["1.5", "2.5", "3.5", "4.5", "5.5"]));
        assert.deepEqual(out.edits, { ...START.FrmCalc4DNums, ...typed });
    });
});

// ---- creating and opening ----------------------------------------------------------------

const open = (core, form, edits) => shown({ edits }, core.open(form, { edits, checks: {}, memo: [] }));

test("opening a form", async (t) => {
    const core = await fresh();
    const empty = Object.fromEntries(Object.keys(START.FrmCalc4DNums).map((name) => [name, ""]));
    await t.test("the particle form's first opening puts 0 in all fifteen edits", () => {
        assert.deepEqual(open(core, "FrmCalc4DNums", empty), { edits: START.FrmCalc4DNums });
    });
    await t.test("opening it again replaces typed texts with the values as they stand", () => {
        press(core, "FrmCalc4DNums", "Btn1And2Add", { Edit1x: "1", Edit1y: "2", Edit1z: "3",
              Edit1t: "4", Edit1m: "5", Edit2x: "0.5", Edit2y: "0.5", Edit2z: "0.5",
              Edit2t: "0.5", Edit2m: "0.5" });
        const typed = { ...START.FrmCalc4DNums, Edit1x: "7", Edit1y: "1.50", Edit1z: "x",
                        Edit1t: "", Edit1m: "9", EditResultm: "1.50" };
        const edits = open(core, "FrmCalc4DNums", typed).edits;
        assert.deepEqual(["x", "y", "z", "t", "m"].map((c) => edits[`Edit1${c}`]), ["1", "2", "3", "4", "5"]);
        assert.deepEqual(["x", "y", "z", "t", "m"].map((c) => edits[`Edit2${c}`]), ["0.5", "0.5", "0.5", "0.5", "0.5"]);
        assert.deepEqual(["x", "y", "z", "t", "m"].map((c) => edits[`EditResult${c}`]),
                         ["1.5", "2.5", "3.5", "4.5", "5.5"]);
    });
    await t.test("the other forms' opening shows nothing", () => {
        assert.deepEqual(core.open("FrmCalcV", stateOf("FrmCalcV", { EditYuanZhuiR: "typed" })), []);
    });
});

// The start texts of the forms' descriptions, as each window's creation writes them.
const DESCRIBED = {
    FrmCalcV: { EditYuanZhuiR: "1.0", EditYuanZhuiDiJiao: "360", EditYuanZhuiH: "",
                EditYuanZhuiV: "0.333", EditYuanZhuiS: "", EditYuanZhuiSDi: "", EditYuanZhuiS1: "" },
    FrmCalcCube: { EditA: "1E-3", EditB: "1E-3", EditC: "1E-3", EditM: "1E-8" },
};

test("what a form shows once built, in the separator in use", async (t) => {
    for (const [separator, cone, lattice] of [[".", START.FrmCalcV, START.FrmCalcCube],
        [",", { ...START.FrmCalcV, EditYuanZhuiV: "1,0471975511966", EditYuanZhuiS: "7,58447559174816",
                EditYuanZhuiSDi: "3,14159265358979", EditYuanZhuiS1: "4,44288293815837" },
         { ...START.FrmCalcCube, EditA: "0,001", EditB: "0,001", EditC: "0,001" }]]) {
        await t.test(`with "${separator}"`, async () => {
            const core = await fresh();
            core.setDecimalSeparator(separator);
            const create = (form, edits) =>
                shown({ edits }, core.create(form, { edits, checks: {}, memo: [] })).edits;
            assert.deepEqual(create("FrmCalcV", DESCRIBED.FrmCalcV), cone);
            assert.deepEqual(create("FrmCalcCube", DESCRIBED.FrmCalcCube), lattice);
            assert.deepEqual(core.create("Frm2Ball", stateOf("Frm2Ball")), [], "the two balls' window shows nothing");
        });
    }
});

// ---- what the page can get wrong --------------------------------------------------------

test("the buttons of each form", async () => {
    const core = await fresh();
    assert.deepEqual(core.buttons("FrmCalcV"), ["BtnCalcV", "BitBtn2", "BtnCalcSDi", "BtnCalcS1",
                                                 "BtnCalcYuanZhuiH", "CalcYuanZhuiR"]);
    assert.deepEqual(core.buttons("FrmCalc4DNums"), ["Btn1And2Add", "Btn1And2Sub", "BtnCopyResult"]);
    assert.deepEqual(core.buttons("FrmCalcCube"), ["BtnCalc"]);
    assert.deepEqual(core.buttons("Frm2Ball"), ["BtnCalc"]);
    assert.deepEqual(core.buttons("FrmCalcMVEv"), ["BtnCalcP", "BtnCalcEv", "BtnCalcM", "BtnCalcV"]);
});

test("what the page gets wrong is a JavaScript Error that says so, and the core goes on", async (t) => {
    const core = await fresh();
    const wrong = [
        { name: "an unknown form's buttons", call: () => core.buttons("FrmNone"), message: /FrmNone/ },
        { name: "an unknown form's opening", call: () => core.open("FrmNone", { edits: {} }),
          message: /no form "FrmNone"/ },
        { name: "the About box, which runs nothing", call: () => core.buttons("AboutBox"),
          message: /no form "AboutBox"/ },
        { name: "an unknown form", call: () => press(core, "FrmNone", "BtnCalcV"), message: /no form "FrmNone"/ },
        { name: "an unknown button", call: () => press(core, "FrmCalcV", "BtnClose"),
          message: /^FrmCalcV: .*no command for the button BtnClose/ },
        { name: "a missing edit", call: () => core.press("FrmCalcMVEv", "BtnCalcP",
              { edits: { EditM: "1", EditV: "1", EditP: "1" } }), message: /no edit EditEv/ },
        { name: "a missing check box", call: () => press(core, "FrmCalcCube", "BtnCalc"),
          message: /no check box ChkAutoClear/ },
        { name: "an edit that is no text", call: () => press(core, "Frm2Ball", "BtnCalc", { EditM1: 1 }),
          message: /EditM1 is a number, not a string/ },
        { name: "a state that is none", call: () => core.press("Frm2Ball", "BtnCalc", null),
          message: /the state is an object/ },
        // embind's own message where it counts the arguments (3.1.6 keeps the runtime's run
        // beside the core's, as overloads); where it passes the missing one as undefined
        // (3.1.69), the core's
        { name: "no state at all", call: () => core.press("Frm2Ball", "BtnCalc"),
          message: /\bpress'? called with (an invalid number of arguments \()?2\b|the state is an object \{edits, checks, memo\}, not undefined$/ },
        { name: "a separator of two characters", call: () => core.setDecimalSeparator(".,"),
          message: /one character/ },
        { name: "an empty separator", call: () => core.setDecimalSeparator(""), message: /one character/ },
    ];
    for (const row of wrong)
        await t.test(row.name, () => {
            assert.throws(row.call, (error) => error instanceof Error && row.message.test(error.message));
        });
    await t.test("afterwards a command works", () => {
        const out = press(core, "Frm2Ball", "BtnCalc");
        assert.deepEqual([out.edits.EditV11, out.edits.EditV12], ["1", "2"]);
    });
});

// ---- the decimal comma ----------------------------------------------------------------

test("with the decimal comma", async (t) => {
    const core = await fresh();
    core.setDecimalSeparator(",");
    await t.test("texts are read and shown with it", () => {
        const typed = { EditM: "1,0", EditV: "2,50", EditP: "+5", EditEv: " 1e1 " };
        const out = press(core, "FrmCalcMVEv", "BtnCalcM", typed);
        assert.deepEqual(out.edits, { EditM: "2", EditV: "2,5", EditP: "5", EditEv: "10" });
    });
    await t.test("the point is no separator", () => {
        const out = press(core, "FrmCalcMVEv", "BtnCalcM", { EditV: "1.5" });
        assert.equal(out.box.text, "'1.5' is not a valid floating point value.");
    });
    await t.test("a symbol that is not ASCII falls back to the point, as the desktop's", () => {
        core.setDecimalSeparator("٫");
        const out = press(core, "FrmCalcMVEv", "BtnCalcM", { EditM: "1", EditV: "2.50", EditP: "5" });
        assert.deepEqual(out.edits, { EditM: "2", EditV: "2.5", EditP: "5", EditEv: "1" });
    });
});

// ---- the QR code of a link ------------------------------------------------------------

test("the QR code of a text", async (t) => {
    const core = await fresh();
    const link = "file:///media/usb/velqorn.html#f=FrmCalcV&EditYuanZhuiR=%E5%9C%86";
    await t.test("a square of 17 + 4 × version modules with the three finder patterns", () => {
        const { size, dark } = core.qrCode(link);
        assert.ok(size >= 21 && size <= 177 && (size - 17) % 4 === 0, `size ${size}`);
        assert.equal(dark.length, size * size);
        const at = (x, y) => dark[y * size + x] === 1;
        // A finder: a dark ring of 7 × 7, a light ring inside it, a dark 3 × 3 at its heart.
        for (const [left, top] of [[0, 0], [size - 7, 0], [0, size - 7]]) {
            for (let y = 0; y < 7; y++) {
                for (let x = 0; x < 7; x++) {
                    const ring = Math.max(Math.abs(x - 3), Math.abs(y - 3));
                    assert.equal(at(left + x, top + y), ring !== 2, `finder at ${left},${top}: ${x},${y}`);
                }
            }
        }
    });
    // The standard's capacity in bytes at version 40 with correction level M: 2,331.
    await t.test("the largest version's capacity is the limit, and past it an Error", () => {
        assert.equal(core.qrCode("a".repeat(2331)).size, 177);
        assert.throws(() => core.qrCode("a".repeat(2332)), /no QR code holds this text/);
        assert.throws(() => core.qrCode("a\0b"), /no QR code holds this text/);
        assert.equal(core.qrCode(link).size > 0, true, "the core goes on");
    });
});
