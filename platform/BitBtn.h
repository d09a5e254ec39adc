#pragma once
// A push button that may show a picture. The close kind shows the standard close
// picture and closes the dialog it stands on, ending its modal run.
// No bitmap button is a dialog's default button, so Enter in an edit presses nothing;
// Enter on the focused button presses it, as Space does.

#include <QPushButton>

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Custom, Close };

    explicit TBitBtn(QWidget* parent, Kind kind = Kind::Custom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
