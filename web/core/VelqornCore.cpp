// The module the page loads (velqorn-core.mjs): the one road of every command of the listed
// forms (shell/forms/Calculator.h) and the decimal separator, for JavaScript. Each form's
// calculator is made at its first use and keeps its values for the life of the module, as
// each desktop window keeps its own. What the page got wrong (an unknown form or button, a
// state without an edit, a separator that is not one character) is thrown as a JavaScript
// Error with a message that says so; no C++ exception leaves the module.
//
//   setDecimalSeparator(c)        c: one character, the browser locale's decimal symbol
//   buttons(form)                 the objectNames of the form's command buttons
//   create(form, state)           what the form shows once built
//   open(form, state)             what the form shows each time it is opened
//   press(form, button, state)    what pressing the button shows
//   qrCode(text)                  the QR code of text (a link): {size, dark}, dark a
//                                 Uint8Array of size × size modules row by row, 1 for dark;
//                                 a text too long for a QR code throws
//
// A state is {edits: {name: text}, checks: {name: bool}, memo: [line]}. What a form shows is
// an array of steps, to be shown in order, each box before the steps after it:
//   {edits: {name: text}}, {memo: [line]}, {clipboard: text},
//   {box: {text, kind: "error" | "information", from: "application" | "mathLibrary" | "form",
//          caption}}   (caption: the form's own box only)

#include "shell/forms/FormList.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/DecimalSeparator.h"
#include "web/core/QrCode.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The message of the last error, kept outside the frames that a JavaScript throw leaves
// without running their destructors.
std::string lastError;

[[noreturn]] void ThrowLastError() {
    val::global("Error").new_(val(lastError)).throw_();
}

std::string TypeOf(const val& value) {
    return value.isNull() ? "null" : value.typeOf().as<std::string>();
}

// What a value is, for a message: "null", "undefined", "a number", "an object".
std::string Described(const val& value) {
    const std::string type = TypeOf(value);
    if (type == "null" || type == "undefined")
        return type;
    return (type.front() == 'o' ? "an " : "a ") + type;
}

void Require(bool condition, const std::string& message) {
    if (!condition)
        throw std::invalid_argument(message);
}

std::vector<std::string> KeysOf(const val& object) {
    return emscripten::vecFromJSArray<std::string>(val::global("Object").call<val>("keys", object));
}

bool IsPlainObject(const val& value) {
    return !value.isNull() && TypeOf(value) == "object" && !value.isArray();
}

TFormState StateOf(const val& state) {
    Require(IsPlainObject(state),
            "the state is an object {edits, checks, memo}, not " + Described(state));
    TFormState read;
    const val edits = state["edits"];
    Require(IsPlainObject(edits), "state.edits is an object of texts by edit name");
    for (const std::string& name : KeysOf(edits)) {
        Require(edits[name].isString(),
                "state.edits." + name + " is " + Described(edits[name]) + ", not a string");
        read.edits.emplace(name, edits[name].as<std::string>());
    }
    const val checks = state["checks"];
    if (!checks.isUndefined()) {
        Require(IsPlainObject(checks), "state.checks is an object of booleans by name");
        for (const std::string& name : KeysOf(checks)) {
            Require(TypeOf(checks[name]) == "boolean",
                    "state.checks." + name + " is " + Described(checks[name]) + ", not a boolean");
            read.checks.emplace(name, checks[name].as<bool>());
        }
    }
    const val memo = state["memo"];
    if (!memo.isUndefined()) {
        Require(memo.isArray(), "state.memo is an array of lines");
        const auto length = memo["length"].as<unsigned>();
        for (unsigned i = 0; i < length; ++i) {
            Require(memo[i].isString(), "state.memo[" + std::to_string(i) + "] is " +
                                            Described(memo[i]) + ", not a string");
            read.memo.push_back(memo[i].as<std::string>());
        }
    }
    return read;
}

val ValueOf(const TNewEditTexts& edits) {
    val texts = val::object();
    for (const auto& [name, text] : edits.texts)
        texts.set(name, text);
    val step = val::object();
    step.set("edits", texts);
    return step;
}

val ValueOf(const TNewMemoLines& memo) {
    val step = val::object();
    step.set("memo", val::array(memo.lines));
    return step;
}

val ValueOf(const TNewClipboardText& clipboard) {
    val step = val::object();
    step.set("clipboard", clipboard.text);
    return step;
}

val ValueOf(const TMessageBox& box) {
    static const char* const kFrom[] = {"application", "mathLibrary", "form"};
    val shown = val::object();
    shown.set("text", box.text);
    shown.set("kind", std::string(box.kind == TMessageBox::Kind::Error ? "error" : "information"));
    shown.set("from", std::string(kFrom[static_cast<int>(box.from)]));
    if (box.from == TMessageBox::From::Form)
        shown.set("caption", box.caption);
    val step = val::object();
    step.set("box", shown);
    return step;
}

val ValueOf(const TShowing& showing) {
    val steps = val::array();
    for (const TShowStep& step : showing)
        steps.call<void>("push",
                         std::visit([](const auto& shown) { return ValueOf(shown); }, step));
    return steps;
}

// The calculators of the listed forms, each made at its first use, with the arithmetic
// environment the desktop sets at its start.
TCalculator& CalculatorOf(const std::string& form) {
    static std::map<std::string, std::unique_ptr<TCalculator>, std::less<>> made = [] {
        SetArithmeticEnvironment();
        return std::map<std::string, std::unique_ptr<TCalculator>, std::less<>>();
    }();
    if (const auto found = made.find(form); found != made.end())
        return *found->second;
    const TFormEntry* entry = FindListedForm(form);
    if (entry == nullptr || entry->newCalculator == nullptr)
        throw std::invalid_argument("The core knows no form \"" + form + "\"");
    return *made.emplace(form, entry->newCalculator()).first->second;
}

// Runs road for the form named form; what goes wrong is a JavaScript Error naming the form.
template <class Road> val Answer(const std::string& form, Road road) {
    try {
        return road(CalculatorOf(form));
    } catch (const std::invalid_argument& error) {
        lastError = form + ": " + error.what();
    } catch (const std::exception& error) {
        lastError = error.what();
    }
    ThrowLastError();
}

val Buttons(const std::string& form) {
    return Answer(form, [](TCalculator& calculator) { return val::array(calculator.Buttons()); });
}

val Create(const std::string& form, const val& state) {
    return Answer(
        form, [&](TCalculator& calculator) { return ValueOf(calculator.Create(StateOf(state))); });
}

val Open(const std::string& form, const val& state) {
    return Answer(
        form, [&](TCalculator& calculator) { return ValueOf(calculator.Open(StateOf(state))); });
}

val Press(const std::string& form, const std::string& button, const val& state) {
    return Answer(form, [&](TCalculator& calculator) {
        return ValueOf(calculator.Press(button, StateOf(state)));
    });
}

// The length in characters of UTF-8 text: its bytes less the continuation bytes.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// A character the number text cannot use (not printable ASCII) gives ".", as the desktop
// does for such a locale.
void SetSeparator(const std::string& symbol) {
    if (CharacterCount(symbol) == 1) {
        SetDecimalSeparator(SeparatorOfSymbol(symbol.c_str()));
        return;
    }
    lastError = "setDecimalSeparator takes one character, not \"" + symbol + "\"";
    ThrowLastError();
}

val QrCode(const std::string& text) {
    try {
        const TQrCode code = QrCodeOf(text);
        const std::vector<std::uint8_t> dark(code.dark.begin(), code.dark.end());
        val made = val::object();
        made.set("size", code.size);
        // A copy that JavaScript owns: the view lasts only while the vector does.
        made.set("dark",
                 val(emscripten::typed_memory_view(dark.size(), dark.data())).call<val>("slice"));
        return made;
    } catch (const std::length_error&) {
        lastError = "qrCode: no QR code holds this text (too long, or a NUL in it)";
    }
    ThrowLastError();
}

} // namespace

EMSCRIPTEN_BINDINGS(velqorn_core) {
    emscripten::function("setDecimalSeparator", &SetSeparator);
    emscripten::function("buttons", &Buttons);
    emscripten::function("create", &Create);
    emscripten::function("open", &Open);
    emscripten::function("press", &Press);
    emscripten::function("qrCode", &QrCode);
}
