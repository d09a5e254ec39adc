#include "platform/LabeledEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include <limits>

namespace {

constexpr int kLabelSpacing = 3;

} // namespace

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent)) {
    label_->setBuddy(this);
    // Qt's edit silently cuts its text at 32,767 characters: a bad text whose fault lies
    // beyond that would be read as the number before it, with no error.
    setMaxLength(std::numeric_limits<int>::max());
}

QLabel* TLabeledEdit::EditLabel() const {
    FitLabel();
    return label_;
}

void TLabeledEdit::SetLabelCaption(const QString& caption) {
    label_->setText(caption);
    labelFitted_ = false;
}

// Qt's edit replaces the selected text with the clipboard's text even when there is none,
// so the paste of an emptied clipboard would delete the selection.
void TLabeledEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool fromSelection =
            event->key() == Qt::Key_Insert &&
            event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
            clipboard->supportsSelection();
        if (clipboard->text(fromSelection ? QClipboard::Selection : QClipboard::Clipboard)
                .isEmpty()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::showEvent(QShowEvent* event) {
    FitLabel();
    QLineEdit::showEvent(event);
}

// Measuring a caption lays out its text, which loads the glyphs of every character it
// holds; it waits until the label is first shown or asked for.
void TLabeledEdit::FitLabel() const {
    if (labelFitted_)
        return;
    label_->adjustSize();
    labelFitted_ = true;
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel() const {
    label_->move(x(), y() - label_->height() - kLabelSpacing);
}
