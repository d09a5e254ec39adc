#pragma once
// A multi-line edit with a vertical scroll bar always shown, in which Tab moves the focus
// on, as in every other field of a dialog.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);
};
