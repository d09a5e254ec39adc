/*
 * Reads a built form's widgets into JSON facts, and its tab order into a list of names.
 * ControlFacts walks the widget tree from the form down; FactsOf places each control relative to
 * the one it stands on, and AddShown adds what its type shows, handing images to PictureFiles. The
 * walk and the search for a parent both go by IsControl, so a parent named in the facts is itself
 * in the list. TabOrderFacts follows Qt's focus chain instead and needs the form visible, as
 * hidden widgets are passed over.
 */
#include "web/facts/ControlFacts.h"

#include "platform/Image.h"
#include "web/facts/PictureFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <stdexcept>

namespace {

// Qt names the parts it makes itself "qt_..." or not at all.
bool IsControl(const QWidget& widget) {
    // A window is no control, so a dialog that belongs to the form is left out.
    return !widget.isWindow() && !widget.objectName().isEmpty() &&
           !widget.objectName().startsWith(QStringLiteral("qt_"));
}

// Widgets whose children are their own parts (an edit's viewport, a tab bar's scroll
// buttons), never controls.
bool HoldsNoControls(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget) ||
           qobject_cast<const QTabBar*>(&widget);
}

// Goes by Qt's buddy link. The result is null for a widget that is no label, a label without a
// buddy, or a buddy that is no line edit.
const QLineEdit* EditLabelled(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr ? qobject_cast<const QLineEdit*>(label->buddy()) : nullptr;
}

// A tab sheet stands in its page control's stack of pages.
const QTabWidget* PageControlOf(const QWidget& widget) {
    const QWidget* stack = widget.parentWidget();
    if (qobject_cast<const QStackedWidget*>(stack) == nullptr)
        return nullptr;
    return qobject_cast<const QTabWidget*>(stack->parentWidget());
}

// The control the widget stands on, or the form.
const QWidget& ParentControl(const QWidget& form, const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    // The form is compared first because it may fail IsControl, and going past it would end at a
    // null parent. For a tab sheet the walk passes Qt's own stack and ends at the page control.
    while (parent != &form && !IsControl(*parent))
        parent = parent->parentWidget();
    return *parent;
}

QString AccessibleText(QWidget& widget, QAccessible::Text kind) {
    // Asks for what assistive tools are told, which for an edit without a name of its own can be
    // its label's text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible != nullptr ? accessible->text(kind) : QString();
}

QString LabelOf(const QWidget& form, const QLineEdit& edit) {
    // An edit holds no link to its label, so the labels are searched; the first with this edit as
    // buddy wins.
    for (const QLabel* label : form.findChildren<const QLabel*>()) {
        if (label->buddy() == &edit)
            return label->text();
    }
    return QString();
}

// What a control of each kind shows, beside its name and place.
void AddShown(QJsonObject& facts, const QWidget& form, QWidget& widget, PictureFiles& pictures) {
    // The order of the tests matters, as a cast to a base class succeeds too. TImage comes before
    // QLabel so that an image is not taken for a label, and QFrame comes last because QLabel and
    // QPlainTextEdit are frames as well.
    if (auto* image = qobject_cast<TImage*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("image");
        facts[QStringLiteral("src")] = pictures.Write(
            image->Picture(), form.objectName() + QLatin1Char('-') + image->objectName());
        facts[QStringLiteral("stretch")] = image->hasScaledContents();
        facts[QStringLiteral("accessibleName")] = AccessibleText(widget, QAccessible::Name);
        facts[QStringLiteral("accessibleDescription")] =
            AccessibleText(widget, QAccessible::Description);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("label");
        facts[QStringLiteral("caption")] = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("edit");
        facts[QStringLiteral("label")] = LabelOf(form, *edit);
        facts[QStringLiteral("text")] = edit->text();
        facts[QStringLiteral("accessibleName")] = AccessibleText(widget, QAccessible::Name);
        facts[QStringLiteral("readOnly")] = edit->isReadOnly();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("memo");
        // An empty memo gives one empty line, as splitting an empty text gives one empty string.
        facts[QStringLiteral("lines")] =
            QJsonArray::fromStringList(memo->toPlainText().split(u'\n'));
        facts[QStringLiteral("accessibleName")] = AccessibleText(widget, QAccessible::Name);
        facts[QStringLiteral("readOnly")] = memo->isReadOnly();
    } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("check");
        facts[QStringLiteral("caption")] = check->text();
        facts[QStringLiteral("checked")] = check->isChecked();
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("button");
        facts[QStringLiteral("caption")] = button->text();
        // Stays false until MarkClosingButtons has clicked the button.
        facts[QStringLiteral("closes")] = false;
        facts[QStringLiteral("default")] = button->isDefault();
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("group");
        facts[QStringLiteral("caption")] = group->title();
    } else if (qobject_cast<QTabWidget*>(&widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("tabs");
    } else if (const QTabWidget* pages = PageControlOf(widget)) {
        facts[QStringLiteral("kind")] = QStringLiteral("tab");
        facts[QStringLiteral("caption")] = pages->tabText(pages->indexOf(&widget));
    } else if (qobject_cast<QFrame*>(&widget)) {
        // A bevelled panel: a frame around its controls, as a group without a caption.
        facts[QStringLiteral("kind")] = QStringLiteral("group");
        facts[QStringLiteral("caption")] = QString();
    } else {
        // A named widget of another type stops the run, so a new sort of control cannot go missing
        // unnoticed.
        throw std::runtime_error(QStringLiteral("%1.%2 is a %3, which the page does not know")
                                     .arg(form.objectName(), widget.objectName(),
                                          QString::fromLatin1(widget.metaObject()->className()))
                                     .toStdString());
    }
}

QJsonObject FactsOf(const QWidget& form, QWidget& widget, PictureFiles& pictures) {
    const QWidget& parent = ParentControl(form, widget);
    // Measured across any unnamed container in between: a widget at 10,5 in a container at 20,30
    // on the form gets 30,35. mapTo needs an ancestor, which ParentControl gives.
    const QPoint place = widget.mapTo(&parent, QPoint());
    QJsonObject facts{
        {QStringLiteral("name"), widget.objectName()},
        {QStringLiteral("parent"), &parent == &form ? QString() : parent.objectName()},
        {QStringLiteral("x"), place.x()},
        {QStringLiteral("y"), place.y()},
        {QStringLiteral("width"), widget.width()},
        {QStringLiteral("height"), widget.height()},
    };
    AddShown(facts, form, widget, pictures);
    return facts;
}

void CollectControls(const QWidget& form, const QWidget& under, PictureFiles& pictures,
                     QJsonArray& controls) {
    for (QObject* child : under.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A label tied to an edit gets no entry, as its text goes out as the edit's label.
        if (widget == nullptr || widget->isWindow() || EditLabelled(*widget) != nullptr)
            continue;
        // Appended ahead of its children, so a parent precedes what it holds. A widget that is no
        // control is still entered below, since controls may lie inside it.
        if (IsControl(*widget))
            controls.append(FactsOf(form, *widget, pictures));
        if (!HoldsNoControls(*widget))
            CollectControls(form, *widget, pictures, controls);
    }
}

// The control the focus stands for: a page control takes it on its tab bar.
QString FocusedControl(const QWidget& widget) {
    if (qobject_cast<const QTabBar*>(&widget) != nullptr) {
        if (const auto* pages = qobject_cast<const QTabWidget*>(widget.parentWidget()))
            return pages->objectName();
    }
    return IsControl(widget) ? widget.objectName() : QString();
}

bool TakesTabFocus(const QWidget& widget) {
    // Controls on a tab page that is not in front are not visible and so are left out. A widget
    // with a focus proxy hands the focus on and is no stop itself.
    return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isEnabled() && widget.isVisible() &&
           widget.focusProxy() == nullptr;
}

} // namespace

QJsonArray ControlFacts(QWidget& form, PictureFiles& pictures) {
    QJsonArray controls;
    CollectControls(form, form, pictures, controls);
    return controls;
}

QJsonArray TabOrderFacts(QWidget& form) {
    QWidget* first = form.focusWidget();
    if (first == nullptr)
        first = &form;
    QStringList names;
    QWidget* widget = first;
    // The chain is a ring, so the end is tested after the step, the start being the end too. A
    // name met again keeps its first place.
    do {
        const QString name = FocusedControl(*widget);
        if (TakesTabFocus(*widget) && !name.isEmpty() && !names.contains(name))
            names << name;
        widget = widget->nextInFocusChain();
    } while (widget != first && widget != nullptr);
    return QJsonArray::fromStringList(names);
}
