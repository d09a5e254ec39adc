#pragma once
// The forms the main window's menus open, one entry each, in the order in which the program
// creates them: the one list from which the desktop's main menu and windows and the
// browser's page and core are made. The build writes it from the list in the root
// CMakeLists.txt (velqorn_form_list): adding a calculator is its folder and one line there.

#include "shell/forms/Calculator.h"
#include "shell/forms/FormDescription.h"

#include <memory>
#include <span>
#include <string_view>

// The item of the main menu that opens a form.
struct TMenuItemDescription {
    const char* menu;    // the objectName of the main window's menu it stands in, at its end
    const char* name;    // its objectName
    const char* caption; // with "&" before its access key
};

struct TFormEntry {
    const TFormDescription& form;
    TMenuItemDescription item;
    // A new calculator for the form, or nullptr for a form whose every button closes it.
    std::unique_ptr<TCalculator> (*newCalculator)();
};

std::span<const TFormEntry* const> ListedForms();

// The listed form named name (its objectName), or nullptr.
const TFormEntry* FindListedForm(std::string_view name);
