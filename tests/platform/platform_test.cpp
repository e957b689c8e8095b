#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/language.h"
#include "platform/receipt_file.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A temporary directory standing in for TMPDIR, and a print command that records its arguments.
class Platform : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousTmp =
            std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
        setenv("TMPDIR", dir.path().toUtf8().constData(), 1);
        std::ofstream script(root() / "printer.sh");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
               << (root() / "args.tmp").string() << "\"\nmv \"" << (root() / "args.tmp").string() << "\" \""
               << log().string() << "\"\n";
        script.close();
        fs::permissions(root() / "printer.sh", fs::perms::owner_all);
    }
    void TearDown() override {
        if (previousTmp) {
            setenv("TMPDIR", previousTmp->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    fs::path root() const { return dir.path().toStdString(); }
    fs::path log() const { return root() / "args.log"; }
    // The detached command runs on its own; wait for its record.
    std::string recorded() const {
        for (int i = 0; i < 100 && !fs::exists(log()); ++i) QTest::qWait(50);
        return fs::exists(log()) ? contents(log()) : std::string();
    }

    QTemporaryDir dir;
    std::optional<std::string> previousTmp;
};

TEST_F(Platform, TemporaryTextIsANewFileWithTheTextUnchanged) {
    const std::string text = "Qty Item Amonut\n1 x Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65 4.5\nTotal: 4.50";
    std::set<fs::path> files;
    for (int i = 0; i < 3; ++i) {
        const fs::path file = platform::writeTemporaryText(text);
        EXPECT_EQ(file.parent_path(), root());
        const std::string name = file.filename().string();
        EXPECT_EQ(name.size(), std::string("receipt-XXXXXX.txt").size()) << name;
        EXPECT_TRUE(name.starts_with("receipt-") && name.ends_with(".txt")) << name;
        EXPECT_EQ(contents(file), text);
        files.insert(file);
    }
    EXPECT_EQ(files.size(), 3u) << "every call makes its own file";
}

TEST_F(Platform, TemporaryDirectoryFallsBackToTmp) {
    for (const char* value : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        if (value) {
            setenv("TMPDIR", value, 1);
        } else {
            unsetenv("TMPDIR");
        }
        EXPECT_EQ(platform::temporaryDirectory(), fs::path("/tmp"));
    }
}

TEST_F(Platform, UnwritableTemporaryDirectoryThrowsNamingTheFile) {
    for (const char* place : {"/proc", "/nonexistent-dir-for-receipts"}) {
        setenv("TMPDIR", place, 1);
        try {
            platform::writeTemporaryText("x");
            ADD_FAILURE() << "no failure in " << place;
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(place), std::string::npos) << failure.what();
        }
    }
}

TEST_F(Platform, PrintHandsThePathOverAsTheLastArgument) {
    EXPECT_EQ(platform::Printer().command(), "") << "the build setting: the program prints receipts itself";
    const platform::Printer printer("\"" + (root() / "printer.sh").string() + "\" -o \"media=A4 small\"");
    fs::create_directory(root() / "with space");
    const fs::path file = root() / "with space" / "receipt.txt";
    std::ofstream(file) << "x";
    const auto started = std::chrono::steady_clock::now();
    printer.print(file);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(recorded(), "-o\nmedia=A4 small\n" + file.string() + "\n");
}

TEST_F(Platform, PrintCommandThatCannotStartThrows) {
    std::ofstream(root() / "not-executable.sh") << "#!/bin/sh\n";
    for (const std::string& command : {std::string("/nonexistent/print-command"),
                                       (root() / "not-executable.sh").string(), std::string()}) {
        EXPECT_THROW(platform::Printer(command).print(root() / "receipt.txt"), std::runtime_error) << command;
    }
}

}  // namespace

// ---- POS_LANGUAGE ------------------------------------------------------------------------------------

namespace {

TEST(Language, readsEachCodeAndNothingElse) {
    for (const platform::Language language : platform::kLanguages)
        EXPECT_EQ(platform::languageOf(platform::code(language)), language) << platform::code(language);
    for (const char* other : {"", "EN", "de_DE", "deu", "x"})
        EXPECT_FALSE(platform::languageOf(other)) << other;
    EXPECT_TRUE(platform::rightToLeft(platform::Language::Arabic));
    EXPECT_TRUE(platform::rightToLeft(platform::Language::Hebrew));
    EXPECT_FALSE(platform::rightToLeft(platform::Language::German));
}

TEST(Language, unknownSettingIsEnglishSaidOnce) {
    qputenv("POS_LANGUAGE", "xx");
    std::ostringstream warnings;
    EXPECT_EQ(platform::languageFromEnvironment(warnings), platform::Language::English);
    EXPECT_EQ(platform::languageFromEnvironment(warnings), platform::Language::English);
    EXPECT_EQ(warnings.str(), "POS_LANGUAGE \"xx\" is not a language of this program: English is used\n");
    qputenv("POS_LANGUAGE", "he");
    EXPECT_EQ(platform::languageFromEnvironment(warnings), platform::Language::Hebrew);
    qunsetenv("POS_LANGUAGE");
    EXPECT_EQ(platform::languageFromEnvironment(warnings), platform::Language::English);
}

TEST(Language, translatesWhileItLives) {
    const char* context = "Login_System";
    {
        const platform::Translations german(platform::Language::German);
        ASSERT_TRUE(german.loaded());
        EXPECT_EQ(QCoreApplication::translate(context, "Password"), QStringLiteral("Passwort"));
        // The toolkit's own standard texts come in the language too.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(QCoreApplication::translate(context, "Password"), QStringLiteral("Password"));
    const platform::Translations english(platform::Language::English);
    EXPECT_EQ(QCoreApplication::translate(context, "Password"), QStringLiteral("Password"));
}

}  // namespace
