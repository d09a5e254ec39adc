#pragma once
// A window's commands stated once and without Qt: a table of commands, each naming its
// button (the button's objectName) and what pressing it does to the window's model. The
// desktop's handler of a button and the browser's core run the same entry.
//
// CommandOf finds a button's command at compile time; a name the table lacks does not
// compile. FindCommand finds it at run time and gives nullptr for a name the table lacks.

#include <cstddef>
#include <span>
#include <string_view>

template <class Run> struct TCommand {
    const char* button; // the objectName of the button
    Run* run;           // what pressing it does
};

template <class Run> using TCommandTable = std::span<const TCommand<Run>>;

// The command of the button named button: CommandOf(kConeCommands, "BtnCalcV").
template <class Run, std::size_t N>
consteval Run* CommandOf(const TCommand<Run> (&table)[N], std::string_view button) {
    for (const TCommand<Run>& command : table)
        if (button == command.button)
            return command.run;
    throw "the table names no such button"; // not a constant expression: a compile error
}

template <class Run> Run* FindCommand(TCommandTable<Run> table, std::string_view button) {
    for (const TCommand<Run>& command : table)
        if (button == command.button)
            return command.run;
    return nullptr;
}
