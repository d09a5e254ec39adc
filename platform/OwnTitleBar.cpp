#include "platform/OwnTitleBar.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QSize>
#include <QSizeGrip>
#include <QWindow>

#include <algorithm>

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The boxes' names as a screen reader announces them, in the user's language where Qt's
// own translations have them.
QString BoxName(const char* english) {
    return QCoreApplication::translate("QMdiSubWindow", english);
}

enum class Symbol { Close, Maximise, Restore };

// A box of the bar: its symbol in lines of the caption's colour, a shade behind it while
// the mouse is over it.
class Box : public QAbstractButton {
public:
    explicit Box(QWidget* bar) : QAbstractButton(bar) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    void SetSymbol(Symbol symbol) {
        symbol_ = symbol;
        setAccessibleName(BoxName(symbol == Symbol::Close      ? "Close"
                                  : symbol == Symbol::Maximise ? "Maximize"
                                                               : "Restore"));
        update();
    }

    QSize sizeHint() const override {
        const int side = std::max(22, fontMetrics().height() + 8);
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (underMouse())
            painter.fillRect(rect(), QColor(255, 255, 255, isDown() ? 110 : 60));
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal inset = height() * 0.3;
        const QRectF mark = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        switch (symbol_) {
        case Symbol::Close:
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.bottomLeft(), mark.topRight());
            break;
        case Symbol::Maximise:
            painter.drawRect(mark);
            break;
        case Symbol::Restore:
            painter.drawRect(mark.adjusted(0, 3, -3, 0));
            painter.drawPolyline(QPolygonF(
                {mark.topLeft() + QPointF(3, 3), mark.topLeft() + QPointF(3, 0), mark.topRight(),
                 mark.bottomRight() - QPointF(0, 3), mark.bottomRight() - QPointF(3, 3)}));
            break;
        }
    }

private:
    Symbol symbol_ = Symbol::Close;
};

class TitleBar : public QWidget {
public:
    TitleBar(QWidget* window, TitleBarBoxes boxes) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("TitleBar"));
        setFocusPolicy(Qt::NoFocus);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 2, 2, 2);
        row->setSpacing(2);
        caption_ = new QLabel(this);
        QFont bold = caption_->font();
        bold.setBold(true);
        caption_->setFont(bold);
        row->addWidget(caption_, 1);
        if (boxes == TitleBarBoxes::MaximiseAndClose) {
            maximise_ = new Box(this);
            connect(maximise_, &Box::clicked, this, &TitleBar::ToggleMaximised);
            row->addWidget(maximise_);
        }
        auto* close = new Box(this);
        close->SetSymbol(Symbol::Close);
        connect(close, &Box::clicked, window_, &QWidget::close);
        row->addWidget(close);
        Refresh();
    }

    // Follows the window's caption, width, state and activation.
    void Refresh() {
        caption_->setText(window_->windowTitle());
        setGeometry(0, 0, window_->width(), sizeHint().height());
        if (maximise_ != nullptr)
            maximise_->SetSymbol(window_->isMaximized() ? Symbol::Restore : Symbol::Maximise);
        // The caption and the boxes' symbols in the colour that goes with the bar's.
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText,
                         window_->palette().color(window_->isActiveWindow()
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        setPalette(colours);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(),
                         window_->palette().color(window_->isActiveWindow() ? QPalette::Highlight
                                                                            : QPalette::Mid));
    }

    // Moving is the compositor's: the program cannot place its windows on Wayland.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window_->windowHandle() != nullptr)
            window_->windowHandle()->startSystemMove();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && maximise_ != nullptr)
            ToggleMaximised();
    }

private:
    void ToggleMaximised() {
        if (window_->isMaximized())
            window_->showNormal();
        else
            window_->showMaximized();
    }

    QWidget* window_;
    QLabel* caption_ = nullptr;
    Box* maximise_ = nullptr;
};

// Makes room for the bar at the window's first showing, when its content is all there: a
// laid-out window (a message box) gets a wider top margin; a window whose controls sit at
// fixed places moves each of them down and grows by as much.
void MakeRoomBelow(QWidget* window, const TitleBar* bar) {
    const int height = bar->height();
    if (QLayout* layout = window->layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setTop(margins.top() + height);
        layout->setContentsMargins(margins);
        return;
    }
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != bar && !child->isWindow() && qobject_cast<QSizeGrip*>(child) == nullptr)
            child->move(child->pos() + QPoint(0, height));
    const QSize grown = window->size() + QSize(0, height);
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(grown);
    else
        window->resize(grown);
}

class TitleBarKeeper : public QObject {
public:
    TitleBarKeeper(QWidget* window, TitleBar* bar) : QObject(window), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!roomMade_) {
                roomMade_ = true;
                bar_->Refresh();
                MakeRoomBelow(window, bar_);
            } else if (closed_) {
                closed_ = false;
                TakeNormalSizeBack(window);
            }
            bar_->raise();
            [[fallthrough]];
        case QEvent::Resize:
            NoteNormalSize(window);
            [[fallthrough]];
        case QEvent::WindowTitleChange:
        case QEvent::WindowStateChange:
        case QEvent::ActivationChange:
            bar_->Refresh();
            break;
        default:
            break;
        }
        return false;
    }

public:
    // A window closed while maximised would open again maximised, in a new surface whose
    // compositor never knew its normal size: restoring could no longer shrink it. So it
    // opens again in its normal state, at the size it last had in that state. (Resizing it
    // while hidden does not hold: Qt gives it its platform window's size again. And its
    // hidings tell no closing: Qt 6.8 hides and shows a window it maximises.)
    void Closed(QWidget* window) {
        closed_ = true;
        if (window->isMaximized())
            window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    }

private:
    void TakeNormalSizeBack(QWidget* window) const {
        if (normalSize_.isValid() && !IsMaximisedOrFull(window) && window->size() != normalSize_)
            window->resize(normalSize_);
    }

    void NoteNormalSize(const QWidget* window) {
        if (roomMade_ && window->isVisible() && !IsMaximisedOrFull(window))
            normalSize_ = window->size();
    }

    static bool IsMaximisedOrFull(const QWidget* window) {
        return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    TitleBar* bar_;
    bool roomMade_ = false;
    bool closed_ = false; // hidden by the program since it last showed
    QSize normalSize_;    // while shown, neither maximised nor full screen
};

} // namespace

bool GiveOwnTitleBar(QWidget* window, TitleBarBoxes boxes) {
    if (!OnWayland())
        return false;
    // Qt drops the frameless hint beside any hint of a title bar.
    window->setWindowFlags(window->windowType() | Qt::FramelessWindowHint);
    auto* bar = new TitleBar(window, boxes);
    auto* keeper = new TitleBarKeeper(window, bar);
    window->installEventFilter(keeper);
    if (auto* dialog = qobject_cast<QDialog*>(window);
        dialog != nullptr && boxes == TitleBarBoxes::MaximiseAndClose) {
        // No edges to drag: the grip in the corner resizes.
        dialog->setSizeGripEnabled(true);
        QObject::connect(dialog, &QDialog::finished, keeper,
                         [keeper, dialog] { keeper->Closed(dialog); });
    }
    return true;
}
