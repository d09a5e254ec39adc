#include "platform/MessageBox.h"

#include "platform/NoMinimiseOrMaximise.h"
#include "platform/OwnTitleBar.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// How wide a window must be for the title bar above it to show the caption whole, beside
// the window's icon and up to three buttons. The title bar is the window manager's (or on
// Wayland Qt's own), in a font the program cannot ask for: the desktop's title font in
// bold, a quarter wider, stands for it, and each button is taken as a square as high as
// the bar with its spacing.
int CaptionWidth(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 12;
    return metrics.horizontalAdvance(caption) * 5 / 4 + 4 * button + 16;
}

// A box sizes itself to its text and ignores a minimum width set on it; a spacer across
// its layout is the width it keeps.
void KeepCaptionWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowOnTheDesktop(const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, request.owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    KeepCaptionWhole(box);
    RefuseMinimiseAndMaximise(&box);
    box.setWindowModality(Qt::ApplicationModal);
    // After the modality, whose setting gives a message box its frame back.
    GiveOwnTitleBar(&box, TitleBarBoxes::Close);
    box.setTextFormat(Qt::PlainText);
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
}

MessageBoxPresenter& Presenter() {
    static MessageBoxPresenter presenter = ShowOnTheDesktop;
    return presenter;
}

} // namespace

void PresentMessageBox(const MessageBoxRequest& request) {
    // A copy: a box runs a nested event loop, in which the presenter may be replaced.
    const MessageBoxPresenter presenter = Presenter();
    presenter(request);
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    MessageBoxPresenter previous = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : ShowOnTheDesktop;
    return previous;
}
