#pragma once
// A calculator's window over the one road (shell/forms/Calculator.h): built from its form's
// description, it makes the form's calculator and shows what the calculator shows once the
// window is built; each opening shows what the calculator shows then; a click on a command
// button runs that button's command. Each time, the window reads its edits, check boxes and
// memo into the state the calculator reads, and shows the steps that come back in order:
// edit texts, memo lines, the clipboard, message boxes (ShowSteps.h). Nothing that goes
// wrong on the way leaves the window: it is shown in the error box.

#include "platform/Form.h"
#include "shell/forms/FormList.h"

#include <memory>

class QAbstractButton;

class TCalculatorForm : public TForm {
    Q_OBJECT
public:
    TCalculatorForm(const TFormEntry& entry, QWidget* parent);
    ~TCalculatorForm() override;

protected:
    // Runs the command of button (a command button of this form) and shows what it shows.
    void Press(const QAbstractButton& button);
    // What an opening shows.
    void Open();

private:
    TFormState ReadState() const;
    template <class Road> void Show(Road road) noexcept;

    const TFormDescription& description_;
    std::unique_ptr<TCalculator> calculator_;
};
