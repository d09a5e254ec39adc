#pragma once
// One calculator form of the browser's core: its command buttons, what pressing one does
// to a state, and what showing the form does (CoreForms.h). Run gives false for a button the
// form does not have; Run and Show throw std::invalid_argument for a state that lacks an
// edit or check box they need. A form whose window runs nothing when shown keeps Show's
// default: every edit as given.

#include "web/core/FormExchange.h"

#include <string>
#include <vector>

class TWebForm {
public:
    virtual ~TWebForm() = default;
    virtual std::vector<std::string> Buttons() const = 0;
    virtual bool Run(const std::string& button, const TFormState& state, TFormResult& result) = 0;
    virtual void Show(const TFormState& state, TFormResult& result) { result.edits = state.edits; }
};
