// clang-format off
// libvips (through glib) must come before Qt, whose keyword macros clash with glib names.
#include <vips/vips8>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "pos_config.h"
#include "ui/images.h"
// clang-format on

namespace ui {
namespace {

void ensureVips() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The program reads only JPEG and PNG files, which libvips decodes itself. Its optional
        // format modules (ImageMagick, PDF, HEIF, ...) are found through VIPSHOME; pointing it at
        // a path that can hold no modules skips loading them, which halves the start-up time.
        if (!qEnvironmentVariableIsSet("VIPSHOME")) qputenv("VIPSHOME", "/dev/null");
        if (VIPS_INIT("pos") != 0) throw std::runtime_error("the image library could not be initialised");
        // The screen images are small: one worker thread is quicker than starting a pool.
        vips_concurrency_set(1);
    });
}

// Screens name their pictures "images/<file>" in the working directory. An installed program
// started where there is no images/ folder at all reads them from the folder installed with it; a
// folder that lacks one picture still fails on that picture.
QString located(const QString& path) {
    const QString folder = QStringLiteral("images/");
    if (!path.startsWith(folder) || QFileInfo::exists(QStringLiteral("images")) ||
        !QCoreApplication::instance())
        return path;
    const QDir installed(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                         QString::fromUtf8(config::imagesFromProgram)));
    return installed.exists() ? installed.filePath(path.mid(folder.size())) : path;
}

// Brings a scaled image to exactly the requested size: resizing rounds, so at most a pixel is
// cropped or repeated at the edge.
vips::VImage exactSize(vips::VImage image, int width, int height) {
    if (image.width() > width || image.height() > height)
        image = image.crop(0, 0, std::min(width, image.width()), std::min(height, image.height()));
    if (image.width() < width || image.height() < height)
        image = image.embed(0, 0, width, height, vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
    return image;
}

// Pixels that libvips wrote into memory of its own, given back to it with g_free.
struct GFree {
    void operator()(void* memory) const { g_free(memory); }
};
using VipsMemory = std::unique_ptr<void, GFree>;

}  // namespace

QPixmap loadScaled(const QString& name, int width, int height, Filter filter) {
    return QPixmap::fromImage(readScaled(name, width, height, filter));
}

QImage readScaled(const QString& name, int width, int height, Filter filter) {
    const QString path = located(name);
    // A picture already at the asked size needs no filter: Qt's own reader is enough, and the
    // login window then shows without waiting for libvips to start.
    QImageReader reader(path);
    if (reader.size() == QSize(width, height)) {
        QImage image = reader.read();
        if (!image.isNull() && image.size() == QSize(width, height)) return image;
    }
    ensureVips();
    try {
        vips::VImage image = vips::VImage::new_from_file(
            path.toUtf8().constData(), vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL));
        image = image.colourspace(VIPS_INTERPRETATION_sRGB);
        if (image.bands() == 2 || image.bands() > 4)
            image = image.extract_band(0, vips::VImage::option()->set("n", 3));
        const double hscale = static_cast<double>(width) / image.width();
        const double vscale = static_cast<double>(height) / image.height();
        const VipsKernel kernel = filter == Filter::Lanczos3 ? VIPS_KERNEL_LANCZOS3 : VIPS_KERNEL_CUBIC;
        image = image.resize(hscale, vips::VImage::option()->set("vscale", vscale)->set("kernel", kernel));
        image = exactSize(image, width, height).cast(VIPS_FORMAT_UCHAR);
        const int bands = image.bands();
        std::size_t size = 0;
        const VipsMemory pixels(image.write_to_memory(&size));
        const QImage::Format format = bands == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
        const QImage wrapped(static_cast<const uchar*>(pixels.get()), width, height, width * bands, format);
        return wrapped.copy();
    } catch (const vips::VError& failure) {
        throw std::runtime_error(failure.what());
    }
}

QPixmap loadUnscaled(const QString& name) {
    const QString path = located(name);
    QPixmap pixmap;
    if (!pixmap.load(path)) throw std::runtime_error("couldn't open \"" + path.toStdString() + "\"");
    return pixmap;
}

}  // namespace ui
