/*
 * Lists the lattice buttons from the command table and turns a press into a command body that runs
 * on the model.
 */
#include "lattice/LatticeCalculator.h"

#include "lattice/LatticeReport.h"

TLatticeCalculator::TLatticeCalculator()
    : TFieldCalculator<TCubeLattice>(kLatticeFields, {}, TShowsValues{.whenCreated = true}) {}

std::vector<std::string> TLatticeCalculator::Buttons() const {
    std::vector<std::string> buttons;
    for (const TCommand<TLatticeCommand>& command : kLatticeCommands)
        buttons.emplace_back(command.button);
    return buttons;
}

TCalculator::TCommandBody TLatticeCalculator::Pressed(std::string_view button,
                                                      const TFormState& state) {
    TLatticeCommand* command = FindCommand<TLatticeCommand>(kLatticeCommands, button);
    // An unknown button yields an empty body.
    if (command == nullptr)
        return nullptr;
    RequireCheck(state, kLatticeAutoClearCheck);
    // The lambda holds a copy of the function pointer, so it doesn't depend on this call's locals.
    return Calculate(state, [command](TCubeLattice& lattice, TCommandRun& run) {
        command(lattice, run.Memo(), run.Checked(kLatticeAutoClearCheck));
    });
}
