#include "ui/images.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <array>
#include <mutex>
#include <stdexcept>
#include <string>

#include "pos_config.h"
#include "ui/resample.h"

namespace ui {
namespace {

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

// The resampling module: the one installed beside the program (bin/../lib/kestrova_pos), or in a
// build tree the one built there. It is loaded the first time a picture is resampled and stays.
PosResample resampler() {
    static std::once_flag once;
    static PosResample entry = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        // Where neither is there, the loader's reason names the installed place.
        std::string file = POS_RESAMPLE_MODULE_IN_BUILD;
        if (QCoreApplication::instance()) {
            const QString installed =
                QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                QStringLiteral(POS_RESAMPLE_MODULE_FROM_PROGRAM));
            if (QFileInfo::exists(installed) || !QFileInfo::exists(QString::fromStdString(file)))
                file = installed.toStdString();
        }
        try {
            entry = openResampleModule(file);
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    });
    if (!entry) throw std::runtime_error(failure);
    return entry;
}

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
    const PosResample resample = resampler();
    QImage image(width, height, QImage::Format_RGBA8888);
    int bands = 0;
    std::array<char, 512> message{};
    if (!resample(path.toUtf8().constData(), width, height, filter == Filter::Lanczos3 ? 1 : 0, image.bits(),
                  &bands, message.data(), message.size()))
        throw std::runtime_error(message.data());
    if (bands == 4) return image;
    // Three bands a pixel, rows packed: the same bytes seen as RGB rows.
    const QImage rgb(image.constBits(), width, height, width * 3, QImage::Format_RGB888);
    return rgb.copy();
}

PosResample openResampleModule(const std::string& file) {
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) throw std::runtime_error(std::string("the image library could not be loaded: ") + dlerror());
    auto* entry = reinterpret_cast<PosResample>(dlsym(module, "pos_resample"));
    if (!entry) {
        const std::string reason = dlerror();
        dlclose(module);
        throw std::runtime_error("the image library could not be loaded: " + reason);
    }
    return entry;
}

QPixmap loadUnscaled(const QString& name) {
    const QString path = located(name);
    QPixmap pixmap;
    if (!pixmap.load(path)) throw std::runtime_error("couldn't open \"" + path.toStdString() + "\"");
    return pixmap;
}

}  // namespace ui
