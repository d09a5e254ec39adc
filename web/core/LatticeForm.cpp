/*
 * Runs the lattice command on a copy of the page's memo: Run fills a TStringList from the state,
 * lets Calculate call the command with it, then hands the lines back.
 */
#include "web/core/LatticeForm.h"

#include "lattice/LatticeFields.h"
#include "shell/number/TextLines.h"

TLatticeForm::TLatticeForm()
    : TFieldForm<TCubeLattice>(kLatticeForm, kLatticeFields, kLatticeFields) {}

std::vector<std::string> TLatticeForm::Buttons() const {
    std::vector<std::string> buttons;
    for (const TCommand<TLatticeCommand>& command : kLatticeCommands)
        buttons.emplace_back(command.button);
    return buttons;
}

bool TLatticeForm::Run(const std::string& button, const TFormState& state, TFormResult& result) {
    TLatticeCommand* command = FindCommand<TLatticeCommand>(kLatticeCommands, button);
    if (command == nullptr)
        return false;
    const auto check = state.checks.find(kLatticeAutoClearCheck);
    if (check == state.checks.end())
        Missing("check box", kLatticeAutoClearCheck);
    const bool autoClear = check->second;
    TStringList lines;
    if (state.memo != std::vector<std::string>{""})
        for (const std::string& line : state.memo)
            lines.Add(line);
    // The lines live outside the lambda, so what the command appended is still there afterwards.
    Calculate(state, result, [&](TCubeLattice& lattice) { command(lattice, lines, autoClear); });
    // Set even when no line is left, which tells an emptied memo from a form without one.
    result.memo.emplace();
    for (int i = 0; i < lines.Count(); ++i)
        result.memo->push_back(lines[i]);
    return true;
}
