#pragma once
// What the calculator dialog tests share beyond UiTestSupport: running a dialog as the
// menu does, reading a row of edits, finding the order in which a command reads its
// edits, walking the keyboard focus with the Tab key, and checking a control's parent,
// place and caption (a labelled edit's label placed too) against its layout table.

#include "platform/Form.h"
#include "platform/LabeledEdit.h"
#include "tests/support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <initializer_list>
#include <iterator>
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

// The texts of a row of edits, in the order given.
template <class Edits> QStringList Texts(const Edits& edits) {
    QStringList texts;
    for (const QLineEdit* edit : edits)
        texts << edit->text();
    return texts;
}
inline QStringList Texts(std::initializer_list<const QLineEdit*> edits) {
    return Texts<std::initializer_list<const QLineEdit*>>(edits);
}

// The order in which a command reads its edits, as the user can see it: types
// "bad<objectName>" into every edit given, then presses the button once per edit; each
// press reports the first bad text it reads, which is then corrected to "1". Gives the
// names in the order reported. The dialog must be shown (inside WhileShown).
template <class Edits>
QStringList ReadingOrder(const Edits& edits, QAbstractButton* button, MessageBoxRecorder& boxes) {
    QStringList reported;
    for (QLineEdit* edit : edits)
        TypeInto(edit, "bad" + edit->objectName());
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        boxes.Clear();
        Click(button);
        const QString name = boxes.Only().text.section('\'', 1, 1).mid(3);
        reported << name;
        if (auto* bad = button->window()->findChild<QLineEdit*>(name))
            TypeInto(bad, "1");
    }
    return reported;
}

// The names of the controls, in the order given: which controls a test's own list of a
// form's members reaches.
template <class Controls> QStringList ObjectNames(const Controls& controls) {
    QStringList names;
    for (const QWidget* control : controls)
        names << control->objectName();
    return names;
}

// The name of the control that has the focus; a page control takes the focus on its tab
// bar and is named itself.
inline QString FocusName(const QWidget* focus) {
    if (focus == nullptr)
        return QStringLiteral("<none>");
    if (qobject_cast<const QTabBar*>(focus) &&
        qobject_cast<const QTabWidget*>(focus->parentWidget()))
        return focus->parentWidget()->objectName();
    return focus->objectName();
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
        names << FocusName(QApplication::focusWidget());
    }
    return names;
}

// A dialog's frame: its caption, its client size, and no minimise or maximise box.
inline void ExpectDialogFrame(const QWidget* form, const char* caption, QSize clientSize) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(caption));
    EXPECT_EQ(form->size(), clientSize);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// The command buttons show no picture; the close button shows the standard close picture.
template <class Buttons>
void ExpectPictures(const Buttons& commandButtons, const QAbstractButton* closeButton) {
    for (const QAbstractButton* button : commandButtons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->icon().isNull());
    }
    EXPECT_FALSE(closeButton->icon().isNull()) << "the close button has no picture";
}

// One row of a dialog's layout table: a control, its parent, its geometry in the
// parent, and its caption (a labelled edit's label, a group box's title, a button's or
// a label's text). A labelled edit's label stands above it, 3 pixels apart, at its left.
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
    if (auto* edit = qobject_cast<const TLabeledEdit*>(control)) {
        const QLabel* label = edit->EditLabel();
        EXPECT_EQ(label->x(), edit->x()) << "the label is not at the edit's left";
        EXPECT_EQ(label->geometry().bottom() + 1 + 3, edit->y())
            << "the label does not stand 3 pixels above the edit";
    }
}
