#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace ui {

enum class Filter { Lanczos3, Bicubic };

// Both readers take the screens' names "images/<file>". When the working directory has no images/
// folder at all, the installed program reads its own copy under <prefix>/share/kestrova_pos/images.

// Reads an image file and scales it to exactly width x height with the given filter (libvips, in the
// resampling module loaded the first time a picture is not already at the asked size).
// Throws std::runtime_error carrying the image reader's message when the file cannot be read.
QPixmap loadScaled(const QString& name, int width, int height, Filter filter);

// The same read into an image, which any thread may make (a QPixmap is made on the GUI thread only).
QImage readScaled(const QString& name, int width, int height, Filter filter);

// Reads an image at its own size with Qt's own reader; throws std::runtime_error on failure.
QPixmap loadUnscaled(const QString& name);

}  // namespace ui
