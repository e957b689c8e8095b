// clang-format off
// libvips (through glib) must come before Qt, whose keyword macros clash with glib names.
#include <vips/vips8>

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/workdir.h"
#include "ui/images.h"
#include "ui/resample.h"
// clang-format on

namespace {

// Pixels in the one form both sides are compared in: what a pixmap gives back, premultiplied.
QImage comparable(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// libvips' own resize of the file to width x height with the kernel, in the program's pixel form.
QImage resizedByVips(const char* file, int width, int height, VipsKernel kernel) {
    vips::VImage image = vips::VImage::new_from_file(file);
    image = image
                .resize(static_cast<double>(width) / image.width(),
                        vips::VImage::option()
                            ->set("vscale", static_cast<double>(height) / image.height())
                            ->set("kernel", kernel))
                .cast(VIPS_FORMAT_UCHAR);
    EXPECT_EQ(image.width(), width);
    EXPECT_EQ(image.height(), height);
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> pixels(image.write_to_memory(&size), g_free);
    const QImage wrapped(static_cast<const uchar*>(pixels.get()), image.width(), image.height(),
                         image.width() * image.bands(),
                         image.bands() == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return comparable(QPixmap::fromImage(wrapped.copy()));
}

// Colour values (premultiplied ARGB bytes) in which two pictures of the same size differ.
int differingValues(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < a.width() * 4; ++x) differing += lineA[x] != lineB[x];
    }
    return differing;
}

struct Scaled {
    const char* name;
    const char* file;
    int width;
    int height;
    ui::Filter filter;
};

void PrintTo(const Scaled& scaled, std::ostream* os) { *os << scaled.name; }

VipsKernel kernelOf(ui::Filter filter) {
    return filter == ui::Filter::Lanczos3 ? VIPS_KERNEL_LANCZOS3 : VIPS_KERNEL_CUBIC;
}

ui::Filter otherFilter(ui::Filter filter) {
    return filter == ui::Filter::Lanczos3 ? ui::Filter::Bicubic : ui::Filter::Lanczos3;
}

// Reduced pictures (libvips enlarges with the same interpolation whatever the kernel): the one the
// filter names gives exactly the program's pixels, the other kernel gives other pixels.
class ScaledPicture : public testing::TestWithParam<Scaled> {};

TEST_P(ScaledPicture, IsLibvipsOwnResizeWithTheNamedKernel) {
    support::WorkDir dir;
    const Scaled& c = GetParam();
    const QImage shown = comparable(ui::loadScaled(c.file, c.width, c.height, c.filter));
    ASSERT_EQ(shown.size(), QSize(c.width, c.height));
    const QImage named = resizedByVips(c.file, c.width, c.height, kernelOf(c.filter));
    const QImage other = resizedByVips(c.file, c.width, c.height, kernelOf(otherFilter(c.filter)));
    ASSERT_EQ(named.size(), shown.size());
    ASSERT_EQ(other.size(), shown.size());
    EXPECT_EQ(differingValues(shown, named), 0);
    EXPECT_GT(differingValues(shown, other), 100) << "the other kernel gives other pixels";
}

INSTANTIATE_TEST_SUITE_P(
    ui, ScaledPicture,
    testing::Values(Scaled{"DashboardCatLanczos3", "images/cat.jpg", 300, 200, ui::Filter::Lanczos3},
                    Scaled{"CatBicubic", "images/cat.jpg", 300, 200, ui::Filter::Bicubic},
                    Scaled{"MenuLogoWithAlphaLanczos3", "images/menu_im.png", 200, 120, ui::Filter::Lanczos3},
                    Scaled{"MenuLogoWithAlphaBicubic", "images/menu_im.png", 200, 120, ui::Filter::Bicubic},
                    Scaled{"LoginPictureHalvedBicubic", "images/catlogin.jpg", 200, 300, ui::Filter::Bicubic},
                    Scaled{"UnevenScaleLanczos3", "images/kitten.jpg", 301, 199, ui::Filter::Lanczos3}),
    [](const testing::TestParamInfo<Scaled>& info) { return std::string(info.param.name); });

TEST(Images, AtItsOwnSizeAPictureIsShownAsItsFileHoldsIt) {
    support::WorkDir dir;
    EXPECT_EQ(comparable(ui::loadScaled("images/catlogin.jpg", 400, 600, ui::Filter::Bicubic)),
              comparable(QPixmap::fromImage(QImage("images/catlogin.jpg"))))
        << "the login picture is not resampled";
    EXPECT_EQ(comparable(ui::loadUnscaled("images/kestrova.png")),
              comparable(QPixmap::fromImage(QImage("images/kestrova.png"))));
}

TEST(Images, UnreadableFilesThrowTheReadersMessage) {
    support::WorkDir dir;
    dir.removeImage("cat.jpg");
    dir.removeImage("kestrova.png");
    try {
        ui::loadScaled("images/cat.jpg", 300, 200, ui::Filter::Lanczos3);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("cat.jpg"), std::string::npos) << failure.what();
    }
    try {
        ui::loadUnscaled("images/kestrova.png");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "couldn't open \"images/kestrova.png\"");
    }
}

// The resampling module is loaded only when a picture must be resampled; a file that is not there,
// or is not the module, fails with the loader's reason, which names the file.
TEST(Images, AResampleModuleThatCannotBeLoadedFailsWithTheLoadersReason) {
    support::WorkDir dir;
    const std::string notAModule = (dir.path() / "not_a_module.so").string();
    std::ofstream(notAModule) << "plain text";
    for (const std::string& file : {(dir.path() / "missing.so").string(), notAModule}) {
        try {
            ui::openResampleModule(file);
            ADD_FAILURE() << file << ": no exception";
        } catch (const std::runtime_error& failure) {
            const std::string message = failure.what();
            EXPECT_EQ(message.rfind("the image library could not be loaded: ", 0), 0u) << message;
            EXPECT_NE(message.find(file), std::string::npos) << message;
        }
    }
}

}  // namespace
