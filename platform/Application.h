#pragma once
// The application object: the title, the windows it creates and owns for the whole run,
// the message loop, and the message box through which the program shows every box.

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

class TApplication : public QObject {
    Q_OBJECT
public:
    // Needs a QApplication.
    TApplication();
    ~TApplication() override;

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // Creates a window of type Form, stores it in reference and keeps it until the
    // application ends, when reference is set back to nullptr. The first window created
    // becomes the main window; every later one is owned by it, so that the desktop keeps
    // it above the main window and gives it no task-bar entry of its own.
    template <typename Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>(MainForm());
        reference = form.get();
        Adopt(std::move(form), [&reference] { reference = nullptr; });
    }
    const std::vector<QWidget*>& Forms() const { return formsInOrder_; }
    QWidget* MainForm() const { return formsInOrder_.empty() ? nullptr : formsInOrder_.front(); }

    // Shows the main window maximized and processes messages until it is closed.
    void Run();

    // The one way the program shows a message box: the text, caption and icon given and one
    // OK button, modal, through the presenter in use (platform/MessageBox.h); returns when
    // it is closed. The box belongs to owner: by default the window in use, nullptr for
    // none. Needs no application object: before there is one, no window is in use.
    static void MessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon,
                           QWidget* owner = WindowInUse());

Q_SIGNALS:
    // The desktop's regional settings changed.
    void LocaleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The modal dialog that runs, else the active window, else the main window; nullptr
    // while no application object exists.
    static QWidget* WindowInUse();

    struct OwnedForm {
        std::unique_ptr<QWidget> form;
        std::function<void()> forgetReference;
    };
    void Adopt(std::unique_ptr<QWidget> form, std::function<void()> forgetReference);

    QString title_;
    std::vector<OwnedForm> forms_;
    std::vector<QWidget*> formsInOrder_;
};

// The one application object of the run (nullptr before start-up).
extern TApplication* Application;
