/*
 * Gives the window tests a way to watch the program's message boxes and to act on its widgets. A
 * recorder installs a presenter that stores each box and returns at once, so code that reports an
 * error runs on and the test checks the stored copy afterwards. The gesture functions send Qt key,
 * input-method and mouse events, so the widgets' own handling runs as it would for a user. A modal
 * dialog blocks its caller, so RunModal queues the test's work on a timer before it opens the
 * dialog.
 */
#include "tests/support/UiTestSupport.h"

#include "shell/Startup.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The presenter holds this, so the recorder must stay at one address while it lives. boxes_ is
// declared before presenter_, so it exists before the first box can arrive and outlives the
// presenter.
MessageBoxRecorder::MessageBoxRecorder()
    : presenter_(SetMessageBoxPresenter, [this](const MessageBoxRequest& request) {
          boxes_.push_back({request.text, request.caption, request.icon, request.owner});
      }) {}

const std::vector<RecordedBox>& MessageBoxRecorder::Boxes() const {
    return boxes_;
}

RecordedBox MessageBoxRecorder::Only() const {
    EXPECT_EQ(boxes_.size(), 1u) << "expected exactly one message box";
    // The check above does not end the test, so an empty record is returned when there is no box;
    // with several, the last one.
    return boxes_.empty() ? RecordedBox{} : boxes_.back();
}

void MessageBoxRecorder::Clear() {
    boxes_.clear();
}

void ExpectErrorBox(const RecordedBox& box, const QString& text) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, QStringLiteral("Velqorn数学物理计算工具2021"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
}

void ExpectSqrtDomainErrorBox(const RecordedBox& box) {
    EXPECT_EQ(box.text, QStringLiteral("sqrt: DOMAIN error"));
    EXPECT_EQ(box.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.owner, nullptr);
}

void ProgramTest::SetUp() {
    InitializeProgram();
}

void ProgramTest::TearDown() {
    ShutdownProgram();
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    // For an empty text this key press does the whole job, since keyClicks then sends nothing.
    QTest::keyClick(edit, Qt::Key_Delete);
    const bool onTheKeyboard = std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    if (onTheKeyboard) {
        QTest::keyClicks(edit, text);
        return;
    }
    // Chinese and full-width characters come in through the input method.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

bool RunModal(const std::function<void()>& show, const std::function<void()>& whileOpen) {
    // The timer fires inside the dialog's own event loop; it dies with this function, so
    // a show() that opens nothing modal leaves no stray call behind.
    QTimer timer;
    timer.setSingleShot(true);
    bool ran = false;
    QObject::connect(&timer, &QTimer::timeout, qApp, [&] {
        ran = true;
        // Taken before whileOpen runs, because whileOpen may itself close the dialog and another
        // widget, or none, would then be the active one.
        QWidget* dialog = QApplication::activeModalWidget();
        whileOpen();
        if (dialog != nullptr && dialog->isVisible())
            dialog->close();
    });
    // Started before show, which blocks; a zero timeout still waits for an event loop to run.
    timer.start(0);
    show();
    return ran;
}

const NamedKey kPasteKeys[2] = {
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
};

QString TextOf(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return static_cast<const QPlainTextEdit*>(widget)->toPlainText();
}
