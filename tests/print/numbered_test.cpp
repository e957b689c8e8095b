// The numbered receipt of a sale: its number, the hash's first digits and the tax by rate read back
// from the paper of both printer kinds, the barcode decoded by zbarimg; a reprint recorded and marked.

#include "receipt/numbered.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "db/connection.h"
#include "journal/journal.h"
#include "journal/tax_by_rate.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "receipt/layout.h"
#include "support/workdir.h"

namespace {

// What zbarimg reads in an image file: its symbols' data, one a line.
QString decoded(const QString& file) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    zbar.waitForFinished(30000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

struct Line {
    const char* name;
    const char* amount;
    const char* rate;
    const char* tax;
};

class Numbered : public testing::Test {
  protected:
    // The bill's lines and its sale record in one transaction, as a till saves a bill.
    journal::Record sell(const std::vector<Line>& lines) {
        db::Connection connection = dir.connect();
        db::Transaction transaction(connection, db::Transaction::Writing{});
        std::vector<std::int64_t> ids;
        std::vector<journal::TaxedLine> taxed;
        for (const Line& line : lines) {
            ids.push_back((*connection.fetchFirst(
                "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values "
                "(20261224100000,'20261224',?,'1',?,?) returning id",
                {std::string(line.name), std::string(line.amount), std::string(line.rate)}))[0]
                              .integer);
            taxed.push_back({line.amount, line.rate, line.tax});
        }
        const journal::TaxByRate byRate = journal::TaxByRate::ofLines(taxed);
        const journal::Record record = journal::append(
            connection, {"Till 1", std::string(journal::kSale), "2026-12-24 10:00:00", "emp", std::nullopt,
                         journal::centsText(byRate.baseCents() + byRate.taxCents()), byRate.text(),
                         journal::saleLines(connection, ids)});
        transaction.commit();
        return record;
    }

    support::WorkDir dir;
    QTemporaryDir files;
};

std::vector<std::string> texts(const std::vector<print::Line>& lines) {
    std::vector<std::string> all;
    for (const print::Line& line : lines)
        all.push_back(line.barcode ? "[" + line.text + "]" : print::onScreen(line));
    return all;
}

TEST_F(Numbered, TheReceiptCarriesItsNumberHashBarcodeAndTaxByRateOnBothPrinterKinds) {
    const journal::Record sale =
        sell({{"Cola", "12.0", "5.0", "0.6"}, {"Bread", "3.0", "0", "0.0"}, {"Tea", "4.9", "5", "0.25"}});
    db::Connection connection = dir.connect();
    const std::vector<print::Line> lines = print::saleReceipt(connection, sale);
    const std::string hash = sale.hash.substr(0, 8);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Receipt Till 1-000001\n", hash + "\n", "[Till 1-000001]", "Qty Item Amount\n",
                  "1 x Cola 12.0\n", "1 x Bread 3.0\n", "1 x Tea 4.9\n", "Sub-Total: 19.90\n", "Tax: 0.85\n",
                  "Total: 20.75\n", "Tax 0.0%: 3.00 0.00\n", "Tax 5.0%: 16.90 0.85\n"}));

    print::Receipt receipt;
    receipt.header = {QStringLiteral("Harbour Stores")};
    receipt.lines = lines;

    // The ESC/POS printer's paper.
    printer::NetworkPrinter network;
    print::printReceipt(print::Setting::parse(network.setting()).destination(), receipt);
    const auto jobs = network.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const printer::Paper paper = printer::read(jobs[0]);
    ASSERT_EQ(paper.error, "");
    const QString paperFile = files.filePath(QStringLiteral("paper.png"));
    ASSERT_TRUE(paper.image.save(paperFile));

    // The PDF page sent to CUPS, rasterised as a printer would.
    const print::PdfPage pdf = print::pdfDocument(receipt, 58);
    QFile page(files.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(pdf.document);
    page.close();
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("203"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), page.fileName(), files.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(raster.waitForFinished(30000));
    const QString pageFile = files.filePath(QStringLiteral("page.png"));

    for (const QString& file : {paperFile, pageFile}) {
        EXPECT_EQ(decoded(file), QStringLiteral("Till 1-000001")) << file.toStdString();
        const QString text = printer::ocr(QImage(file), QStringLiteral("eng"));
        for (const std::string& expected :
             {std::string("Receipt Till 1-000001"), hash, std::string("Tax 5.0%: 16.90 0.85"),
              std::string("Tax 0.0%: 3.00 0.00"), std::string("Total: 20.75")})
            EXPECT_TRUE(text.contains(QString::fromStdString(expected)))
                << expected << " is not in " << file.toStdString() << ":\n"
                << text.toStdString();
    }
}

TEST_F(Numbered, AReprintIsRecordedFirstAndMarkedCopy) {
    const journal::Record sale = sell({{"Cola", "12.0", "5.0", "0.6"}});
    db::Connection connection = dir.connect();
    const auto copy = print::reprintReceipt(connection, {"Till 1", sale.seq}, "boss", "2026-12-24 11:00:00");
    ASSERT_TRUE(copy);
    EXPECT_EQ(texts(*copy).at(3), "Copy\n");
    EXPECT_EQ(texts(*copy).at(0), "Receipt Till 1-000001\n") << "a copy carries the sale's number";
    const auto record = journal::findByReceipt(connection, {"Till 1", 2});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->kind, "copy");
    EXPECT_EQ(record->lines, "receipt=Till 1-000001");
    EXPECT_EQ(record->uid, "boss");

    EXPECT_FALSE(print::reprintReceipt(connection, {"Till 1", 99}, "boss", "2026-12-24 11:00:00"))
        << "no sale of that number";
    EXPECT_FALSE(print::reprintReceipt(connection, {"Till 1", 2}, "boss", "2026-12-24 11:00:00"))
        << "a copy is not a sale";

    // A copy whose record cannot be written gives nothing to print.
    if (connection.engine() == db::Engine::SQLite)
        connection.run(
            "CREATE TRIGGER refuse_copy BEFORE INSERT ON journal WHEN NEW.kind = 'copy' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    else
        connection.run(
            "CREATE FUNCTION refuse_copy() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
            "END $$ LANGUAGE plpgsql; CREATE TRIGGER refuse_copy BEFORE INSERT ON journal FOR EACH "
            "ROW WHEN (NEW.kind = 'copy') EXECUTE FUNCTION refuse_copy()");
    EXPECT_ANY_THROW(print::reprintReceipt(connection, {"Till 1", 1}, "boss", "2026-12-24 11:00:00"));
    EXPECT_FALSE(journal::findByReceipt(connection, {"Till 1", 3}));
}

}  // namespace
