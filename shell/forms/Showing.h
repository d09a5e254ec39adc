#pragma once
// What a command shows, step by step in the order the desktop shows it: new texts for
// edits, the memo's lines, a text for the clipboard, a message box. A face carries out each
// step before the next; a box is modal, and the steps after it wait until it is closed (the
// square root's box comes before the values it leaves NaN are shown). Nothing else of a
// form changes.

#include <map>
#include <string>
#include <variant>
#include <vector>

struct TNewEditTexts {
    std::map<std::string, std::string, std::less<>> texts; // by the edit's objectName
};

struct TNewMemoLines {
    std::vector<std::string> lines; // the memo's whole text, line by line
};

struct TNewClipboardText {
    std::string text;
};

struct TMessageBox {
    enum class Kind { Error, Information }; // the stop icon, or the information icon
    // Whose box it is: the application's (its title as caption, owned by the window in use),
    // the math library's (the program file's name as caption, owned by no window), or the
    // form's own (caption as given, owned by the window in use).
    enum class From { Application, MathLibrary, Form };
    std::string text;
    Kind kind = Kind::Error;
    From from = From::Application;
    std::string caption; // From::Form only
};

using TShowStep = std::variant<TNewEditTexts, TNewMemoLines, TNewClipboardText, TMessageBox>;
using TShowing = std::vector<TShowStep>;
