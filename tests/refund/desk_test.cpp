// The refund desk on either engine: a bill found by its receipt number, refunds of some or all of its
// lines stored whole with their links and journal record, and every refusal storing nothing.

#include "refund/desk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "db/copy.h"
#include "db/refund_schema.h"
#include "db/schema.h"
#include "journal/journal.h"
#include "journal/verify.h"
#include "sold.h"
#include "support/workdir.h"

namespace {

using refund::Problem;
using support::SoldLine;
using support::WorkDir;

const platform::LocalTime kLater{2026, 1, 2, 10, 30, 0};

class Desk : public testing::Test {
  protected:
    refund::Desk desk(const std::string& till = "Till 1") const {
        return refund::Desk(dir.settings(), till, "emp");
    }
    journal::ReceiptNumber sell(const std::vector<SoldLine>& lines, const std::string& method = "Cash") {
        auto c = dir.connect();
        return support::sell(c, "Till 1", "2026-01-01 12:00:00", lines, method);
    }
    // The refund of the bill's lines at `indices`; the problem that refused it, or nothing when stored.
    std::optional<Problem> refundLines(const journal::ReceiptNumber& number, const std::vector<int>& indices,
                                       std::optional<refund::Stored>* stored = nullptr) {
        const refund::Bill bill = desk().find(number.text());
        refund::Request request{{}, "Returned", "Cash", "admin"};
        for (const int i : indices) request.lineIds.push_back(bill.lines.at(static_cast<std::size_t>(i)).id);
        try {
            const refund::Stored done = desk().refund(number, request, kLater);
            if (stored) *stored = done;
            return std::nullopt;
        } catch (const refund::Refused& refused) {
            return refused.problem();
        }
    }
    std::vector<std::int64_t> counts() {
        auto c = dir.connect();
        return {support::rowsOf(c, "bill_items"), support::rowsOf(c, "bill_payment"),
                support::rowsOf(c, "bill_refund"), support::rowsOf(c, "refund_line"),
                support::rowsOf(c, "journal")};
    }

    WorkDir dir;
};

const std::vector<SoldLine> kThree = {{"Tea", "2.50", "10"}, {"Cake", "4.00", "5"}, {"Water", "1.00", "0"}};

struct Step {
    std::vector<int> lines;
    std::optional<Problem> refused;
    const char* total;  // of a stored refund
    const char* taxByRate;
};
struct RefundCase {
    const char* name;
    std::vector<SoldLine> sold;
    std::vector<Step> steps;
    std::vector<bool> refunded;  // each line's at the end
    friend void PrintTo(const RefundCase& c, std::ostream* os) { *os << c.name; }
};
class Refunds : public Desk, public testing::WithParamInterface<RefundCase> {};

TEST_P(Refunds, StoreTheNegativeLinesTheirPaymentLinksAndRecordOrRefuseStoringNothing) {
    const journal::ReceiptNumber number = sell(GetParam().sold);
    const refund::Bill sold = desk().find(number.text());
    for (const Step& step : GetParam().steps) {
        const auto before = counts();
        std::optional<refund::Stored> stored;
        const auto refused = refundLines(number, step.lines, &stored);
        ASSERT_EQ(refused, step.refused) << (refused ? refund::message(*refused) : "stored");
        if (refused) {
            EXPECT_EQ(counts(), before) << "nothing stored";
            continue;
        }
        EXPECT_EQ(stored->total, step.total);
        EXPECT_EQ(stored->taxByRate, step.taxByRate);
        const std::size_t n = step.lines.size();
        const auto after = counts();
        EXPECT_EQ(after, (std::vector<std::int64_t>{before[0] + static_cast<std::int64_t>(n), before[1] + 1,
                                                    before[2] + 1, before[3] + static_cast<std::int64_t>(n),
                                                    before[4] + 1}));
        auto c = dir.connect();
        // Each negative line is its original's name, -1, the amount negated as written, the same rate, and
        // refund_line links it to the line it gives back.
        ASSERT_EQ(stored->lines.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const refund::BillLine& original = sold.lines[static_cast<std::size_t>(step.lines[i])];
            const auto line =
                c.fetchFirst("select item_name, bill_qty, bill_amount, bill_tax from bill_items where id = ?",
                             {stored->lines[i].id});
            ASSERT_TRUE(line);
            EXPECT_EQ((*line)[0].display(), original.item);
            EXPECT_EQ((*line)[1].display(), "-1");
            EXPECT_EQ((*line)[2].display(), "-" + original.amount);
            EXPECT_EQ((*line)[3].display(), original.rate);
            const auto link = c.fetchFirst(
                "select r.payment_id, r.of_payment_id, r.approver, r.reason from "
                "refund_line l join bill_refund r on r.id = l.refund_id where "
                "l.of_line_id = ? and l.line_id = ?",
                {original.id, stored->lines[i].id});
            ASSERT_TRUE(link) << original.item;
            EXPECT_EQ((*link)[0].integer, stored->paymentId);
            EXPECT_EQ((*link)[1].integer, sold.paymentId);
            EXPECT_EQ((*link)[2].display(), "admin");
            EXPECT_EQ((*link)[3].display(), "Returned");
        }
        const auto payment = c.fetchFirst("select method, total, till, uid from bill_payment where id = ?",
                                          {stored->paymentId});
        ASSERT_TRUE(payment);
        EXPECT_EQ((*payment)[0].display(), "Cash");
        EXPECT_EQ((*payment)[1].display(), step.total);
        EXPECT_EQ((*payment)[2].display(), "Till 1");
        // Its record: kind refund, its payment, the tax by rate negative, its own lines.
        const auto record = journal::findByReceipt(c, stored->number);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->kind, journal::kRefund);
        EXPECT_EQ(record->paymentId, stored->paymentId);
        EXPECT_EQ(record->total, step.total);
        EXPECT_EQ(record->taxByRate, step.taxByRate);
        const auto lines = journal::parseSaleLines(record->lines);
        ASSERT_TRUE(lines);
        std::vector<std::int64_t> ids;
        for (const refund::BillLine& line : stored->lines) ids.push_back(line.id);
        EXPECT_EQ(lines->ids, ids);
    }
    const refund::Bill now = desk().find(number.text());
    std::vector<bool> refunded;
    for (const refund::BillLine& line : now.lines) refunded.push_back(line.refunded);
    EXPECT_EQ(refunded, GetParam().refunded);
    auto c = dir.connect();
    for (const journal::TillCheck& till : journal::verify(c)) EXPECT_TRUE(till.intact()) << till.line();
}

INSTANTIATE_TEST_SUITE_P(
    Desk, Refunds,
    testing::Values(
        RefundCase{"OneLineOfThree",
                   kThree,
                   {{{1}, std::nullopt, "-4.20", "5.0:-4.00:-0.20"}},
                   {false, true, false}},
        RefundCase{"AllLinesThenNothingLeft",
                   kThree,
                   {{{0, 1, 2}, std::nullopt, "-7.95", "0.0:-1.00:0.00;5.0:-4.00:-0.20;10.0:-2.50:-0.25"},
                    {{0}, Problem::NothingLeft, "", ""}},
                   {true, true, true}},
        RefundCase{"TheRestAfterAPartialRefund",
                   kThree,
                   {{{1}, std::nullopt, "-4.20", "5.0:-4.00:-0.20"},
                    {{0, 2}, std::nullopt, "-3.75", "0.0:-1.00:0.00;10.0:-2.50:-0.25"}},
                   {true, true, true}},
        RefundCase{"TheSameLineTwice",
                   kThree,
                   {{{1}, std::nullopt, "-4.20", "5.0:-4.00:-0.20"},
                    {{1}, Problem::AlreadyRefunded, "", ""},
                    {{0, 1}, Problem::AlreadyRefunded, "", ""}},
                   {false, true, false}},
        RefundCase{"LinesOfTwoRatesEachReversedAtItsOwn",
                   {{"Soap", "10.00", "5"}, {"Wine", "20.00", "20"}},
                   {{{0, 1}, std::nullopt, "-34.50", "5.0:-10.00:-0.50;20.0:-20.00:-4.00"}},
                   {true, true}},
        RefundCase{"NoLineMarked", kThree, {{{}, Problem::NothingMarked, "", ""}}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Desk, FindsTheBillByItsRecordsLinesNotByItsNumber) {
    // Two tills' bills saved in the same second share bill_no and bill_date: each keeps its own lines.
    const journal::ReceiptNumber first = sell(kThree, "Visa Card");
    auto c = dir.connect();
    support::sell(c, "Till 2", "2026-01-01 12:00:00", {{"Bread", "3.00", "0"}});
    const refund::Bill bill = desk().find("  " + first.text() + "\n");
    EXPECT_EQ(bill.number, first);
    EXPECT_EQ(bill.method, "Visa Card");
    EXPECT_EQ(bill.till, "Till 1");
    EXPECT_EQ(bill.soldAt, "2026-01-01 12:00:00");
    ASSERT_EQ(bill.lines.size(), 3u);
    EXPECT_EQ(bill.lines[0].item, "Tea");
    EXPECT_EQ(bill.lines[0].amount, "2.50");
    EXPECT_EQ(bill.lines[0].rate, "10");
    EXPECT_EQ(bill.lines[2].item, "Water");
}

TEST_F(Desk, RefusesWhatCannotBeRefunded) {
    auto c = dir.connect();
    const journal::ReceiptNumber sale = sell(kThree);
    const journal::ReceiptNumber unpaid =
        support::sell(c, "Till 1", "2026-01-01 12:01:00", {{"Tea", "2.50", "10"}}, "Cash", false);
    {
        db::Transaction t(c, db::Transaction::Writing{});
        journal::append(
            c, {"Till 1", std::string(journal::kNoSale), "2026-01-01 12:02:00", "emp", {}, "0.00", "", ""});
        t.commit();
    }
    std::optional<refund::Stored> stored;
    ASSERT_EQ(refundLines(sale, {0}, &stored), std::nullopt);
    const struct {
        std::string receipt;
        Problem problem;
    } cases[] = {{"Till 1-000099", Problem::NoSuchReceipt},
                 {"Till 9-000001", Problem::NoSuchReceipt},
                 {"not a number", Problem::NoSuchReceipt},
                 {"Till 1-000003", Problem::NoSuchReceipt},  // the No Sale
                 {stored->number.text(), Problem::RefundOfRefund},
                 {unpaid.text(), Problem::BeforePayments}};
    for (const auto& each : cases) {
        try {
            desk().find(each.receipt);
            ADD_FAILURE() << each.receipt << " found";
        } catch (const refund::Refused& refused) {
            EXPECT_EQ(refused.problem(), each.problem) << each.receipt;
        }
    }
    // The ids of another bill's lines are not this bill's to give back.
    const auto before = counts();
    const refund::Bill other = desk().find(sale.text());
    EXPECT_THROW(desk().refund(unpaid, {{other.lines[1].id}, "Other", "Cash", "admin"}, kLater),
                 refund::Refused);
    try {
        desk().refund(sale, {{other.lines[1].id + 1000}, "Other", "Cash", "admin"}, kLater);
        ADD_FAILURE() << "a line of no bill refunded";
    } catch (const refund::Refused& refused) {
        EXPECT_EQ(refused.problem(), Problem::NothingMarked);
    }
    EXPECT_EQ(counts(), before);
}

TEST_F(Desk, ADatabaseWithoutTheTablesSaysSo) {
    const journal::ReceiptNumber sale = sell(kThree);
    dir.connect().run("DROP TABLE refund_line");
    EXPECT_FALSE(desk().keepsRefunds());
    try {
        desk().find(sale.text());
        ADD_FAILURE() << "found";
    } catch (const refund::Refused& refused) {
        EXPECT_EQ(refused.problem(), Problem::NoRefundTables);
        EXPECT_STREQ(refused.what(), "This database keeps no refunds yet: run pos_setup --upgrade");
    }
    auto c = dir.connect();
    EXPECT_EQ(db::addRefundTables(c), std::vector<std::string>{"refund_line"});
    EXPECT_TRUE(desk().keepsRefunds());
}

TEST_F(Desk, TwoTillsRefundingOneLineAtOnceStoreExactlyOne) {
    if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
    constexpr int kTills = 4;
    for (int round = 0; round < 5; ++round) {
        const journal::ReceiptNumber sale = sell(kThree);
        const std::int64_t line = desk().find(sale.text()).lines[1].id;
        std::atomic<int> ready = 0;
        std::atomic<int> stored = 0;
        std::atomic<int> already = 0;
        std::vector<std::thread> tills;
        for (int t = 0; t < kTills; ++t)
            tills.emplace_back([&, t] {
                refund::Desk till = desk("Till " + std::to_string(t + 2));
                ++ready;
                while (ready < kTills) std::this_thread::yield();
                try {
                    till.refund(sale, {{line}, "Returned", "Cash", "admin"}, kLater);
                    ++stored;
                } catch (const refund::Refused& refused) {
                    if (refused.problem() == Problem::AlreadyRefunded) ++already;
                } catch (const std::exception& failure) {
                    ADD_FAILURE() << failure.what();
                }
            });
        for (std::thread& till : tills) till.join();
        EXPECT_EQ(stored, 1) << "round " << round;
        EXPECT_EQ(already, kTills - 1) << "round " << round;
        auto c = dir.connect();
        EXPECT_EQ((*c.fetchFirst("select count(*) from refund_line where of_line_id = ?", {line}))[0].integer,
                  1);
    }
    auto c = dir.connect();
    EXPECT_EQ(support::rowsOf(c, "bill_refund"), 5);
    for (const journal::TillCheck& till : journal::verify(c)) EXPECT_TRUE(till.intact()) << till.line();
}

TEST_F(Desk, AFailureInTheMiddleStoresNothingAndARetryStoresOneRefund) {
    const journal::ReceiptNumber sale = sell(kThree);
    auto c = dir.connect();
    // The journal refuses the refund's record: its lines, payment and links are written by then.
    if (support::onServer()) {
        c.run(R"sql(CREATE FUNCTION refuse_refund() RETURNS trigger LANGUAGE plpgsql AS $$
                        BEGIN RAISE EXCEPTION 'disk full'; END $$;
                    CREATE TRIGGER refuse_refund BEFORE INSERT ON journal FOR EACH ROW
                        WHEN (NEW.kind = 'refund') EXECUTE FUNCTION refuse_refund())sql");
    } else {
        c.run(
            "CREATE TRIGGER refuse_refund BEFORE INSERT ON journal WHEN NEW.kind = 'refund' "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    const auto before = counts();
    const std::int64_t line = desk().find(sale.text()).lines[0].id;
    try {
        desk().refund(sale, {{line}, "Damaged", "Cash", "admin"}, kLater);
        ADD_FAILURE() << "stored";
    } catch (const refund::Refused& refused) {
        ADD_FAILURE() << refused.what();
    } catch (const std::exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("disk full"), std::string::npos) << failure.what();
    }
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(desk().find(sale.text()).lines[0].refunded);

    c.run(support::onServer() ? "DROP TRIGGER refuse_refund ON journal" : "DROP TRIGGER refuse_refund");
    desk().refund(sale, {{line}, "Damaged", "Cash", "admin"}, kLater);
    EXPECT_EQ(counts()[2], before[2] + 1);
    EXPECT_TRUE(desk().find(sale.text()).lines[0].refunded);
}

// A shop moving its pos.db to a server keeps its refunds, and a line given back on the till stays given
// back on the server.
TEST(RefundImport, CopiesTheRefundsWithTheirLinks) {
    if (!support::onServer()) GTEST_SKIP() << "an import goes to a server";
    WorkDir dir(WorkDir::Database::Empty);
    const std::string file = (dir.path() / "till.db").string();
    journal::ReceiptNumber sale;
    {
        db::Connection till(db::Settings::sqlite(file));
        db::createTables(till);
        sale = support::sell(till, "Till 1", "2026-01-01 12:00:00", kThree);
    }
    refund::Desk onTill(db::Settings::sqlite(file), "Till 1", "emp");
    const std::int64_t line = onTill.find(sale.text()).lines[1].id;
    onTill.refund(sale, {{line}, "Returned", "Cash", "admin"}, kLater);

    db::Connection from(db::Settings::sqlite(file));
    auto to = dir.connect();
    db::copyAll(from, to);
    const char* reads[] = {
        "select id, payment_id, of_payment_id, uid, approver, reason, at from bill_refund order by id",
        "select id, refund_id, of_line_id, line_id from refund_line order by id"};
    for (const char* read : reads) {
        std::vector<std::string> a, b;
        for (const db::Row& row : from.fetchAll(read)) a.push_back(db::literal(row));
        for (const db::Row& row : to.fetchAll(read)) b.push_back(db::literal(row));
        EXPECT_EQ(a, b) << read;
        EXPECT_EQ(b.size(), 1u) << read;
    }
    refund::Desk onServer(dir.settings(), "Till 1", "emp");
    EXPECT_TRUE(onServer.find(sale.text()).lines[1].refunded);
    try {
        onServer.refund(sale, {{line}, "Returned", "Cash", "admin"}, kLater);
        ADD_FAILURE() << "refunded twice";
    } catch (const refund::Refused& refused) {
        EXPECT_EQ(refused.problem(), Problem::AlreadyRefunded);
    }
    onServer.refund(sale, {{onServer.find(sale.text()).lines[0].id}, "Returned", "Cash", "admin"}, kLater);
    EXPECT_EQ(support::rowsOf(to, "bill_refund"), 2) << "new ids after the copied ones";
}

TEST(RefundAmount, IsNegatedInTheFormItWasWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.50", "-12.50"}, {"12.5", "-12.5"}, {"3", "-3"}, {"-3.0", "3.0"}, {"+7", "-7"}, {"1e2", "-1e2"}};
    for (const auto& [amount, negative] : cases) EXPECT_EQ(refund::negated(amount), negative) << amount;
}

}  // namespace
