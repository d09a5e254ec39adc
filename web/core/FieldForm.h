#pragma once
// A form whose commands read its edits into its model by one field table, change the model
// and show it by another (shell/number/FieldTable.h), as the desktop's TFieldBinding does:
// Read, the command, Show, the first failure stopping it there; the failure's message is
// the result's error box and the edits keep their texts. The model lives as long as the
// form. Before anything runs, every edit of both tables must be in the state.

#include "shell/number/CommandGuard.h"
#include "shell/number/CommandTable.h"
#include "shell/number/Exceptions.h"
#include "shell/number/FieldTable.h"
#include "web/core/WebForm.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

template <class Model> class TFieldForm : public TWebForm {
public:
    TFieldForm(const char* name, TFieldTable<Model> read, TFieldTable<Model> show)
        : name_(name), read_(read), show_(show) {}

protected:
    // Read, command(model), Show; the edits of result start as those of state.
    void Calculate(const TFormState& state, TFormResult& result,
                   const std::function<void(Model&)>& command) {
        RequireEdits(state, read_);
        RequireEdits(state, show_);
        result.edits = state.edits;
        Guarded(result, [&] {
            ReadFieldTexts(read_, model_,
                           [&](std::size_t i) { return state.edits.at(read_[i].edit); });
            command(model_);
            ShowValues(result);
        });
    }

    // Show alone, as a window's FormShow does.
    void ShowOnly(const TFormState& state, TFormResult& result) {
        RequireEdits(state, show_);
        result.edits = state.edits;
        Guarded(result, [&] { ShowValues(result); });
    }

    [[noreturn]] void Missing(const char* what, const char* name) const {
        throw std::invalid_argument(std::string(name_) + ": the state has no " + what + " " + name);
    }

    const char* name_;
    Model model_{};

private:
    void ShowValues(TFormResult& result) {
        ShowFieldTexts(show_, model_, [&](std::size_t i, const std::string& text) {
            result.edits[show_[i].edit] = text;
        });
    }

    // Runs step through the desktop's error route: its failure is the result's error box.
    static void Guarded(TFormResult& result, const std::function<void()>& step) {
        const std::optional<std::string> message = RunGuarded(step);
        if (message && !result.box)
            result.box =
                TMessageBox{ErrorBoxText(*message), std::nullopt, TMessageBox::Kind::Error};
    }

    void RequireEdits(const TFormState& state, TFieldTable<Model> table) const {
        for (const TField<Model>& field : table)
            if (!state.edits.contains(field.edit))
                Missing("edit", field.edit);
    }

    TFieldTable<Model> read_;
    TFieldTable<Model> show_;
};

// A field form whose buttons are all commands of one table over the model alone.
template <class Model> class TCommandForm : public TFieldForm<Model> {
public:
    using Command = void(Model&);

    TCommandForm(const char* name, TFieldTable<Model> read, TFieldTable<Model> show,
                 TCommandTable<Command> commands)
        : TFieldForm<Model>(name, read, show), commands_(commands) {}
    TCommandForm(const char* name, TFieldTable<Model> fields, TCommandTable<Command> commands)
        : TCommandForm(name, fields, fields, commands) {}

    std::vector<std::string> Buttons() const override {
        std::vector<std::string> buttons;
        for (const TCommand<Command>& command : commands_)
            buttons.emplace_back(command.button);
        return buttons;
    }

    bool Run(const std::string& button, const TFormState& state, TFormResult& result) override {
        Command* command = FindCommand(commands_, button);
        if (command == nullptr)
            return false;
        this->Calculate(state, result, command);
        return true;
    }

private:
    TCommandTable<Command> commands_;
};
