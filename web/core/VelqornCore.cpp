// The module the page loads (velqorn-core.mjs): CoreForms.h and the decimal separator
// for JavaScript. What the page got wrong (an unknown form or button, a state without an
// edit, a separator that is not one character) is thrown as a JavaScript Error with a
// message that says so; no C++ exception leaves the module.
//
//   setDecimalSeparator(c)        c: one character, the browser locale's decimal symbol
//   buttons(form)                 the objectNames of the form's command buttons
//   run(form, button, state)      state {edits: {name: text}, checks: {name: bool}, memo: [line]}
//                                 gives {edits, memo?, clipboard?, box?: {text, caption, kind}}
//   show(form, state)             the form's showing: gives {edits} as the window's shows them
//   startText(text)               an edit's start text from forms.json as the window writes
//                                 it under the separator in use

#include "shell/number/Arithmetic.h"
#include "shell/number/CommandGuard.h"
#include "shell/number/DecimalSeparator.h"
#include "shell/number/NumberText.h"
#include "web/core/CoreForms.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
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

val ValueOf(const TFormResult& result) {
    val out = val::object();
    val edits = val::object();
    for (const auto& [name, text] : result.edits)
        edits.set(name, text);
    out.set("edits", edits);
    if (result.memo) {
        val memo = val::array();
        for (const std::string& line : *result.memo)
            memo.call<void>("push", line);
        out.set("memo", memo);
    }
    if (result.clipboard)
        out.set("clipboard", *result.clipboard);
    if (result.box) {
        val box = val::object();
        box.set("text", result.box->text);
        box.set("caption", result.box->caption ? val(*result.box->caption) : val::null());
        box.set("kind", std::string(result.box->kind == TMessageBox::Kind::Error ? "error"
                                                                                 : "information"));
        out.set("box", box);
    }
    return out;
}

val Run(const std::string& form, const std::string& button, const val& state) {
    try {
        return ValueOf(RunForm(form, button, StateOf(state)));
    } catch (const std::exception& error) {
        lastError = error.what();
    }
    ThrowLastError();
}

val Show(const std::string& form, const val& state) {
    try {
        return ValueOf(ShowForm(form, StateOf(state)));
    } catch (const std::exception& error) {
        lastError = error.what();
    }
    ThrowLastError();
}

val Buttons(const std::string& form) {
    try {
        return val::array(FormButtons(form));
    } catch (const std::exception& error) {
        lastError = error.what();
    }
    ThrowLastError();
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

// The exporter reads the windows with the decimal point, and a window writes its numbers
// (the cone's 0.333, the lattice's 0.001) with FloatToStr in the separator of the user's
// locale: a start text that is a number is written again so; any other stays as it is.
std::string StartText(const std::string& text) {
    const char separator = DecimalSeparator();
    SetDecimalSeparator('.');
    double value = 0;
    const bool number = !RunGuarded([&] { value = Store(StrToFloat(text)); });
    SetDecimalSeparator(separator);
    return number ? FloatToStr(value) : text;
}

} // namespace

EMSCRIPTEN_BINDINGS(velqorn_core) {
    emscripten::function("setDecimalSeparator", &SetSeparator);
    emscripten::function("buttons", &Buttons);
    emscripten::function("run", &Run);
    emscripten::function("show", &Show);
    emscripten::function("startText", &StartText);
}
