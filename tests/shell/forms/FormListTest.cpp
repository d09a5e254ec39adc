// The list of forms held against the forms' descriptions, for every listed form: names
// unique, parents described before their children, a tab order of described controls, a
// menu item in a menu of the main window; a calculator's command buttons are the form's
// buttons that do not close it; and every command, run on the texts the form starts with,
// reads and shows only edits the form has.

#include "shell/forms/FormList.h"
#include "shell/forms/MainWindowDescription.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace {

// A new kind of button has to be added here, or the comparison of buttons with commands below
// would pass over it.
bool IsButton(const TControlDescription& control) {
    return control.kind == TControlKind::BitBtn || control.kind == TControlKind::CloseButton ||
           control.kind == TControlKind::Button;
}

// A button closes its form either by its kind or by the flag, so an ordinary button with the flag
// set counts as no command.
bool Closes(const TControlDescription& control) {
    return control.closes || control.kind == TControlKind::CloseButton;
}

// The state of a form as it is built: every edit's start text, every check box's start,
// the memo's lines.
TFormState StartState(const TFormDescription& form) {
    // Kinds of control other than these three carry nothing a calculator reads and are passed
    // over.
    TFormState state;
    for (const TControlDescription& control : form.controls) {
        if (control.kind == TControlKind::Edit)
            state.edits.emplace(control.name, control.text);
        else if (control.kind == TControlKind::CheckBox)
            state.checks.emplace(control.name, control.checked);
        else if (control.kind == TControlKind::Memo) {
            std::string_view text = control.text;
            // Each turn takes the text up to the line break and drops it with the break. For
            // "one\ntwo" the break is at 3: "one" is added, four characters go, and "two" is left
            // for the check after the loop. Empty lines in the middle are kept.
            for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
                 text.remove_prefix(end + 1))
                state.memo.emplace_back(text.substr(0, end));
            // A text that is empty or ends in a line break leaves nothing here, so no empty last
            // line is added.
            if (!text.empty())
                state.memo.emplace_back(text);
        }
    }
    return state;
}

// Steps other than edits name no control and are passed over, so a showing that is empty or holds
// just a box passes.
void ExpectShownEditsExist(const TFormDescription& form, const TShowing& showing) {
    for (const TShowStep& step : showing) {
        if (const auto* edits = std::get_if<TNewEditTexts>(&step)) {
            for (const auto& [name, text] : edits->texts) {
                // A name can be wrong in two ways: no control has it, or the control that has it
                // is of another kind, such as a check box.
                const TControlDescription* control = FindControl(form, name.c_str());
                EXPECT_TRUE(control != nullptr && control->kind == TControlKind::Edit)
                    << "shows " << name << ", which is no edit of the form";
            }
        }
    }
}

// The sets rely on insert reporting false for a name already present, so one call both records a
// name and finds a duplicate.
TEST(FormList, EveryFormAndEveryControlHasANameOfItsOwnAndItsParentBeforeIt) {
    std::set<std::string> forms;
    for (const TFormEntry* entry : ListedForms()) {
        const TFormDescription& form = entry->form;
        SCOPED_TRACE(form.name);
        EXPECT_TRUE(forms.insert(form.name).second) << "listed twice";
        // Comparing the pointers shows that the lookup gives this very entry and not another of
        // the same name.
        EXPECT_EQ(FindListedForm(form.name), entry);
        std::set<std::string> made;
        for (const TControlDescription& control : form.controls) {
            SCOPED_TRACE(control.name);
            // An empty parent name is accepted as having no parent control. The control's own name
            // is added only at the end of the turn, so a control that names itself as its parent
            // fails as well.
            EXPECT_TRUE(*control.parent == '\0' || made.contains(control.parent))
                << "its parent " << control.parent << " is not described before it";
            // A tab sheet needs more than an earlier parent: the parent has to be a page control.
            if (control.kind == TControlKind::TabSheet) {
                const TControlDescription* pages = FindControl(form, control.parent);
                EXPECT_TRUE(pages != nullptr && pages->kind == TControlKind::PageControl);
            }
            EXPECT_TRUE(made.insert(control.name).second) << "described twice";
        }
        std::set<std::string> walked;
        // The tab order may leave controls out, but it may not name an unknown one or the same one
        // twice.
        for (const char* name : form.tabOrder) {
            EXPECT_TRUE(made.contains(name)) << "the tab order names " << name;
            EXPECT_TRUE(walked.insert(name).second) << "the tab order names " << name << " twice";
        }
    }
    EXPECT_EQ(FindListedForm("NoSuchForm"), nullptr);
}

// Item names have to be unique across all the menus together, not just within one, which is why
// the set is declared outside the loop.
TEST(FormList, EveryFormHasAMenuItemOfItsOwnInAMenuOfTheMainWindow) {
    const TMainWindowDescription main = MainWindowDescription();
    std::set<std::string> items;
    std::set<std::string> opened;
    for (const TMainMenuDescription& menu : main.menus) {
        for (const TMainMenuItem& item : menu.items) {
            EXPECT_TRUE(items.insert(item.name).second) << item.name << " twice";
            // Just the items that open a form are looked up in the list; for the others the name
            // check is enough.
            if (item.action == TMainMenuItem::Action::OpenForm) {
                EXPECT_NE(FindListedForm(item.opens), nullptr) << item.name;
                opened.insert(item.opens);
            }
        }
    }
    // Every name collected was found in the list, and listed names are unique by the test above,
    // so equal counts mean that no listed form was left without an item.
    EXPECT_EQ(opened.size(), ListedForms().size());
}

// Both sides are compared as sets, so a calculator may name its buttons in another order than the
// form describes them.
TEST(FormList, ACalculatorsCommandsAreItsFormsButtonsThatDoNotCloseIt) {
    for (const TFormEntry* entry : ListedForms()) {
        const TFormDescription& form = entry->form;
        SCOPED_TRACE(form.name);
        std::set<std::string> commandButtons;
        for (const TControlDescription& control : form.controls)
            if (IsButton(control) && !Closes(control))
                commandButtons.insert(control.name);
        // A form may come without a calculator, but then any button that does not close it would
        // have nothing to run.
        if (entry->newCalculator == nullptr) {
            EXPECT_TRUE(commandButtons.empty()) << "a form without a calculator runs no command";
            continue;
        }
        const auto calculator = entry->newCalculator();
        const std::vector<std::string> buttons = calculator->Buttons();
        EXPECT_EQ(std::set<std::string>(buttons.begin(), buttons.end()), commandButtons);
    }
}

// One calculator goes through creation, opening and all its commands in turn, so later commands
// run on whatever values the earlier ones left in it. The state handed in stays the start state
// each time.
TEST(FormList, EveryCommandOnTheStartTextsShowsOnlyEditsOfItsForm) {
    for (const TFormEntry* entry : ListedForms()) {
        if (entry->newCalculator == nullptr)
            continue;
        const TFormDescription& form = entry->form;
        const TFormState start = StartState(form);
        const auto calculator = entry->newCalculator();
        SCOPED_TRACE(form.name);
        ExpectShownEditsExist(form, calculator->Create(start));
        ExpectShownEditsExist(form, calculator->Open(start));
        for (const std::string& button : calculator->Buttons()) {
            SCOPED_TRACE(button);
            TShowing shown;
            // A command that fails on the start texts returns an error box and passes. An
            // exception means that the calculator does not know its own button or requires an edit
            // the form does not have.
            EXPECT_NO_THROW(shown = calculator->Press(button, start));
            ExpectShownEditsExist(form, shown);
        }
    }
}

} // namespace
