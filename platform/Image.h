#pragma once
// A picture control: shows its picture at the top-left corner, or stretched to its size.
// The picture is made (decoded, scaled) when the control is first shown or asked for it,
// not when the window is built, so that building every window at start-up decodes nothing.

#include <QColor>
#include <QLabel>
#include <QPixmap>

#include <functional>

class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    // The picture is taken from factory when first needed.
    void SetPicture(std::function<QPixmap()> factory);
    // Line art: only the picture's alpha counts, and it is shown in the text colour of the
    // control's palette (WindowText), again whenever the palette or the window's activation
    // changes. Lines drawn black for a light window thus show on a dark palette too, and stay
    // as drawn on a palette whose text is black.
    void SetLineArt(bool lineArt);
    // The picture as shown, made now if it has not been yet.
    QPixmap Picture();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MakePicture();
    QColor InkColor() const;
    void InkPicture();

    std::function<QPixmap()> factory_;
    bool lineArt_ = false;
    QPixmap lines_; // line art as made, before it is inked
    QColor ink_;    // the colour shown, invalid until inked
};
