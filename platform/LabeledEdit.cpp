#include "platform/LabeledEdit.h"

#include <QLabel>

namespace {

constexpr int kLabelSpacing = 3;

} // namespace

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent)) {
    label_->setBuddy(this);
}

void TLabeledEdit::SetLabelCaption(const QString& caption) {
    label_->setText(caption);
    label_->adjustSize();
    PlaceLabel();
}

void TLabeledEdit::Place(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
    label_->move(x(), y() - label_->height() - kLabelSpacing);
}
