/*
 * Scans ListedForms() in order and returns the first entry whose form name matches.
 */
#include "shell/forms/FormList.h"

const TFormEntry* FindListedForm(std::string_view name) {
    for (const TFormEntry* entry : ListedForms())
        if (name == entry->form.name)
            return entry;
    return nullptr;
}
