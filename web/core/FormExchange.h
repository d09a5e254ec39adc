#pragma once
// What the page hands the core for one press of a button, and what it gets back, in plain
// C++ (the JavaScript side converts; see VelqornCore.cpp): the texts of the form's edits by
// objectName, its check boxes, its memo's lines; afterwards the edits' texts, the memo's
// lines, the clipboard's text and the one message box the press shows.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct TFormState {
    std::map<std::string, std::string> edits; // every edit of the form, as typed
    std::map<std::string, bool> checks;       // every check box of the form
    std::vector<std::string> memo;            // the memo's lines; none for a form without one
};

struct TMessageBox {
    enum class Kind { Error, Information };
    std::string text;
    std::optional<std::string> caption; // none: the application's title
    Kind kind;
};

struct TFormResult {
    std::map<std::string, std::string> edits;     // every edit given, rewritten or not
    std::optional<std::vector<std::string>> memo; // a form with a memo only
    std::optional<std::string> clipboard;         // the text copied, if any
    std::optional<TMessageBox> box;               // the box shown, if any
};
