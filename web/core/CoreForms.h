#pragma once
// The five calculators as the browser runs them, on the tables the desktop's windows use:
// each form reads its edits by its field tables in their order, runs the command of the
// button pressed, and shows its values, through the same error route (RunGuarded) and
// with the same boxes. Each form keeps its model's values from one press to the next for
// the life of the module, as each desktop window keeps its own: the particle copy lists
// the result as last stored, not as typed.
//
// FormButtons gives the objectNames of the command buttons of a form, in the order the
// window creates them. RunForm presses one. ShowForm is the form's showing: what its window
// writes into its edits then (the particle form its values; the others nothing). An error of the
// command (a text that is not a number, a floating-point fault) is the result's error box, and
// every edit keeps its text as given. Both throw std::invalid_argument for what the page got wrong:
// a form or a button the core does not know, an edit or a check box of the form missing from the
// state.

#include "web/core/FormExchange.h"

#include <string>
#include <vector>

std::vector<std::string> FormButtons(const std::string& form);
TFormResult RunForm(const std::string& form, const std::string& button, const TFormState& state);
TFormResult ShowForm(const std::string& form, const TFormState& state);
