// Several tills of one shop on one database: program instances in processes of their own save bills
// at the same moment while the sales report searches.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sales/sales.h"
#include "support/workdir.h"
#include "ui/record_grid.h"

namespace {

using support::WorkDir;

constexpr int kTills = 3;
constexpr int kBills = 100;
constexpr int kLines = 6;

// The lines of each bill as the sales grid shows them: "t<till> b<bill>" to the item names.
std::map<std::string, int> linesPerBill(const ui::PackedGrid& grid) {
    std::map<std::string, int> bills;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const std::string item = grid.cell(row, 3).toStdString();
        ++bills[item.substr(0, item.rfind(' '))];
    }
    return bills;
}

TEST(Tills, SavingAtOnceLosesAndDoublesNothingAndASearchSeesWholeBillsOnly) {
    WorkDir dir;
    // As the set-up program makes it: readers and one writer at a time.
    if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
    const QString database = QString::fromStdString(support::onServer() ? dir.settings().server
                                                                        : (dir.path() / "pos.db").string());
    std::vector<std::unique_ptr<QProcess>> tills;
    for (int till = 0; till < kTills; ++till) {
        auto& process = tills.emplace_back(std::make_unique<QProcess>());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(POS_TEST_TILL,
                       {database, QString::number(till), QString::number(kBills), QString::number(kLines)});
        ASSERT_TRUE(process->waitForStarted()) << process->errorString().toStdString();
    }

    ui::ScriptedContext seams;
    QWidget window;
    auto* sales = new salesClass(&window, dir.context(seams));
    auto* searchBy = support::child<QComboBox>(&window, "cmb_search");
    searchBy->setCurrentIndex(searchBy->findText("bill_date"));
    const auto* grid = support::child<ui::PackedGrid>(&window, "salesTable");
    int searchesDuringSaves = 0;
    int partial = 0;
    const auto running = [&] {
        for (const auto& process : tills)
            if (process->state() != QProcess::NotRunning) return true;
        return false;
    };
    while (running()) {
        support::click(support::child<QPushButton>(&window, "btn_search"));
        ASSERT_TRUE(support::runUntil([&] { return !sales->searching(); }));
        const auto seen = linesPerBill(*grid);
        for (const auto& [bill, lines] : seen) partial += lines != kLines;
        searchesDuringSaves += !seen.empty() && seen.size() < std::size_t{kTills} * kBills;
        for (const auto& process : tills) process->waitForFinished(20);
    }
    for (const auto& process : tills) {
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    EXPECT_EQ(partial, 0) << "a search showed part of a bill";
    EXPECT_GT(searchesDuringSaves, 0) << "a search found some of the bills while the tills saved the rest";

    const auto rows = dir.connect().fetchAll("select bill_no, item_name from bill_items order by id");
    EXPECT_EQ(rows.size(), std::size_t{kTills} * kBills * kLines) << "nothing lost, nothing doubled";
    std::map<std::string, std::vector<std::int64_t>> numbers;
    for (const auto& row : rows) {
        const std::string item = row[1].text;
        numbers[item.substr(0, item.rfind(' '))].push_back(row[0].integer);
    }
    EXPECT_EQ(numbers.size(), std::size_t{kTills} * kBills);
    std::map<std::int64_t, std::string> billOfNumber;
    for (const auto& [bill, billNumbers] : numbers) {
        ASSERT_EQ(billNumbers.size(), std::size_t{kLines}) << bill;
        for (std::int64_t number : billNumbers) EXPECT_EQ(number, billNumbers.front()) << bill;
        EXPECT_TRUE(billOfNumber.emplace(billNumbers.front(), bill).second)
            << "one number, one bill: " << bill;
    }
}

}  // namespace
