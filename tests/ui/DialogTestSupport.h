#pragma once
// What the calculator dialog tests share beyond UiTestSupport: running a dialog as the
// menu does, reading a row of edits, walking the keyboard focus with the Tab key, and
// checking a control's parent, place and caption against its layout table.

#include "platform/Form.h"
#include "platform/LabeledEdit.h"
#include "tests/ui/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Shows the form modally, as its menu command does, and runs whileOpen inside it.
inline void WhileShown(TForm* form, const std::function<void()>& whileOpen) {
    const bool ran = RunModal([form] { form->ShowModal(); }, whileOpen);
    EXPECT_TRUE(ran) << "the dialog did not run modally";
}

inline QStringList Texts(std::initializer_list<const QLineEdit*> edits) {
    QStringList texts;
    for (const QLineEdit* edit : edits)
        texts << edit->text();
    return texts;
}

// Puts the focus on first and presses Tab count times; gives the name of each control
// the focus lands on. The dialog must be shown and active (inside WhileShown).
inline QStringList TabWalk(QWidget* first, int count) {
    QWidget* dialog = first->window();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        ADD_FAILURE() << "the dialog did not become active";
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        names << (focus != nullptr ? focus->objectName() : QStringLiteral("<none>"));
    }
    return names;
}

// One row of a dialog's layout table: a control, its parent, its geometry in the
// parent, and its caption (a labelled edit's label, a group box's title, a button's or
// a label's text).
struct PlacedControl {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;
    friend void PrintTo(const PlacedControl& row, std::ostream* out) { *out << row.name; }
};

inline QString CaptionOf(const QWidget* control) {
    if (auto* edit = qobject_cast<const TLabeledEdit*>(control))
        return edit->EditLabel()->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return QString();
}

inline void ExpectPlaced(const QWidget* form, const PlacedControl& row) {
    SCOPED_TRACE(row.name);
    const auto* control = form->findChild<const QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.parent));
    EXPECT_EQ(control->geometry(), row.geometry);
    EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption));
}
