#pragma once
// A push button that may show a picture. The close kind shows the standard close
// picture and closes the dialog it stands on, ending its modal run.

#include <QPushButton>

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Custom, Close };

    explicit TBitBtn(QWidget* parent, Kind kind = Kind::Custom);
};
