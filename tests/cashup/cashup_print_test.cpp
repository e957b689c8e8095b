// Close Till when the Z report cannot be printed: the box on the Cash Up window, the count stored,
// and the report printed again from the counts grid once printing works.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cashup/cashup.h"
#include "db/connection.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "support/workdir.h"
#include "ui/record_grid.h"

namespace {

namespace fs = std::filesystem;
using Kind = ui::ScriptedDialogs::Kind;

struct FailureCase {
    const char* name;
    const char* reason;  // how the box's reason starts
    std::function<void(ui::ScriptedContext&, const fs::path& tmp)> fail;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ZReportNotPrinted : public testing::TestWithParam<FailureCase> {
  protected:
    void SetUp() override {
        seams.clock.set({2026, 12, 24, 18, 0, 0});
        setenv("TMPDIR", tmp().c_str(), 1);
        // A command that takes the file and prints nothing, in a folder that is there.
        fs::create_directory(tmp());
        seams.printer = platform::Printer("true");
    }
    void TearDown() override {
        print::waitForJobs();
        unsetenv("TMPDIR");
    }
    fs::path tmp() const { return dir.path() / "tmp"; }

    // The texts of the receipt files in the temporary folder.
    std::vector<std::string> files() const {
        std::vector<std::string> texts;
        if (!fs::exists(tmp())) return texts;
        for (const auto& entry : fs::directory_iterator(tmp())) {
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            texts.push_back(text.str());
        }
        return texts;
    }

    support::WorkDir dir;
    ui::ScriptedContext seams;
};

TEST_P(ZReportNotPrinted, ShowsTheBoxOnTheCashUpWindowKeepsTheTillClosedAndPrintsAgainFromTheGrid) {
    dir.connect().execute(
        "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
        "values (1,'20261224','2026-12-24 10:00:00','Till 1','emp','Cash','12.60','','')");
    GetParam().fail(seams, tmp());
    QWidget window(nullptr, Qt::Window);
    new cashupClass(&window, dir.context(seams));
    window.show();
    support::retype(support::child<QLineEdit>(&window, "txt_float"), QStringLiteral("50"));
    support::retype(support::child<QLineEdit>(&window, "txt_counted"), QStringLiteral("62.60"));
    seams.dialogs.answer(true);
    support::click(support::child<QPushButton>(&window, "btn_close_till"));
    print::waitForJobs();

    const auto failure = [&]() -> const ui::ScriptedDialogs::Box* {
        for (const auto& box : seams.dialogs.boxes())
            if (box.kind == Kind::Error) return &box;
        return nullptr;
    };
    // The job's failure arrives on the event loop.
    for (int i = 0; i < 400 && !failure(); ++i) QTest::qWait(25);
    ASSERT_NE(failure(), nullptr) << "no box; the last: " << seams.dialogs.lastText().toStdString();
    EXPECT_EQ(failure()->title, "Error");
    EXPECT_EQ(failure()->owner, &window);
    EXPECT_TRUE(failure()->text.startsWith(QStringLiteral("Receipt not printed: ") + GetParam().reason))
        << failure()->text.toStdString();
    EXPECT_EQ(dir.connect().fetchAll("select number from cash_count").size(), 1u) << "the till is closed";
    auto* grid = support::child<ui::RecordGrid>(&window, "countsTable");
    ASSERT_EQ(grid->rowCount(), 1);

    // Printing works again: a double click on the count hands its report, as a copy, to the command.
    fs::create_directories(tmp());
    seams.printer = platform::Printer("true");
    const std::size_t before = files().size();
    support::doubleClick(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
    std::vector<std::string> copies;
    for (const std::string& text : files())
        if (text.starts_with("Z report 1 Copy\nTill: Till 1\n")) copies.push_back(text);
    EXPECT_EQ(files().size(), before + 1);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].find("Counted Cash: 62.60\n"), std::string::npos) << copies[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZReportNotPrinted,
    testing::Values(FailureCase{"MissingTemporaryFolder", "",
                                [](ui::ScriptedContext&, const fs::path& tmp) { fs::remove_all(tmp); }},
                    FailureCase{"PrinterRefuses", "cannot connect",
                                [](ui::ScriptedContext& seams, const fs::path&) {
                                    seams.printer = platform::Printer("");
                                    seams.printing = print::Setting::parse(
                                        "escpos://127.0.0.1:" + std::to_string(printer::refusedPort()));
                                }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
