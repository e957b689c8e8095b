// The set-up tool pos_print, run as a process as a shop would run it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fstream>

#include "print/printer_double.h"

namespace {

struct Exit {
    int status;
    QString err;
};

class PosPrint : public testing::Test {
  protected:
    // Runs the tool in an empty working directory with POS_PRINTER set to `setting`, speaking `language`
    // (POS_LANGUAGE; unset when empty).
    Exit run(const std::string& setting, const QStringList& arguments, const QString& language = {}) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("POS_PRINTER"), QString::fromStdString(setting));
        environment.remove(QStringLiteral("POS_DATABASE"));
        environment.remove(QStringLiteral("POS_LANGUAGE"));
        if (!language.isEmpty()) environment.insert(QStringLiteral("POS_LANGUAGE"), language);
        tool.setProcessEnvironment(environment);
        tool.setWorkingDirectory(dir.path());
        tool.start(QStringLiteral(POS_PRINT_TOOL), arguments);
        if (!tool.waitForFinished(60000)) return {-1, QStringLiteral("did not finish")};
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
    }

    QTemporaryDir dir;
    printer::NetworkPrinter network;
};

TEST_F(PosPrint, TestPrintsEveryScriptMarksTheWidthAndOpensTheDrawer) {
    const Exit done = run(network.setting("drawer=2"), {QStringLiteral("--test")});
    ASSERT_EQ(done.status, 0) << done.err.toStdString();
    const auto jobs = network.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    const printer::Paper paper = printer::read(jobs[0]);
    EXPECT_EQ(paper.error, "");
    EXPECT_EQ(printer::read(jobs[1]).pulses, (std::vector<std::pair<int, int>>{{0, 25}}));
    // The ruler: a row black from edge to edge.
    bool ruled = false;
    for (int y = 0; y < std::min(paper.image.height(), 60) && !ruled; ++y) {
        int black = 0;
        for (int x = 0; x < paper.image.width(); ++x) black += paper.image.pixelColor(x, y) == Qt::black;
        ruled = black == paper.image.width();
    }
    EXPECT_TRUE(ruled);
    const QString english = printer::ocr(paper.image, QStringLiteral("eng"));
    for (const char* expected : {"Test receipt for printer 127.0.0.1", "576 dots", "Total: 55.00"})
        EXPECT_TRUE(english.contains(QLatin1String(expected))) << expected << " is not in\n"
                                                               << english.toStdString();
    for (const char* language : {"jpn", "kor", "tha"})
        EXPECT_GT(printer::ocr(paper.image, QString::fromLatin1(language)).size(), 40) << language;
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pos.db")))) << "no database is made";
}

TEST_F(PosPrint, PrintsAReceiptFile) {
    std::ofstream(dir.filePath(QStringLiteral("receipt.txt")).toStdString())
        << "1 x Green Tea 2.5\nTotal: 2.50";
    const Exit done = run(network.setting("width=58"), {dir.filePath(QStringLiteral("receipt.txt"))});
    ASSERT_EQ(done.status, 0) << done.err.toStdString();
    const auto jobs = network.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const printer::Paper paper = printer::read(jobs[0]);
    EXPECT_EQ(paper.image.width(), 384);
    const QString text = printer::ocr(paper.image, QStringLiteral("eng"));
    EXPECT_TRUE(text.contains(QLatin1String("Green Tea"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Total: 2.50"))) << text.toStdString();
}

TEST_F(PosPrint, FailsWithTheReason) {
    const std::string port = std::to_string(printer::refusedPort());
    const struct {
        std::string setting;
        QStringList arguments;
        int status;
        std::string err;
    } cases[] = {
        {"escpos://127.0.0.1:" + port,
         {QStringLiteral("--test")},
         1,
         "pos_print: cannot connect to printer 127.0.0.1:" + port + ": Connection refused\n"},
        {"escpos://127.0.0.1:" + port,
         {QStringLiteral("--drawer")},
         1,
         "pos_print: POS_PRINTER names no drawer (drawer=2 or drawer=5)\n"},
        {"usb",
         {QStringLiteral("--test")},
         1,
         "pos_print: POS_PRINTER \"usb\" cannot be read: it does not start with cups, cups:, escpos:// or "
         "escpos:\n"},
        {network.setting(),
         {QStringLiteral("missing.txt")},
         1,
         "pos_print: cannot read missing.txt: No such file or directory\n"},
        {network.setting(), {QStringLiteral("--colour")}, 2, "usage: pos_print [FILE]\n"},
    };
    for (const auto& c : cases) {
        const Exit done = run(c.setting, c.arguments);
        EXPECT_EQ(done.status, c.status) << c.setting;
        EXPECT_TRUE(done.err.toStdString().find(c.err) != std::string::npos) << done.err.toStdString();
    }
    EXPECT_TRUE(network.jobs().empty());
}

// In German the test page's own lines and the tool's messages are German; the exit codes stay.
TEST_F(PosPrint, SpeaksTheLanguageOnPaperAndInItsMessages) {
    const Exit done = run(network.setting(), {QStringLiteral("--test")}, QStringLiteral("de"));
    ASSERT_EQ(done.status, 0) << done.err.toStdString();
    const auto jobs = network.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const QString german = printer::ocr(printer::read(jobs[0]).image, QStringLiteral("deu"));
    for (const char* expected : {"Testbeleg für printer 127.0.0.1", "576 Punkte je Zeile", "Summe: 55.00"})
        EXPECT_TRUE(german.contains(QString::fromUtf8(expected))) << expected << " is not in\n"
                                                                  << german.toStdString();
    const Exit noDrawer = run(network.setting(), {QStringLiteral("--drawer")}, QStringLiteral("de"));
    EXPECT_EQ(noDrawer.status, 1);
    EXPECT_TRUE(noDrawer.err.contains(
        QString::fromUtf8("pos_print: POS_PRINTER nennt keine Kassenlade (drawer=2 oder drawer=5)\n")))
        << noDrawer.err.toStdString();
}

}  // namespace
