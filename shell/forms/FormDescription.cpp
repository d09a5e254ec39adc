/*
 * Finds a control by a linear scan that compares characters, not pointers; the first match wins.
 */
#include "shell/forms/FormDescription.h"

#include <string_view>

const TControlDescription* FindControl(const TFormDescription& form, const char* name) {
    for (const TControlDescription& control : form.controls)
        if (std::string_view(control.name) == name)
            return &control;
    return nullptr;
}
