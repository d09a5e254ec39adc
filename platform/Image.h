#pragma once
// A picture control: shows its picture at the top-left corner, or stretched to its size.
// The picture is made (decoded, scaled) when the control is first shown or asked for it,
// not when the window is built, so that building every window at start-up decodes nothing.

#include <QLabel>
#include <QPixmap>

#include <functional>

class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    // The picture is taken from factory when first needed.
    void SetPicture(std::function<QPixmap()> factory);
    // The picture, made now if it has not been yet.
    QPixmap Picture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakePicture();

    std::function<QPixmap()> factory_;
};
