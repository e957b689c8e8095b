#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Made by the install_into_prefix test before these run.
const fs::path kPrefix = POS_INSTALL_PREFIX;
const fs::path kSourceImages = fs::path(POS_SOURCE_DIR) / "images";

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Install, PutsTheProgramsTheImagesTheDesktopEntryAndItsIconUnderThePrefixAndNothingElse) {
    std::vector<std::string> expected = {"bin/kestrova_pos",
                                         "bin/pos_print",
                                         "bin/pos_setup",
                                         "lib/kestrova_pos/libpos_resample.so",
                                         "share/applications/kestrova_pos.desktop",
                                         "share/icons/hicolor/256x256/apps/kestrova_pos.png"};
    for (const auto& image : fs::directory_iterator(kSourceImages))
        expected.push_back("share/kestrova_pos/images/" + image.path().filename().string());
    for (const char* language : {"de", "fr", "es", "ar", "he"})
        expected.push_back(std::string("share/kestrova_pos/translations/kestrova_") + language + ".qm");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesUnder(kPrefix), expected) << "no static library, header or test; one module";

    for (const char* program : {"bin/kestrova_pos", "bin/pos_print", "bin/pos_setup"})
        EXPECT_NE(fs::status(kPrefix / program).permissions() & fs::perms::others_exec, fs::perms::none)
            << program;
    for (const auto& image : fs::directory_iterator(kSourceImages))
        EXPECT_EQ(bytes(kPrefix / "share/kestrova_pos/images" / image.path().filename()), bytes(image.path()))
            << image.path().filename();
    const QImage icon(
        QString::fromStdString((kPrefix / "share/icons/hicolor/256x256/apps/kestrova_pos.png").string()));
    EXPECT_EQ(icon.size(), QSize(256, 256)) << "the size of its hicolor folder";
}

TEST(Install, DesktopEntryIsValidAndNamesTheInstalledProgramAndItsIcon) {
    const fs::path entry = kPrefix / "share/applications/kestrova_pos.desktop";
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(entry.string())});
    ASSERT_TRUE(validate.waitForStarted())
        << "desktop-file-validate (desktop-file-utils, see scripts/install.sh)";
    ASSERT_TRUE(validate.waitForFinished(60000));
    EXPECT_EQ(validate.exitCode(), 0);
    EXPECT_EQ(validate.readAll().toStdString(), "") << "no error, warning or hint";

    std::map<std::string, std::string> keys;
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Terminal"], "false");
    // A bare program name, found through PATH, keeps the installation movable.
    EXPECT_EQ(keys["Exec"], "kestrova_pos");
    EXPECT_EQ(keys["TryExec"], keys["Exec"]);
    EXPECT_TRUE(fs::is_regular_file(kPrefix / "bin" / keys["Exec"]));
    EXPECT_TRUE(fs::is_regular_file(kPrefix / "share/icons/hicolor/256x256/apps" / (keys["Icon"] + ".png")));
}

// The installation moved to another folder as a whole, and a shop's working directory beside it.
class InstalledProgram : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        fs::copy(kPrefix, prefix(), fs::copy_options::recursive);
        fs::create_directory(shop());
    }
    fs::path prefix() const { return fs::path(m_dir.path().toStdString()) / "moved"; }
    fs::path shop() const { return fs::path(m_dir.path().toStdString()) / "shop"; }

    // Qt's minimal platform writes each frame a window paints to outputNNNN.png in the working
    // directory: the first frame of the login window shows what it loaded.
    void start(QProcess& process, const char* program, const QStringList& args = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        env.insert(QStringLiteral("POS_ADMIN_PASSWORD"), QStringLiteral("installed admin pw"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(shop().string()));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QString::fromStdString((prefix() / "bin" / program).string()), args);
    }

  private:
    QTemporaryDir m_dir;
};

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

TEST_F(InstalledProgram, ShowsItsInstalledPicturesWhereTheWorkingDirectoryHasNoImagesFolder) {
    QProcess setup;
    start(setup, "pos_setup", {QStringLiteral("--demo")});
    ASSERT_TRUE(setup.waitForFinished(60000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
    const std::string database = bytes(shop() / "pos.db");

    QProcess program;
    start(program, "kestrova_pos");
    const QImage picture(
        QString::fromStdString((prefix() / "share/kestrova_pos/images/catlogin.jpg").string()));
    ASSERT_EQ(picture.size(), QSize(400, 600));
    const QString frame = QString::fromStdString((shop() / "output0000.png").string());
    // The frame may be caught half written: it is read again until it matches or time runs out.
    int difference = -1;
    for (int waited = 0; waited < 60000 && difference != 0; waited += 50) {
        if (program.waitForFinished(50)) break;
        const QImage shown(frame);
        if (shown.isNull()) continue;
        difference = shown.size() == QSize(1350, 700)
                         ? largestDifference(shown.copy(200, 90, 400, 600), picture)
                         : 255;
    }
    const bool ran = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(10000);
    ASSERT_TRUE(ran) << "it stopped: " << program.readAllStandardError().toStdString();
    EXPECT_LE(difference, 2) << "the login window shows the installed catlogin.jpg at (200, 90)";
    EXPECT_FALSE(fs::exists(shop() / "images"));
    EXPECT_EQ(bytes(shop() / "pos.db"), database) << "the working directory's pos.db is the one it has";
}

// The moved program's working directory holds a login picture of half the shown size, which the
// program resamples through the module installed beside it.
TEST_F(InstalledProgram, ResamplesAPictureThroughTheModuleInstalledBesideIt) {
    fs::create_directory(shop() / "images");
    const QImage full(QString::fromStdString((kSourceImages / "catlogin.jpg").string()));
    ASSERT_EQ(full.size(), QSize(400, 600));
    const QString halved = QString::fromStdString((shop() / "images/catlogin.jpg").string());
    ASSERT_TRUE(
        full.scaled(200, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(halved, "JPG", 95));

    QProcess program;
    start(program, "kestrova_pos");
    const QString frame = QString::fromStdString((shop() / "output0000.png").string());
    QImage shown;
    for (int waited = 0; waited < 60000 && shown.size() != QSize(1350, 700); waited += 50) {
        if (program.waitForFinished(50)) break;
        shown = QImage(frame);
    }
    std::ifstream maps("/proc/" + std::to_string(program.processId()) + "/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    const bool ran = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(10000);
    ASSERT_TRUE(ran) << "it stopped: " << program.readAllStandardError().toStdString();
    ASSERT_EQ(shown.size(), QSize(1350, 700));
    EXPECT_NE(mapped.find((prefix() / "lib/kestrova_pos/libpos_resample.so").string()), std::string::npos)
        << "the moved installation's own module";
    std::istringstream lines(mapped);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("libpos_resample.so") != std::string::npos) {
            EXPECT_NE(line.find(prefix().string()), std::string::npos) << "no other module: " << line;
        }
    }
    // Enlarged back to 400x600, the picture is near the one it was made from, nowhere the window's grey.
    const QImage picture = shown.copy(200, 90, 400, 600).convertToFormat(QImage::Format_RGB32);
    const QImage original = full.convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    for (int row = 0; row < 600; ++row)
        for (int column = 0; column < 400; ++column)
            difference += std::abs(qGray(picture.pixel(column, row)) - qGray(original.pixel(column, row)));
    EXPECT_LT(difference / (400 * 600), 8) << "mean grey difference";
}

TEST_F(InstalledProgram, AnImagesFolderWithoutThePictureFailsOnThatPictureAsBefore) {
    fs::create_directory(shop() / "images");
    QProcess program;
    start(program, "kestrova_pos");
    ASSERT_TRUE(program.waitForFinished(60000));
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 1) << err;
    EXPECT_NE(err.find("Start-up failed: "), std::string::npos) << err;
    EXPECT_NE(err.find("\"images/catlogin.jpg\""), std::string::npos) << err;
}

}  // namespace
