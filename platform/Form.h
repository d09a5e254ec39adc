#pragma once
// The base of the calculator dialogs and the About box: a QDialog with the program's
// font, centred on the desktop, frame and all, whenever it is opened. Closing only hides it.

#include <QDialog>
#include <QMargins>

#include <optional>

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Shows the form modally; returns when it is closed.
    int ShowModal() { return exec(); }

    // Closing (or hiding) ends an opening; see showEvent.
    void setVisible(bool visible) override;

    // A fixed frame with a close box and no minimise or maximise box, around a client
    // area of the given size.
    void SetDialogBorder(int clientWidth, int clientHeight);
    // An ordinary sizeable frame around a client area of the given size.
    void SetSizeableBorder(int clientWidth, int clientHeight);

Q_SIGNALS:
    // Emitted each time the form is opened (not when the window system merely shows it
    // again), before it appears: the hook of a window that refreshes its edits on opening.
    void Shown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnScreen();

    // The window manager's frame around this form, once it has told it.
    std::optional<QMargins> frame_;
    // Shown by the program and not closed since.
    bool open_ = false;
};
