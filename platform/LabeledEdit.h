#pragma once
// A one-line edit with its caption label 3 pixels above it. The label is the edit's
// buddy, so screen readers announce it and an access key in the caption focuses the edit.
// It keeps the whole of any text it is given, however long. A paste of a clipboard that
// holds no text leaves the edit as it was.

#include <QLineEdit>

class QLabel;

class TLabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    // The label is created beside the edit in the same parent.
    explicit TLabeledEdit(QWidget* parent);

    // The label, sized to its caption and placed above the edit.
    QLabel* EditLabel() const;
    void SetLabelCaption(const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitLabel() const;
    void PlaceLabel() const;

    QLabel* label_;
    mutable bool labelFitted_ = false;
};
