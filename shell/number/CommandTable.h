#pragma once
// A window's commands stated once and without Qt: a table of commands, each naming its
// button (the button's objectName) and what pressing it does to the window's model. The
// form's calculator runs the entry of the button pressed, for the desktop and the browser.
//
// FindCommand finds a button's command and gives nullptr for a name the table lacks.

#include <cstddef>
#include <span>
#include <string_view>

template <class Run> struct TCommand {
    const char* button; // the objectName of the button
    Run* run;           // what pressing it does
};

template <class Run> using TCommandTable = std::span<const TCommand<Run>>;

template <class Run> Run* FindCommand(TCommandTable<Run> table, std::string_view button) {
    for (const TCommand<Run>& command : table)
        if (button == command.button)
            return command.run;
    return nullptr;
}
