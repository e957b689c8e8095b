// The resampling module (see resample.h): libvips, loaded into the program only when a picture must
// be resampled. Nothing but pos_resample is exported.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <vips/vips8>

#include "ui/resample.h"

namespace {

void ensureVips() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The program reads only JPEG and PNG files, which libvips decodes itself. Its optional
        // format modules (ImageMagick, PDF, HEIF, ...) are found through VIPSHOME; pointing it at
        // a path that can hold no modules skips loading them, which halves its start.
        setenv("VIPSHOME", "/dev/null", 0);
        if (VIPS_INIT("pos") != 0) throw std::runtime_error("the image library could not be initialised");
        // The screen images are small: one worker thread is quicker than starting a pool.
        vips_concurrency_set(1);
    });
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

void resample(const char* path, int width, int height, bool lanczos3, unsigned char* pixels, int* bands) {
    ensureVips();
    vips::VImage image =
        vips::VImage::new_from_file(path, vips::VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL));
    image = image.colourspace(VIPS_INTERPRETATION_sRGB);
    if (image.bands() == 2 || image.bands() > 4)
        image = image.extract_band(0, vips::VImage::option()->set("n", 3));
    const double hscale = static_cast<double>(width) / image.width();
    const double vscale = static_cast<double>(height) / image.height();
    const VipsKernel kernel = lanczos3 ? VIPS_KERNEL_LANCZOS3 : VIPS_KERNEL_CUBIC;
    image = image.resize(hscale, vips::VImage::option()->set("vscale", vscale)->set("kernel", kernel));
    image = exactSize(image, width, height).cast(VIPS_FORMAT_UCHAR);
    std::size_t size = 0;
    const VipsMemory written(image.write_to_memory(&size));
    if (image.bands() < 3 || image.bands() > 4 ||
        size != static_cast<std::size_t>(width) * height * image.bands())
        throw std::runtime_error("the image library gave a picture of another size");
    std::memcpy(pixels, written.get(), size);
    *bands = image.bands();
}

void report(const char* text, char* message, std::size_t messageSize) {
    if (messageSize == 0) return;
    const std::size_t length = std::min(std::strlen(text), messageSize - 1);
    std::memcpy(message, text, length);
    message[length] = '\0';
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool pos_resample(const char* path, int width, int height,
                                                                    int lanczos3, unsigned char* pixels,
                                                                    int* bands, char* message,
                                                                    std::size_t messageSize) {
    try {
        resample(path, width, height, lanczos3 != 0, pixels, bands);
        return true;
    } catch (const std::exception& failure) {
        report(failure.what(), message, messageSize);
        return false;
    }
}

// The entry point has the type the program calls it through.
static_assert(std::is_same_v<decltype(&pos_resample), PosResample>);
