// Print through a real CUPS queue: with no POS_PRINTER the receipt goes to CUPS' default destination
// as a PDF page the size of the receipt. scripts/test.sh starts a private CUPS server whose default
// queue writes PDF files; CUPS_SERVER names its socket and POS_TEST_PDF_DIR the folder they land in.
// The page is rasterised and read back by OCR, in each script.

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>

#include "cashier.h"
#include "print/printer_double.h"
#include "receipt/job.h"

namespace {

using cashier::Cashier;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintQueue : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        seams.printer = platform::Printer();  // the build setting: none, so the program prints
        const std::string server = environment("CUPS_SERVER");
        std::string missing;
        if (server.empty() || pdfFolder.empty())
            missing = "CUPS_SERVER and POS_TEST_PDF_DIR are not both set";
        else if (server.starts_with('/') && !fs::exists(server))
            missing = "no CUPS server listens on " + server;
        if (missing.empty()) return;
        if (environment("POS_TEST_REQUIRE_CUPS") == "1")
            FAIL() << "the test print server is missing: " << missing;
        GTEST_SKIP() << "no test print server (" << missing << "); scripts/test.sh starts one";
    }
    void TearDown() override {
        print::waitForJobs();
        Cashier::TearDown();
    }

    // The first PDF file in the queue's folder whose text holds `marker`, once one does.
    fs::path printedWith(const QString& marker) const {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(pdfFolder))
                if (entry.path().extension() == ".pdf" &&
                    run(QStringLiteral("pdftotext"),
                        {QString::fromStdString(entry.path().string()), QStringLiteral("-")})
                        .contains(marker))
                    return entry.path();
            QTest::qWait(250);
        }
        return {};
    }

    const std::string pdfFolder = environment("POS_TEST_PDF_DIR");
};

TEST_F(PrintQueue, TheReceiptReachesTheDefaultDestinationOnAReceiptSizedPageInEveryScript) {
    // A code no earlier run printed, since the queue's folder outlives a single test run.
    const QString marker = QString::number(QRandomGenerator::global()->generate64() % 1000000, 10);
    seams.printing = print::Setting();  // the default: CUPS' default destination
    open();
    // Loose items: the product panel would not show so many long names. Names in other scripts are
    // pasted, as the key helper types ASCII only.
    looseItem("M" + marker, QStringLiteral("2"), QString());
    for (const printer::ScriptName& sample : printer::kScriptNames) {
        field("txtlooseitem")->setText(QString::fromUtf8(sample.name));
        field("txtlooseitemprice")->setText(QStringLiteral("3"));
        support::click(button("btninsert"));
    }
    ASSERT_EQ(cart().size(), std::size(printer::kScriptNames) + 1);
    support::click(button("btnPrint"));
    ASSERT_EQ(receiptFiles().size(), 1u);

    const fs::path pdf = printedWith(marker);
    ASSERT_FALSE(pdf.empty()) << "no PDF with " << marker.toStdString() << " in " << pdfFolder;
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();

    // 80 mm wide (226.8 pt) and as long as the receipt, upright or turned on the page.
    const QString info = run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    const bool turned = QRegularExpression(QStringLiteral("Page rot: +(90|270)")).match(info).hasMatch();
    const double width = size.captured(turned ? 2 : 1).toDouble();
    const double length = size.captured(turned ? 1 : 2).toDouble();
    EXPECT_NEAR(width, 226.8, 2.0) << info.toStdString();
    EXPECT_GT(length, 100.0);
    EXPECT_LT(length, 500.0) << "the receipt's length, not a sheet's";

    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), QString::fromStdString(pdf.string()), prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const QString english = printer::ocr(page, QStringLiteral("eng"));
    for (const QString& expected :
         {QStringLiteral("Kestrova Corner Shop"), QStringLiteral("M") + marker, QStringLiteral("Total: 23")})
        EXPECT_TRUE(english.contains(expected)) << expected.toStdString() << " is not in\n"
                                                << english.toStdString();
    for (const printer::ScriptName& sample : printer::kScriptNames) {
        const QString text = printer::ocr(page, QString::fromLatin1(sample.language));
        EXPECT_TRUE(text.contains(QString::fromUtf8(sample.read)))
            << sample.script << ": " << sample.read << " is not in\n"
            << text.toStdString();
    }
}

}  // namespace
