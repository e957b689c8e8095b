#include "sales/sheet_export.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sales/report.h"
#include "sheet_reader.h"
#include "support/workdir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct TextCase {
    const char* name;
    std::string text;     // the grid's bytes
    std::string written;  // the cell's text in the file
    std::string read;     // what a reader that decodes _xHHHH_ shows
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const std::string kFffd = "\xEF\xBF\xBD";

const std::vector<TextCase> kTexts = {
    {"PlainText", "Cola 1.5", "Cola 1.5", "Cola 1.5"},
    {"WideCharactersKept", "Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\xBA",
     "Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\xBA", "Cr\xC3\xA8me \xE2\x82\xAC \xF0\x9F\x8D\xBA"},
    {"Latin1Byte", "Caf\xE9 au lait", "Caf" + kFffd + " au lait", "Caf" + kFffd + " au lait"},
    {"ByteFF", "bad\xFFx", "bad" + kFffd + "x", "bad" + kFffd + "x"},
    {"LoneContinuationBytes",
     "\x80\xBF"
     "abc",
     kFffd + kFffd + "abc", kFffd + kFffd + "abc"},
    {"TruncatedSequenceIsOneReplacement", "trunc\xE2\x82", "trunc" + kFffd, "trunc" + kFffd},
    {"TruncatedSequenceBeforeText",
     "\xF0\x9F\x8D"
     "z",
     kFffd + "z", kFffd + "z"},
    {"OverlongForm", "\xC0\xAF", kFffd + kFffd, kFffd + kFffd},
    {"Surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd, kFffd + kFffd + kFffd},
    {"BeyondU10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd, kFffd + kFffd + kFffd + kFffd},
    {"ReplacementCharacterKept", kFffd, kFffd, kFffd},
    {"Nul", "a\0b"s, "a_x0000_b", "a\0b"s},
    {"NulOnly", "\0"s, "_x0000_", "\0"s},
    {"ControlCharacters", "\x01\x1B[0m\x1F", "_x0001__x001B_[0m_x001F_", "\x01\x1B[0m\x1F"},
    {"CarriageReturn", "one\r\ntwo\r", "one_x000D_\ntwo_x000D_", "one\r\ntwo\r"},
    {"TabAndLineFeedKept", "a\tb\nc", "a\tb\nc", "a\tb\nc"},
    {"DeleteKept", "\x7F", "\x7F", "\x7F"},
    {"Noncharacters", "\xEF\xBF\xBE|\xEF\xBF\xBF", "_xFFFE_|_xFFFF_", "\xEF\xBF\xBE|\xEF\xBF\xBF"},
    {"LiteralEscapeForm", "_x0041_", "_x005F_x0041_", "_x0041_"},
    {"LiteralEscapedUnderscore", "_x005F_", "_x005F_x005F_", "_x005F_"},
    {"LiteralEscapeFormLowerCaseHex", "a_x00ff_b", "a_x005F_x00ff_b", "a_x00ff_b"},
    {"EscapeFormAfterANul", "\0_x0000_"s, "_x0000__x005F_x0000_", "\0_x0000_"s},
    {"UnderscoresThatBeginNoEscapeForm", "snake_case _x12_ _x004G_ _X0041_ _x0041",
     "snake_case _x12_ _x004G_ _X0041_ _x0041", "snake_case _x12_ _x004G_ _X0041_ _x0041"},
    {"DigitsWithABrokenByteStayText", "12\xFF", "12" + kFffd, "12" + kFffd},
    {"DigitsWithANulStayText", "12\0"s, "12_x0000_", "12\0"s},
};

class CellTexts : public testing::TestWithParam<TextCase> {};

TEST_P(CellTexts, AreValidInTheFileAndKeepTheRest) {
    const TextCase& c = GetParam();
    EXPECT_EQ(sales::cellText(c.text), c.written);
    EXPECT_FALSE(sales::wholeNumber(c.text)) << "written as a text cell";
}

INSTANTIATE_TEST_SUITE_P(Table, CellTexts, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellTexts, ReadBackByOpenpyxlAndByExcelsRule) {
    QTemporaryDir dir;
    const std::string path = (fs::path(dir.path().toStdString()) / "texts.xlsx").string();
    table::TextTable rows(2);
    for (const TextCase& c : kTexts) {
        rows.addCell(c.text);
        rows.addCell(c.text + "|" + c.text);
    }
    ASSERT_TRUE(sales::writeWorkbook(path, {"text", "te\0xt"s}, rows));

    const auto cells = sheet::readCells(QString::fromStdString(path));
    ASSERT_EQ(cells.size(), kTexts.size() + 1);
    ASSERT_EQ(cells[0].size(), 2u);
    EXPECT_EQ(cells[0][1].shown, "te_x0000_xt") << "header cells go the same way";
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        const TextCase& c = kTexts[i];
        const auto& row = cells[i + 1];
        ASSERT_EQ(row.size(), 2u) << c.name;
        EXPECT_EQ(row[0].type, "s") << c.name;
        // openpyxl shows an inline text as the file holds it, escapes included.
        EXPECT_EQ(row[0].shown, c.written) << c.name;
        EXPECT_EQ(row[0].decoded, c.read) << c.name;
        EXPECT_EQ(row[1].decoded, c.read + "|" + c.read) << c.name;
    }
}

// ---- Export on a worker thread ------------------------------------------------------------------

std::shared_ptr<const table::PackedTable> manyLines(int count) {
    table::TextTable table(7);
    for (int i = 0; i < count; ++i) {
        table.addCell(std::to_string(i + 1));
        table.addCell("20261201090000");
        table.addCell("20261201");
        table.addCell(i % 2 ? "Orange Juice" : "Cola");
        table.addCell("1");
        table.addCell("12.5");
        table.addCell("5.0");
    }
    return std::make_shared<table::PackedTable>(table);
}

const std::vector<std::string> kHeader = {"id",       "bill_no",     "bill_date", "item_name",
                                          "bill_qty", "bill_amount", "bill_tax"};

std::vector<fs::path> filesIn(const QTemporaryDir& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir.path().toStdString())) files.push_back(entry.path());
    return files;
}

// An export as the screen runs it, on the long-work pool, with what came back of it.
struct ExportRun {
    explicit ExportRun(std::string path, std::shared_ptr<const table::PackedTable> rows)
        : job(&owner, {.batch = {},
                       .progress = [this](std::int64_t rows) { written = rows; },
                       .done = [this](bool done) { saved = done; },
                       .failed = [this](const std::string& why) { failure = why; }}) {
        job.start([path = std::move(path), rows = std::move(rows)](sales::ExportReporter& reporter) {
            return sales::Report::exportLines(path, kHeader, *rows, sales::kSheetRows, reporter);
        });
    }
    bool ended() const { return saved || failure; }

    QObject owner;
    std::int64_t written = 0;
    std::optional<bool> saved;
    std::optional<std::string> failure;
    sales::ExportJob job;
};

TEST(ExportJob, WritesTheWorkbookAndTellsItsRows) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("lines.xlsx").toStdString();
    ExportRun run(path, manyLines(10000));
    ASSERT_TRUE(support::runUntil([&] { return run.ended(); }));
    EXPECT_EQ(run.saved, true);
    EXPECT_FALSE(run.failure);
    EXPECT_EQ(run.written, 10000);
    EXPECT_FALSE(run.job.running());
    EXPECT_EQ(filesIn(dir), std::vector<fs::path>({fs::path(path)}));
    const auto cells = sheet::readCells(QString::fromStdString(path));
    ASSERT_EQ(cells.size(), 10001u);
    EXPECT_EQ(cells.back()[0].shown, "10000");
    EXPECT_EQ(cells.back()[3].shown, "Orange Juice");
    const auto permissions = fs::status(path).permissions();
    EXPECT_NE(permissions & fs::perms::others_read, fs::perms::none) << "a workbook like any new file";
}

TEST(ExportJob, CancelWhileTheWorkbookClosesLeavesNoFileAndCallsNothingBack) {
    QTemporaryDir dir;
    ExportRun run(dir.filePath("closing.xlsx").toStdString(), manyLines(200000));
    ASSERT_TRUE(support::runUntil([&] { return run.written == 200000 || run.ended(); }));
    ASSERT_FALSE(run.ended()) << "closing 200000 rows takes a while";
    run.job.cancel();
    work::pool().waitForDone();
    QTest::qWait(10);
    EXPECT_FALSE(run.ended());
    EXPECT_TRUE(filesIn(dir).empty());
}

TEST(ExportJob, GoingAwayStopsItAndItLeavesNoFile) {
    QTemporaryDir dir;
    const auto rows = manyLines(200000);
    {
        ExportRun run(dir.filePath("gone.xlsx").toStdString(), rows);
        ASSERT_TRUE(support::runUntil([&] { return run.written > 0; }));
    }
    work::pool().waitForDone();
    EXPECT_TRUE(filesIn(dir).empty());
    EXPECT_EQ(rows.use_count(), 1) << "the worker let the rows go";
}

TEST(ExportJob, TellsWhyItFailed) {
    QTemporaryDir dir;
    ExportRun run(dir.filePath("missing/lines.xlsx").toStdString(), manyLines(3));
    ASSERT_TRUE(support::runUntil([&] { return run.ended(); }));
    EXPECT_FALSE(run.saved);
    ASSERT_TRUE(run.failure);
    EXPECT_NE(run.failure->find("No such file or directory"), std::string::npos) << *run.failure;
    EXPECT_TRUE(filesIn(dir).empty());
}

}  // namespace
