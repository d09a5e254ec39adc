#pragma once
// An icon whose pictures are made when first needed: the first request for a size, a
// pixmap or a paint runs the factory once and every request is then answered by the icon
// it gave. Creating windows at start-up thus costs no image decoding and no icon-theme
// lookup; a window pays for its pictures when it is first shown. Copies share the result.
// The factory must give a non-null icon.

#include <QIcon>

#include <functional>

QIcon DeferredIcon(std::function<QIcon()> factory);
