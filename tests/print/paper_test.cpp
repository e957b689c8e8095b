// The printout in the program's language: every line the receipts and the X and Z reports make of
// their own printed translated, figures and names kept; the right-to-left columns on both printer
// kinds; a German and an Arabic receipt read back from the printer's paper by OCR.

#include "receipt/paper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "cashup/journal_figures.h"
#include "cashup/summary.h"
#include "journal/journal.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "receipt/layout.h"
#include "receipt/numbered.h"
#include "ui/language.h"

namespace {

using platform::Language;

const journal::TaxByRate kTaxes =
    journal::TaxByRate::ofLines({{"12.0", "5.0", "0.6"}, {"4.9", "5", "0.25"}, {"3.0", "0", "0.0"}});

journal::Record sale() {
    journal::Record record;
    record.till = "Till 1";
    record.seq = 7;
    record.hash = "0a1b2c3d4e5f";
    record.total = "20.75";
    record.taxByRate = kTaxes.text();
    return record;
}

std::vector<print::Line> receiptLines(bool copy) {
    return print::numberedReceipt(sale(), {print::itemLine("Cola", "12.0"), print::itemLine("Tea", "4.9")},
                                  copy);
}

// The lines of a Z report, its copy and an empty X report, with the journal's figures.
std::vector<std::string> reportLines() {
    cashup::Summary summary;
    summary.add(1, "2026-12-24 09:00:00", "Cash", "12.00");
    summary.add(2, "2026-12-24 09:10:00", "Visa Card", "5.00");
    summary.add(3, "2026-12-24 09:20:00", cashup::kNoSale, "0.00");
    summary.add(4, "2026-12-24 09:30:00", "Cash", "twelve");
    summary.add(5, "2026-12-24 09:40:00", "Master Card", "3.00");
    const cashup::Count count{cashup::Cents(5000), cashup::Cents(6300)};
    std::vector<std::string> lines;
    for (const auto kind : {cashup::ReportHeading::Kind::Z, cashup::ReportHeading::Kind::ZCopy})
        for (const std::string& line :
             cashup::reportLines({kind, 3, "2026-12-24 18:00:00", "boss"}, "Till 1", summary, count))
            lines.push_back(line);
    for (const std::string& line : cashup::reportLines({}, "Till 1", {}, {})) lines.push_back(line);
    cashup::JournalFigures figures{kTaxes, 1, 9, cashup::Cents(2075), cashup::Cents(-300)};
    for (const std::string& line : cashup::journalLines(figures)) lines.push_back(line);
    lines.push_back(cashup::unreadableLine(2));
    return lines;
}

// Every text line a receipt or a report makes of its own is one of the printout's known lines: in
// German each reads otherwise than in English; in English each prints exactly as made.
TEST(Paper, EveryOwnLineOfTheReceiptsAndReportsIsTranslated) {
    std::vector<std::string> lines = reportLines();
    for (const print::Line& line : receiptLines(true))
        if (!line.item && !line.barcode && line.text != "0a1b2c3d") lines.push_back(line.text);
    for (const std::string& line : lines) EXPECT_EQ(print::onPaper(line), QString::fromStdString(line));

    const ui::ProgramLanguage german(Language::German);
    ASSERT_TRUE(german.loaded());
    for (const std::string& line : lines)
        EXPECT_NE(print::onPaper(line), QString::fromStdString(line)) << line << " is printed in English";
}

struct PaperCase {
    Language language;
    const char* english;
    const char* printed;
};
void PrintTo(const PaperCase& c, std::ostream* os) { *os << platform::code(c.language) << " " << c.english; }

class Printed : public testing::TestWithParam<PaperCase> {};

TEST_P(Printed, TheWordsAreTranslatedAndTheFiguresAndNamesKept) {
    const ui::ProgramLanguage speaking(GetParam().language);
    EXPECT_EQ(print::onPaper(GetParam().english), QString::fromUtf8(GetParam().printed));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Printed,
    testing::Values(PaperCase{Language::German, "Z report 3 Copy", "Z-Bericht 3 Kopie"},
                    PaperCase{Language::German, "Z report 3", "Z-Bericht 3"},
                    PaperCase{Language::German, "Cash: 2 12.00", "Bar: 2 12.00"},
                    PaperCase{Language::German, "Tax 5.0%: 16.90 0.85", "Steuer 5.0 %: 16.90 0.85"},
                    PaperCase{Language::German, "Journal: 1 to 9", "Journal: 1 bis 9"},
                    // A value is put in as it stands, never read as a placeholder.
                    PaperCase{Language::German, "User: %2 boss", "Benutzer: %2 boss"},
                    PaperCase{Language::German, "Journal: %2 to 9", "Journal: %2 bis 9"},
                    // A method of an older program, and a text that is no known line, print as given.
                    PaperCase{Language::German, "Voucher: 1 2.00", "Voucher: 1 2.00"},
                    PaperCase{Language::German, "note typed by hand", "note typed by hand"},
                    PaperCase{Language::French, "Visa Card: 1 5.00", "Carte Visa : 1 5.00"},
                    PaperCase{Language::Spanish, "Till: Till 1", "Caja: Till 1"},
                    PaperCase{Language::Arabic, "Total: 20.75", "الإجمالي: 20.75"},
                    PaperCase{Language::Hebrew, "Copy", "העתק"}));

// The dark dots of an image between two fractions of its width, cropped to their bounding box.
QImage inkBetween(const QImage& image, double from, double to) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int left = grey.width(), right = -1, top = grey.height(), bottom = -1;
    for (int y = 0; y < grey.height(); ++y)
        for (auto x = static_cast<int>(grey.width() * from); x < static_cast<int>(grey.width() * to); ++x)
            if (qGray(grey.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return grey.copy(left, top, right - left + 1, bottom - top + 1);
}

// The PDF page sent to CUPS, rasterised at the printer's 203 dpi.
QImage rasterised(const print::Receipt& receipt, int widthMm, const QTemporaryDir& files) {
    QFile page(files.filePath(QStringLiteral("page.pdf")));
    if (!page.open(QIODevice::WriteOnly)) return {};
    page.write(print::pdfDocument(receipt, widthMm).document);
    page.close();
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("203"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), page.fileName(), files.filePath(QStringLiteral("page"))});
    if (!raster.waitForFinished(30000)) return {};
    return QImage(files.filePath(QStringLiteral("page.png")));
}

// A right-to-left receipt mirrors an item's columns on both printer kinds: the quantity drawn at the
// right edge as a left-to-right one draws it at the left, and the amount at the left edge.
TEST(Paper, ARightToLeftReceiptPutsTheQuantityRightAndTheAmountLeft) {
    QTemporaryDir files;
    print::Receipt receipt;
    receipt.lines = {print::itemLine("قهوة", "44.00")};
    const auto images = [&] {
        return std::vector<QImage>{print::drawImage(receipt, 576), rasterised(receipt, 72, files)};
    };
    const std::vector<QImage> leftToRight = images();
    receipt.rightToLeft = true;
    const std::vector<QImage> rightToLeft = images();
    for (std::size_t kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "ESC/POS image" : "PDF page");
        const QImage& ltr = leftToRight[kind];
        const QImage& rtl = rightToLeft[kind];
        const QImage quantity = inkBetween(ltr, 0, 0.15);
        const QImage amount = inkBetween(ltr, 0.85, 1);
        ASSERT_FALSE(quantity.isNull());
        ASSERT_FALSE(amount.isNull());
        EXPECT_NE(quantity.width(), amount.width()) << "the two columns tell apart";
        // Placed at a fraction of a dot elsewhere, a text's dots may differ at its edges: by its size.
        const auto near = [](const QImage& a, const QImage& b) {
            return std::abs(a.width() - b.width()) <= 2 && std::abs(a.height() - b.height()) <= 2;
        };
        EXPECT_TRUE(near(inkBetween(rtl, 0.85, 1), quantity)) << "the quantity at the right edge";
        EXPECT_TRUE(near(inkBetween(rtl, 0, 0.15), amount)) << "the amount at the left edge";
    }
}

// The receipt as a screen prints it on the network printer, in the program's language.
printer::Paper printed(const std::vector<print::Line>& lines) {
    printer::NetworkPrinter network;
    print::Receipt receipt;
    receipt.header = {QStringLiteral("Harbour Stores")};
    receipt.lines = print::onPaper(lines);
    receipt.rightToLeft = print::rightToLeftPaper();
    print::printReceipt(print::Setting::parse(network.setting()).destination(), receipt);
    const auto jobs = network.waitForJobs(1);
    return jobs.size() == 1 ? printer::read(jobs[0]) : printer::Paper{};
}

TEST(Paper, AGermanReceiptIsReadBackInGerman) {
    const ui::ProgramLanguage german(Language::German);
    EXPECT_FALSE(print::rightToLeftPaper());
    const printer::Paper paper = printed(receiptLines(true));
    ASSERT_EQ(paper.error, "");
    const QString text = printer::ocr(paper.image, QStringLiteral("deu"));
    for (const char* expected :
         {"Beleg Till 1-000007", "Kopie", "Menge Artikel Betrag", "Zwischensumme: 19.90", "Steuer: 0.85",
          "Summe: 20.75", "Steuer 5.0 %: 16.90 0.85", "Harbour Stores"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " is not in\n"
                                                                << text.toStdString();
}

TEST(Paper, AnArabicReceiptIsReadBackInArabic) {
    const ui::ProgramLanguage arabic(Language::Arabic);
    EXPECT_TRUE(print::rightToLeftPaper());
    const printer::Paper paper = printed(receiptLines(true));
    ASSERT_EQ(paper.error, "");
    const QString text = printer::ocr(paper.image, QStringLiteral("ara"));
    for (const char* expected : {"إيصال", "الكمية الصنف المبلغ", "الضريبة: 0.85", "الإجمالي: 20.75"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " is not in\n"
                                                                << text.toStdString();
}

}  // namespace
