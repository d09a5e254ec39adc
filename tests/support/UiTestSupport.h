#pragma once
// What the window tests share: a presenter that records message boxes instead of
// showing them, a fixture that starts the program's windows offscreen, and the user's
// gestures (typing into an edit, clicking a button, working inside a modal dialog).

#include "platform/MessageBox.h"
#include "shell/number/ScopedReplacement.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

struct RecordedBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QWidget* owner;
};

// Replaces the message-box presenter for its lifetime and records every box.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();

    const std::vector<RecordedBox>& Boxes() const;
    // The one box shown since the last Clear (fails the test when there were more or none).
    RecordedBox Only() const;
    void Clear();

private:
    std::vector<RecordedBox> boxes_;
    ScopedReplacement<MessageBoxPresenter> presenter_;
};

// The error box: the text given, the program's title as caption, the stop icon and OK.
void ExpectErrorBox(const RecordedBox& box, const QString& text);
// The square root's own box, which the start-up puts in place of the library's message
// for a negative argument: "sqrt: DOMAIN error", the executable's file name as caption,
// the stop icon, and no owner. A ProgramTest's recorder receives it like any other box.
void ExpectSqrtDomainErrorBox(const RecordedBox& box);

// Starts the program's windows (everything but the message loop) with a recorder in
// place of the message boxes, and tears them down after the test.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MessageBoxRecorder boxes;
};

// Names each row of a parameterized test by the row's own name member: the last argument
// of INSTANTIATE_TEST_SUITE_P, so that a failing row names itself.
struct NameOfRow {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

// A key as a user presses it, named for the reports.
struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The keys that paste into a text widget: Ctrl+V and Shift+Insert.
extern const NamedKey kPasteKeys[2];

// The text of an edit or a memo, line breaks as the memo gives them back.
QString TextOf(const QWidget* widget);

// Replaces the edit's text as a user would: select all, type the new text (through the
// input method for what a keyboard cannot type).
void TypeInto(QLineEdit* edit, const QString& text);
// Clicks the button with the mouse.
void Click(QAbstractButton* button);
// Calls show, which is to run a modal dialog; while the dialog runs, calls whileOpen and
// then closes the dialog if whileOpen left it open. Returns whether whileOpen ran, that
// is whether show ran an event loop (a modal dialog) at all.
[[nodiscard]] bool RunModal(const std::function<void()>& show,
                            const std::function<void()>& whileOpen);
