/*
 * Wraps a factory in an icon engine that runs it at the first request needing the icon and
 * forwards requests to what it made. DeferredIcon puts the factory into a shared source, and the
 * engine and its clones hold pointers to that one source. One successful run therefore serves
 * every copy of the icon.
 */
#include "platform/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace {

// The factory and, once run, its icon; shared by every copy of the engine.
struct DeferredSource {
    std::function<QIcon()> factory;
    QIcon icon;
    bool made = false;

    const QIcon& Icon() {
        if (!made) {
            // The flag is set only after the factory returns, so a factory that throws is run
            // again at the next request.
            icon = factory();
            made = true;
            // Releases whatever the factory captured, since it is not called again.
            factory = nullptr;
        }
        return icon;
    }
};

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<DeferredSource> source)
        : source_(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // Known without making the pictures: the factory promises an icon.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(source_); }

private:
    const QIcon& Icon() { return source_->Icon(); }

    std::shared_ptr<DeferredSource> source_;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> factory) {
    auto source = std::make_shared<DeferredSource>();
    source->factory = std::move(factory);
    // QIcon takes ownership of the engine, so nothing here deletes it.
    return QIcon(new DeferredIconEngine(std::move(source)));
}
