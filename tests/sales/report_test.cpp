// The sales report's service without widgets, on the suite's engine.

#include "sales/report.h"

#include <gtest/gtest.h>

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "support/workdir.h"

namespace {

using support::WorkDir;

struct Line {
    std::string date, item, qty, amount;
};

void insert(WorkDir& dir, const std::vector<Line>& lines) {
    auto connection = dir.connect();
    db::Transaction transaction(connection);
    std::int64_t billNo = 20261201090000;
    for (const Line& line : lines)
        connection.execute(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values "
            "(?,?,?,?,?,?)",
            {billNo++, line.date, line.item, line.qty, line.amount, std::string("5.0")});
    transaction.commit();
}

// A search as the screen runs it, with what came back of it.
struct SearchRun {
    SearchRun(const db::Settings& database, sales::Criteria criteria)
        : job(&owner, {.batch = [this](table::TextTable rows) { batches.push_back(std::move(rows)); },
                       .progress = {},
                       .done = [this](sales::Totals sums) { totals = sums; },
                       .failed = [this](const std::string& why) { failure = why; }}) {
        job.start([report = sales::Report(database), criteria = std::move(criteria),
                   this](sales::SearchReporter& reporter) {
            try {
                return report.search(criteria, reporter);
            } catch (const std::exception& error) {
                thrown = error.what();
                throw;
            }
        });
    }
    bool ended() const { return totals || failure; }
    std::vector<std::string> items() const {
        std::vector<std::string> out;
        for (const table::TextTable& batch : batches)
            for (int r = 0; r < batch.rows(); ++r) out.emplace_back(batch.cell(r, 3));
        return out;
    }

    QObject owner;
    std::vector<table::TextTable> batches;
    std::optional<sales::Totals> totals;
    std::optional<std::string> failure;
    std::string thrown;  // written by the worker, read once the pool is done
    sales::SearchJob job;
};

TEST(SalesReport, SearchGivesTheMatchingLinesInSavedOrderAndTheirSums) {
    WorkDir dir;
    insert(dir, {{"20261201", "Cola", "2", "24.0"},
                 {"20261202", "Bread", "1", "3.5"},
                 {"20261201", "Cola Zero", "1.5", "18"},
                 {"20261203", "Cola", "1", "12.0"}});
    SearchRun run(dir.settings(), {"bill_date", "1201", "cola"});
    ASSERT_TRUE(support::runUntil([&] { return run.ended(); }));
    ASSERT_TRUE(run.totals) << *run.failure;
    EXPECT_EQ(run.items(), (std::vector<std::string>{"Cola", "Cola Zero"}));
    EXPECT_EQ(run.totals->lines, 2);
    EXPECT_DOUBLE_EQ(run.totals->qty, 3.5);
    EXPECT_DOUBLE_EQ(run.totals->amount, 42.0);
    EXPECT_EQ(run.batches.front().row(0),
              (std::vector<std::string>{"1", "20261201090000", "20261201", "Cola", "2", "24.0", "5.0"}));

    const table::TextTable newest = sales::Report(dir.settings()).newestLines();
    ASSERT_EQ(newest.rows(), 4);
    EXPECT_EQ(newest.cell(0, 0), "4");
}

TEST(SalesReport, ALineThatIsNoNumberFailsTheSearchAfterTheLinesBeforeIt) {
    WorkDir dir;
    insert(dir, {{"20261201", "Cola", "1", "12.0"},
                 {"20261201", "Tea", "one", "3.0"},
                 {"20261201", "Cola", "1", "1"}});
    SearchRun run(dir.settings(), {"bill_date", "", ""});
    ASSERT_TRUE(support::runUntil([&] { return run.ended(); }));
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(*run.failure, "bill_qty of the line with id 2 is not a number: 'one'");
    EXPECT_EQ(run.items(), (std::vector<std::string>{"Cola"}));

    // At the first line, an empty batch says so.
    WorkDir first;
    insert(first, {{"20261201", "Tea", "1", ""}});
    SearchRun failed(first.settings(), {"bill_date", "", ""});
    ASSERT_TRUE(support::runUntil([&] { return failed.ended(); }));
    EXPECT_EQ(failed.failure, "bill_amount of the line with id 1 is not a number: ''");
    ASSERT_EQ(failed.batches.size(), 1u);
    EXPECT_EQ(failed.batches[0].rows(), 0);
}

TEST(SalesReport, CancelEndsASearchInsideOneLongStepOverLinesThatMatchNothing) {
    WorkDir dir;
    {
        auto connection = dir.connect();
        connection.execute(
            support::onServer()
                ? "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                  "select i, '20261201', 'Cola', '1', '1.0', '5.0' from generate_series(1, 2000000) as g(i)"
                : "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                  "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000000) "
                  "select i, '20261201', 'Cola', '1', '1.0', '5.0' from n");
    }
    SearchRun run(dir.settings(), {"bill_date", "", "no such item"});
    QTest::qWait(50);
    ASSERT_FALSE(run.ended()) << "the search over two million lines was still on its first step";
    run.job.cancel();
    work::pool().waitForDone();
    EXPECT_EQ(run.thrown, support::onServer() ? "canceling statement due to user request" : "interrupted")
        << "the step ended by the cancel, not by its end";
    QTest::qWait(10);
    EXPECT_FALSE(run.ended()) << "a cancelled search calls nothing back";
    EXPECT_TRUE(run.batches.empty());
}

}  // namespace
