#pragma once
// A calculator whose commands read its edits into its model by one field table
// (shell/number/FieldTable.h), change the model and show it by another: ReadFields, the
// command, ShowFields, the first failure stopping it there, so that a failed command leaves
// every edit as typed. Some windows show their values once built, some at every opening.
// Before anything runs, every edit of both tables must be in the state.

#include "shell/forms/Calculator.h"
#include "shell/number/CommandTable.h"
#include "shell/number/FieldTable.h"

#include <string>
#include <string_view>
#include <vector>

// When a window shows its values without a command.
struct TShowsValues {
    bool whenCreated = false; // its constructor runs ShowFields
    bool whenOpened = false;  // its FormShow runs ShowFields
};

template <class Model> class TFieldCalculator : public TCalculator {
public:
    using Command = void(Model&);

    TFieldCalculator(TFieldTable<Model> read, TFieldTable<Model> show,
                     TCommandTable<Command> commands, TShowsValues shows = {})
        : read_(read), show_(show), commands_(commands), shows_(shows) {}
    TFieldCalculator(TFieldTable<Model> fields, TCommandTable<Command> commands,
                     TShowsValues shows = {})
        : TFieldCalculator(fields, fields, commands, shows) {}

    std::vector<std::string> Buttons() const override {
        std::vector<std::string> buttons;
        for (const TCommand<Command>& command : commands_)
            buttons.emplace_back(command.button);
        return buttons;
    }

protected:
    TCommandBody Created() override { return shows_.whenCreated ? ShowFields() : nullptr; }
    TCommandBody Opened() override { return shows_.whenOpened ? ShowFields() : nullptr; }

    TCommandBody Pressed(std::string_view button, const TFormState& state) override {
        Command* command = FindCommand(commands_, button);
        if (command == nullptr)
            return nullptr;
        RequireFields(state);
        return [this, command](TCommandRun& run) {
            ReadFields(run);
            command(model_);
            ShowValues(run);
        };
    }

    // ReadFields, then command(model, run), then ShowFields: for a command that also reads or
    // writes more of the form than its edits.
    template <class Body> TCommandBody Calculate(const TFormState& state, Body body) {
        RequireFields(state);
        return [this, body](TCommandRun& run) {
            ReadFields(run);
            body(model_, run);
            ShowValues(run);
        };
    }

    void RequireFields(const TFormState& state) const {
        std::vector<const char*> edits;
        for (const TField<Model>& field : read_)
            edits.push_back(field.edit);
        for (const TField<Model>& field : show_)
            edits.push_back(field.edit);
        RequireEdits(state, edits);
    }

    Model model_{};

private:
    TCommandBody ShowFields() {
        return [this](TCommandRun& run) { ShowValues(run); };
    }
    void ReadFields(TCommandRun& run) {
        ReadFieldTexts(read_, model_, [&](std::size_t i) { return run.EditText(read_[i].edit); });
    }
    void ShowValues(TCommandRun& run) {
        ShowFieldTexts(show_, model_, [&](std::size_t i, const std::string& text) {
            run.SetEditText(show_[i].edit, text);
        });
    }

    TFieldTable<Model> read_;
    TFieldTable<Model> show_;
    TCommandTable<Command> commands_;
    TShowsValues shows_;
};
