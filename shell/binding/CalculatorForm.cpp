/*
 * Joins one described form to its calculator, which never touches a widget. Each event, be it
 * creation, showing or a button press, takes the same path through Show: the controls are read
 * into a TFormState, the calculator answers with steps, and ShowSteps applies them to the form.
 * What the user typed stays in the widgets and is read afresh for each event.
 */
#include "shell/binding/CalculatorForm.h"

#include "shell/binding/Command.h"
#include "shell/binding/FormBuilder.h"
#include "shell/binding/MemoLines.h"
#include "shell/binding/ShowSteps.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

TCalculatorForm::TCalculatorForm(const TFormEntry& entry, QWidget* parent)
    : TForm(parent), description_(entry.form), calculator_(entry.newCalculator()) {
    BuildForm(*this, description_);
    // The widgets must exist before this search. A name without a button stops the construction
    // here, instead of leaving a command that silently does nothing.
    for (const std::string& name : calculator_->Buttons()) {
        auto* button = findChild<QAbstractButton*>(QString::fromStdString(name));
        if (button == nullptr)
            throw std::logic_error(objectName().toStdString() + " has no command button " + name);
        connect(button, &QAbstractButton::clicked, this, [this, button] { Press(*button); });
    }
    connect(this, &TForm::Shown, this, &TCalculatorForm::Open);
    // Create runs once and last, since reading the state and showing the steps both need the
    // finished controls. Open, by contrast, answers the Shown signal.
    Show([this](const TFormState& state) { return calculator_->Create(state); });
}

TCalculatorForm::~TCalculatorForm() = default;

void TCalculatorForm::Press(const QAbstractButton& button) {
    const std::string name = button.objectName().toStdString();
    Show([this, &name](const TFormState& state) { return calculator_->Press(name, state); });
}

void TCalculatorForm::Open() {
    Show([this](const TFormState& state) { return calculator_->Open(state); });
}

// Walks the description, not the widget tree, so values are keyed by the described names. Controls
// of other kinds are passed over, and one that is not found is left out of the state. Lines of
// several memos would follow one another in the description's order.
TFormState TCalculatorForm::ReadState() const {
    TFormState state;
    for (const TControlDescription& control : description_.controls) {
        const QString name = QString::fromUtf8(control.name);
        if (control.kind == TControlKind::Edit) {
            if (const auto* edit = findChild<const QLineEdit*>(name))
                state.edits.emplace(control.name, edit->text().toStdString());
        } else if (control.kind == TControlKind::CheckBox) {
            if (const auto* box = findChild<const QCheckBox*>(name))
                state.checks.emplace(control.name, box->isChecked());
        } else if (control.kind == TControlKind::Memo) {
            if (auto* memo = findChild<QPlainTextEdit*>(name)) {
                const TMemoLines lines(*memo);
                for (int i = 0; i < lines.Count(); ++i)
                    state.memo.push_back(lines[i]);
            }
        }
    }
    return state;
}

// The road through the command guard: what it could not do itself (a form without a control
// its calculator names, memory) is the error box's, and no exception crosses Qt's event loop.
template <class Road> void TCalculatorForm::Show(Road road) noexcept {
    // The state is read inside the guarded call, so a failure while reading is caught as well. The
    // function is noexcept: an exception that got past the guard would end the program.
    RunCommand([this, &road] { ShowSteps(*this, road(ReadState())); });
}
