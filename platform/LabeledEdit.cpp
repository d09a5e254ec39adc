#include "platform/LabeledEdit.h"

#include <QLabel>

namespace {

constexpr int kLabelSpacing = 3;

} // namespace

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent)) {
    label_->setBuddy(this);
}

QLabel* TLabeledEdit::EditLabel() const {
    FitLabel();
    return label_;
}

void TLabeledEdit::SetLabelCaption(const QString& caption) {
    label_->setText(caption);
    labelFitted_ = false;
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
