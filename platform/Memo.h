#pragma once
// A multi-line edit with a vertical scroll bar always shown, in which Tab moves the focus
// on, as in every other field of a dialog. It takes plain text only, and a paste, drop or
// middle click of a clipboard that holds no text leaves it as it was.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
