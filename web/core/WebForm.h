#pragma once
// One calculator form of the browser's core: its command buttons and what pressing one does
// to a state (CoreForms.h). Run gives false for a button the form does not have and throws
// std::invalid_argument for a state that lacks an edit or check box the command needs.

#include "web/core/FormExchange.h"

#include <string>
#include <vector>

class TWebForm {
public:
    virtual ~TWebForm() = default;
    virtual std::vector<std::string> Buttons() const = 0;
    virtual bool Run(const std::string& button, const TFormState& state, TFormResult& result) = 0;
};
