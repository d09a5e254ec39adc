// What a screen reader announces for each control a user can reach.

#include "lattice/UFrmCalcCube.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "shell/UFrmMain.h"
#include "tests/support/UiTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using AccessibilityTest = ProgramTest;

// A control without an accessible interface gives an empty string, so the name check fails for it
// instead of dereferencing null. Qt owns the interface, so it is not deleted here.
QString AccessibleText(QWidget* control, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(kind) : QString();
}

// Edits, memos, buttons, check boxes and pictures; plain text labels speak for themselves.
bool IsAnnouncedControl(const QWidget* control) {
    // The casts also accept derived classes, so push buttons and check boxes both count through
    // QAbstractButton.
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
        qobject_cast<const QAbstractButton*>(control))
        return true;
    return qobject_cast<const TImage*>(control) != nullptr;
}

TEST_F(AccessibilityTest, EveryEditMemoButtonAndPictureHasAName) {
    for (QWidget* form : Application->Forms()) {
        // The search goes through all levels, so controls inside groups and pages are covered
        // without being listed here.
        for (QWidget* control : form->findChildren<QWidget*>()) {
            // Skips children that belong to another window below this form, and the parts Qt names
            // with qt_.
            if (control->window() != form || !IsAnnouncedControl(control) ||
                control->objectName().startsWith("qt_"))
                continue;
            SCOPED_TRACE((form->objectName() + "." + control->objectName()).toStdString());
            EXPECT_FALSE(AccessibleText(control, QAccessible::Name).isEmpty());
        }
    }
}

TEST_F(AccessibilityTest, TheMemosAndTheLatticePictureAreNamedInTheFormsOwnWords) {
    EXPECT_EQ(AccessibleText(FrmMain->Memo, QAccessible::Name), QStringLiteral("草稿区"));
    EXPECT_EQ(AccessibleText(FrmCalcCube->Memo, QAccessible::Name), QStringLiteral("显示区"));
    EXPECT_EQ(AccessibleText(FrmCalcCube->ImgCy, QAccessible::Name),
              QStringLiteral("立方体晶体的晶轴a、b、c"));
    // Only the presence of a description is required, so its wording can change without touching
    // this test.
    EXPECT_FALSE(AccessibleText(FrmCalcCube->ImgCy, QAccessible::Description).isEmpty());
}

} // namespace
