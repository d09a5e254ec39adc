#include "web/facts/PictureFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Pictures compare by what they show: the same pixels whatever format they were decoded
// into, a transparent pixel whatever colour it carries.
QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

} // namespace

PictureFiles::PictureFiles(const QDir& folder) : folder_(folder) {}

QString PictureFiles::Write(const QPixmap& picture, const QString& name) {
    if (picture.isNull())
        Fail(QStringLiteral("the picture of %1 is empty").arg(name));
    const QString resource = ResourceHolding(Comparable(picture.toImage()));
    const QString file =
        resource.isEmpty() ? name + QStringLiteral(".png") : QFileInfo(resource).fileName();
    const QString path = folder_.filePath(file);
    QFile::remove(path);
    const bool written =
        resource.isEmpty() ? picture.save(path, "PNG") : QFile::copy(resource, path);
    if (!written)
        Fail(QStringLiteral("cannot write %1").arg(path));
    // A copied resource keeps the resource's read-only mode; the next export replaces it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    return file;
}

QString PictureFiles::ResourceHolding(const QImage& picture) {
    if (!resourcesRead_) {
        // Qt's own resources (its style's pictures) are not the program's.
        QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (!path.startsWith(QStringLiteral(":/qt-project.org")))
                resources_.emplace_back(path, Comparable(QImage(path)));
        }
        resourcesRead_ = true;
    }
    for (const auto& [path, image] : resources_) {
        if (image == picture)
            return path;
    }
    return QString();
}
