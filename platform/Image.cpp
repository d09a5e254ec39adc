#include "platform/Image.h"

#include <QEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(std::function<QPixmap()> factory) {
    factory_ = std::move(factory);
}

void TImage::SetLineArt(bool lineArt) {
    if (lineArt == lineArt_)
        return;
    lineArt_ = lineArt;
    if (factory_)
        return; // taken as the one or the other when it is made
    if (lineArt) {
        lines_ = pixmap();
        ink_ = QColor();
        InkPicture();
    } else {
        setPixmap(lines_);
        lines_ = QPixmap();
    }
}

QPixmap TImage::Picture() {
    MakePicture();
    return pixmap();
}

bool TImage::event(QEvent* event) {
    // The window passes its activation on to its controls; the palette may give an
    // inactive window another text colour.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        InkPicture();
    return QLabel::event(event);
}

void TImage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        InkPicture();
    QLabel::changeEvent(event);
}

void TImage::showEvent(QShowEvent* event) {
    // Not on polishing: showing the main window polishes every window it owns.
    MakePicture();
    QLabel::showEvent(event);
}

void TImage::MakePicture() {
    if (!factory_)
        return;
    QPixmap picture = factory_();
    factory_ = nullptr;
    if (lineArt_) {
        lines_ = std::move(picture);
        InkPicture();
    } else {
        setPixmap(picture);
    }
}

// The colour the label's text has in the same state. A disabled label greys its picture
// itself, as it does any picture, so the disabled colour is not taken here.
QColor TImage::InkColor() const {
    const bool active = isActiveWindow() || !isVisible(); // as QWidget::palette() decides
    return palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText);
}

void TImage::InkPicture() {
    if (!lineArt_ || lines_.isNull())
        return; // not made yet: inked when it is
    const QColor ink = InkColor();
    if (ink == ink_)
        return;
    QPixmap inked(lines_.size());
    inked.setDevicePixelRatio(lines_.devicePixelRatio());
    inked.fill(Qt::transparent);
    QPainter painter(&inked);
    painter.drawPixmap(0, 0, lines_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(inked.rect(), ink);
    painter.end();
    ink_ = ink;
    setPixmap(inked);
}
