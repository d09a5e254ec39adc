#include "platform/Image.h"

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(std::function<QPixmap()> factory) {
    factory_ = std::move(factory);
}

QPixmap TImage::Picture() {
    MakePicture();
    return pixmap();
}

void TImage::showEvent(QShowEvent* event) {
    // Not on polishing: showing the main window polishes every window it owns.
    MakePicture();
    QLabel::showEvent(event);
}

void TImage::MakePicture() {
    if (factory_) {
        setPixmap(factory_());
        factory_ = nullptr;
    }
}
