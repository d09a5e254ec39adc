#pragma once
// The pictures the page shows, written into the folder beside forms.json. A picture that
// is one of the program's own resource pictures, pixel for pixel, is that file, copied
// byte for byte under its own name; any other is saved as "<name>.png". Write gives the
// file's name, as forms.json refers to it; it throws std::runtime_error when the file
// cannot be written.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <utility>
#include <vector>

class PictureFiles {
public:
    explicit PictureFiles(const QDir& folder);

    QString Write(const QPixmap& picture, const QString& name);

private:
    // The resource file that holds this picture, or an empty string.
    QString ResourceHolding(const QImage& picture);

    QDir folder_;
    std::vector<std::pair<QString, QImage>> resources_; // read when first needed
    bool resourcesRead_ = false;
};
