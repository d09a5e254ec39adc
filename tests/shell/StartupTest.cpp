// Start-up, the end of the run, and the one route by which errors reach the user.

#include "shell/Startup.h"
#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "shell/binding/Command.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"
#include "tests/support/UiTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cfenv>
#include <stdexcept>

namespace {

// Drives start-up, shutdown, the event loop and the error boxes through the global Application and
// form pointers. Tests on the ProgramTest fixture find the windows already created, while the
// plain tests either pair InitializeProgram with ShutdownProgram or let RunProgram do the whole
// cycle. Where the program blocks in an event loop, a timer queued beforehand acts as the user and
// ends it. Boxes go to a MessageBoxRecorder, except in the last test, which opens a real one.
const QString kTitle = QStringLiteral("Velqorn数学物理计算工具2021");

using StartupTest = ProgramTest;

TEST_F(StartupTest, CreatesEveryWindowOnceInOrderWithoutShowingAny) {
    EXPECT_EQ(Application->Title(), kTitle);
    // Comparing whole vectors checks number, order and identity at once, so a form created twice
    // or in another place fails. The names below run parallel to this list: a new window goes into
    // both at the same index.
    const std::vector<QWidget*> expected = {FrmMain,       FrmCalcV, AboutBox,   FrmCalcCube,
                                            FrmCalc4DNums, Frm2Ball, FrmCalcMVEv};
    EXPECT_EQ(Application->Forms(), expected);
    const QStringList names = {"FrmMain",       "FrmCalcV", "AboutBox",   "FrmCalcCube",
                               "FrmCalc4DNums", "Frm2Ball", "FrmCalcMVEv"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        // Stops the test before the next line would dereference a null form.
        ASSERT_NE(expected[i], nullptr);
        EXPECT_EQ(expected[i]->objectName(), names[i]);
        EXPECT_FALSE(expected[i]->isVisible());
    }
    EXPECT_EQ(Application->MainForm(), FrmMain);
}

// Owned by the main window: the desktop keeps each dialog above it and off the task bar.
TEST_F(StartupTest, EveryOtherWindowIsAnOwnedDialogOfTheMainWindow) {
    EXPECT_EQ(FrmMain->parentWidget(), nullptr);
    for (QWidget* form : Application->Forms()) {
        if (form == FrmMain)
            continue;
        SCOPED_TRACE(form->objectName().toStdString());
        EXPECT_EQ(form->parentWidget(), FrmMain);
        // A QWidget with a parent is normally embedded in it; the dialog window type keeps the
        // form a separate window although FrmMain is its parent.
        EXPECT_TRUE(form->isWindow());
        EXPECT_EQ(form->windowType(), Qt::Dialog);
    }
}

// The lattice window keeps a sizeable frame while owned; the others have a fixed one.
TEST_F(StartupTest, OnlyTheLatticeWindowCanBeResizedMinimizedAndMaximized) {
    for (QWidget* form : Application->Forms()) {
        if (form == FrmMain)
            continue;
        SCOPED_TRACE(form->objectName().toStdString());
        const bool sizeable = form == FrmCalcCube;
        // A fixed frame has equal minimum and maximum sizes, so the comparison is true just for a
        // form that can be resized.
        EXPECT_EQ(form->minimumSize() != form->maximumSize(), sizeable);
        EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), sizeable);
        EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizeable);
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
}

// Runs without the fixture because the pointers have to be looked at after ShutdownProgram, while
// the test is still going.
TEST(Shutdown, ForgetsTheGlobalReferences) {
    InitializeProgram();
    ShutdownProgram();
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(FrmMain, nullptr);
    EXPECT_EQ(FrmCalcV, nullptr);
    EXPECT_EQ(FrmCalcMVEv, nullptr);
}

TEST(Startup, ReadsTheDecimalSeparatorAgainWhenTheLocaleChanges) {
    InitializeProgram();
    // A mark no locale is expected to use, so the check below passes only if the event made the
    // program read the separator again.
    SetDecimalSeparator('#');
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack and the result can be checked at once.
    QApplication::sendEvent(FrmMain, &change);
    EXPECT_EQ(DecimalSeparator(), LocaleDecimalSeparator());
    ShutdownProgram();
}

// ---- the whole run ------------------------------------------------------------------

TEST(Run, ShowsOnlyTheMaximizedMainWindowAndEndsWithZeroWhenItCloses) {
    MessageBoxRecorder boxes;
    // Starts false so that a timer that never fires fails the test. The flag below starts true and
    // is only ever cleared, so it proves something only together with this one.
    bool sawMaximizedMain = false;
    bool sawNoDialog = true;
    // Queued before RunProgram, the lambda waits until the event loop turns, when the windows
    // exist. It must end the run itself, or RunProgram would not return.
    QTimer::singleShot(0, qApp, [&] {
        sawMaximizedMain = FrmMain->isVisible() && FrmMain->isMaximized();
        for (QWidget* form : Application->Forms())
            if (form != FrmMain && form->isVisible())
                sawNoDialog = false;
        FrmMain->MnuExit->trigger();
    });
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(sawMaximizedMain);
    EXPECT_TRUE(sawNoDialog);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Application, nullptr);
}

// The return of RunProgram is itself part of the check: if closing the window left the event loop
// running, the test would hang here.
TEST(Run, ClosingTheMainWindowAnyWayEndsTheRun) {
    QTimer::singleShot(0, qApp, [] { FrmMain->close(); }); // the close box, Alt+F4
    EXPECT_EQ(RunProgram(), 0);
}

// One way for window creation to fail, with the whole text the box must then show. PrintTo makes
// GoogleTest report the row's name instead of the bytes of the struct.
struct FailedStart {
    const char* name;
    std::function<void()> failure;
    QString text;
    friend void PrintTo(const FailedStart& row, std::ostream* out) { *out << row.name; }
};

class FailedStartTest : public ::testing::TestWithParam<FailedStart> {};

TEST_P(FailedStartTest, ShowsTheErrorBoxAndEndsWithZeroWithoutShowingTheMainWindow) {
    MessageBoxRecorder boxes;
    // The main window is created before the failure, so start-up has something to undo: FrmMain
    // must be null again at the end.
    const auto createWindows = [&] {
        Application->CreateForm(FrmMain);
        GetParam().failure();
    };
    EXPECT_EQ(RunProgram(createWindows), 0);
    const RecordedBox box = boxes.Only();
    ExpectErrorBox(box, GetParam().text);
    EXPECT_EQ(FrmMain, nullptr);
}

// A message without a full stop gains one: "Cannot create form" is shown as "Cannot create form.".
// A thrown int carries no message, yet still brings up a box, with empty text.
INSTANTIATE_TEST_SUITE_P(
    WindowCreation, FailedStartTest,
    ::testing::Values(FailedStart{"Exception", [] { throw Exception("Cannot create form"); },
                                  QStringLiteral("Cannot create form.")},
                      FailedStart{"NotAnException", [] { throw 42; }, QString()}),
    NameOfRow());

// ---- the error route ----------------------------------------------------------------

// A dialog with one button whose command throws what the test gives it.
class ThrowingForm : public TForm {
public:
    ThrowingForm() {
        button = new QPushButton(QStringLiteral("go"), this);
        edit = new QLineEdit(QStringLiteral("typed text"), this);
        // The command is connected through ConnectCommand because an exception must not travel
        // back into Qt's signal delivery.
        ConnectCommand(button, &QPushButton::clicked, this, &ThrowingForm::ButtonClick);
    }
    // failure must be set before the first click; an empty std::function would throw
    // std::bad_function_call instead of the row's error.
    void ButtonClick() { failure(); }

    QPushButton* button;
    QLineEdit* edit;
    std::function<void()> failure;
};

struct CommandFailure {
    const char* name;
    std::function<void()> failure;
    QString text;
    friend void PrintTo(const CommandFailure& row, std::ostream* out) { *out << row.name; }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one in ProgramTest.
class ErrorRouteTest : public ProgramTest, public ::testing::WithParamInterface<CommandFailure> {};

TEST_P(ErrorRouteTest, ShowsTheErrorBoxAndKeepsTheDialogOpenAndUsable) {
    ThrowingForm form;
    form.failure = GetParam().failure;
    const bool ran =
        RunModal([&] { form.ShowModal(); },
                 [&] {
                     Click(form.button);
                     EXPECT_TRUE(form.isVisible());
                     EXPECT_EQ(form.edit->text(), QStringLiteral("typed text"));
                     Click(form.button); // the program goes on: the same command fails again
                 });
    ASSERT_TRUE(ran);
    // Two clicks, two boxes. The assertion also guards front() below against an empty list.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const RecordedBox& box = boxes.Boxes().front();
    ExpectErrorBox(box, GetParam().text);
    // The box belongs to the dialog whose command failed, not to the main window.
    EXPECT_EQ(box.owner, &form);
}

// The rows fix the punctuation rule: "出错" becomes "出错.", while a text ending in ")" stays as it
// is. The thrown 7 has no message and gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ErrorRouteTest,
    ::testing::Values(
        CommandFailure{"ConvertError",
                       [] { throw EConvertError("'abc' is not a valid floating point value"); },
                       QStringLiteral("'abc' is not a valid floating point value.")},
        CommandFailure{"ZeroDivide", [] { throw EZeroDivide(); },
                       QStringLiteral("Floating point division by zero.")},
        CommandFailure{"InvalidOp", [] { throw EInvalidOp(); },
                       QStringLiteral("Invalid floating point operation.")},
        CommandFailure{"Overflow", [] { throw EOverflow(); },
                       QStringLiteral("Floating point overflow.")},
        CommandFailure{"MessageEndingInParenthesis",
                       [] { throw std::runtime_error("Cannot open clipboard (busy)"); },
                       QStringLiteral("Cannot open clipboard (busy)")},
        CommandFailure{"ChineseMessage", [] { throw Exception("出错"); }, QStringLiteral("出错.")},
        CommandFailure{"NotAnException", [] { throw 7; }, QString()}),
    NameOfRow());

// The rounding mode is changed inside the command and checked after RunCommand has dealt with the
// exception. If it stayed upward, later calculations on this thread would round differently.
TEST_F(StartupTest, AFloatingPointFaultSetsTheArithmeticEnvironmentAgain) {
    RunCommand([] {
        std::fesetround(FE_UPWARD);
        throw EOverflow();
    });
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(boxes.Only().text, QStringLiteral("Floating point overflow."));
}

// The square root's box is a command's, shown on the road every command takes
// (shell/forms/Calculator.h): start-up makes none of its own.
TEST_F(StartupTest, TheSquareRootOfANegativeNumberOutsideACommandShowsNoBox) {
    const Extended root = Sqrt(-1);
    // The failure comes back as NaN in the result; nothing is thrown, as no RunCommand is here to
    // catch it.
    EXPECT_TRUE(root.IsNaN());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A recorder puts back the presenter it replaced: every box after it ends reaches the one
// before it again.
TEST(MessageBoxPresenter, AReplacedPresenterIsPutBackWhenItsReplacementEnds) {
    MessageBoxRecorder outer;
    {
        // The inner block makes this recorder end before the outer one. Each puts back what it
        // replaced, so they have to end in reverse order.
        MessageBoxRecorder inner;
        TApplication::MessageBox(QStringLiteral("inner"), kTitle, QMessageBox::Information);
        EXPECT_EQ(inner.Only().text, QStringLiteral("inner"));
    }
    TApplication::MessageBox(QStringLiteral("outer"), kTitle, QMessageBox::Information);
    EXPECT_EQ(outer.Only().text, QStringLiteral("outer"));
}

// The real presenter, once: a QMessageBox that the user closes with OK.
TEST(RealMessageBox, ShowsTheErrorBoxAndReturnsWhenOkIsPressed) {
    // The expected caption is the application's title, so the program must be set up first. With
    // no recorder in place, the box is a real one.
    InitializeProgram();
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(10000, qApp, [] { // never hang the suite on a box left open
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Must be queued before ShowErrorBox, which blocks: the lambda runs in the box's own event
    // loop. It copies the values out, since the box is not available after the call.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda; a modal window still open is then closed by
        // the ten-second timer above.
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(EZeroDivide().what());
    EXPECT_EQ(text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(caption, kTitle);
    EXPECT_EQ(icon, QMessageBox::Critical);
    ShutdownProgram();
}

} // namespace
