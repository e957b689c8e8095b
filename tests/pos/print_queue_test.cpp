// Print through a real CUPS queue: the receipt reaches the default destination with the build's own
// print command. scripts/test.sh starts a private CUPS server whose default queue writes PDF files;
// CUPS_SERVER names its socket and POS_TEST_PDF_DIR the folder the PDF files land in.

#include <QProcess>
#include <QRandomGenerator>
#include <chrono>
#include <cstdlib>

#include "cashier.h"

namespace {

using cashier::Cashier;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The text pdftotext reads from a PDF file; empty while the file is not a whole PDF yet.
QString pdfText(const fs::path& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QString::fromStdString(file.string()), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class PrintQueue : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        seams.printer = platform::Printer();  // the build setting, "lp" by default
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

    // The text of the first PDF file in the queue's folder that holds `marker`, once one does.
    QString printedWith(const QString& marker) const {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(pdfFolder))
                if (entry.path().extension() == ".pdf")
                    if (const QString text = pdfText(entry.path()); text.contains(marker)) return text;
            QTest::qWait(250);
        }
        return {};
    }

    const std::string pdfFolder = environment("POS_TEST_PDF_DIR");
};

TEST_F(PrintQueue, PrintedReceiptReachesTheDefaultDestination) {
    // A name no earlier run printed, since the queue's folder outlives a single test run.
    const QString marker = QString::number(QRandomGenerator::global()->generate64(), 36).toUpper();
    const QString name = QString::fromUtf8("Thé vert ") + marker;
    addCategory("C1", "Drinks");
    addProduct(name.toStdString(), "C1", "'2.50'", "'10'");
    open();
    pressCategory("Drinks");
    pressProduct(name + "\n2.50");
    support::click(button("btnPrint"));
    ASSERT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    ASSERT_EQ(receiptFiles().size(), 1u);

    const QString printed = printedWith(marker);
    ASSERT_FALSE(printed.isEmpty()) << "no PDF with " << marker.toStdString() << " in " << pdfFolder;
    QStringList printedLines = printed.split(QLatin1Char('\n'));
    for (QString& line : printedLines) line = line.trimmed();
    const QStringList lines =
        QString::fromStdString(cashier::contents(receiptFiles()[0])).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"Qty Item Amonut", "1 x " + name + " 2.5", "Sub-Total: 2.50", "Tax: 0.25",
                                  "Total: 2.75"}));
    for (const QString& line : lines)
        EXPECT_TRUE(printedLines.contains(line)) << line.toStdString() << " is not in\n"
                                                 << printed.toStdString();
}

}  // namespace
