// pos_setup --verify over a journal that someone with the database changed: each change is found and its
// record named, on either engine; the intact journal passes.

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "db/connection.h"
#include "journal/journal.h"
#include "setup_run.h"
#include "support/workdir.h"
#include "tills.h"

namespace {

using support::WorkDir;

// Till T1: sale, No Sale, sale, Z 1, sale, Z 2; till T2: two sales.
struct Shop {
    std::vector<journal::Record> t1;
    std::vector<journal::Record> t2;
};

Shop openShop(db::Connection& c) {
    Shop shop;
    shop.t1.push_back(support::saveSale(c, "T1", "2026-03-01 09:00:00", {{"Tea", "2.50", "5"}}));
    shop.t1.push_back(support::record(c, "T1", "2026-03-01 09:05:00", journal::kNoSale));
    shop.t1.push_back(
        support::saveSale(c, "T1", "2026-03-01 10:00:00", {{"Cake", "3.00", "5"}, {"Water", "1.00", "0"}}));
    shop.t1.push_back(
        support::record(c, "T1", "2026-03-01 12:00:00", journal::kZReport, journal::formatZLines(1)));
    shop.t2.push_back(support::saveSale(c, "T2", "2026-03-01 12:30:00", {{"Bread", "2.50", "5"}}));
    shop.t1.push_back(support::saveSale(c, "T1", "2026-03-01 13:00:00", {{"Cola", "1.50", "5"}}));
    shop.t2.push_back(support::saveSale(c, "T2", "2026-03-01 14:00:00", {{"Crisps", "1.00", "12.5"}}));
    shop.t1.push_back(
        support::record(c, "T1", "2026-03-01 18:00:00", journal::kZReport, journal::formatZLines(2)));
    return shop;
}

std::string named(const journal::Record& record) {
    return "till T1: record seq " + std::to_string(record.seq) + " (id " + std::to_string(record.id) + "): ";
}

std::string id(std::int64_t value) { return std::to_string(value); }

std::int64_t firstLine(const journal::Record& sale) { return journal::parseSaleLines(sale.lines)->ids.at(0); }

struct Tampering {
    const char* name;
    // Changes the database; the line --verify is to print for T1.
    std::function<std::string(db::Connection&, const Shop&)> tamper;
};

class Verify : public testing::TestWithParam<Tampering> {
  protected:
    QString target() const {
        return support::onServer() ? QString::fromStdString(dir.settings().server) : QStringLiteral("pos.db");
    }
    WorkDir dir;
};

TEST_P(Verify, FindsTheChangeAndNamesItsRecord) {
    db::Connection c = dir.connect();
    const Shop shop = openShop(c);
    const std::string expected = GetParam().tamper(c, shop);
    const support::SetupRun run = support::setup({"--verify", "--db", target()}, QString());
    const bool intact = expected.ends_with("chain intact");
    EXPECT_EQ(run.exitCode, intact ? 0 : 1) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), expected + "\ntill T2: 2 records, chain intact\n")
        << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Journal, Verify,
    testing::Values(
        Tampering{"Intact", [](db::Connection&,
                               const Shop&) { return std::string("till T1: 6 records, chain intact"); }},
        Tampering{"AnAmountChangedInTheJournal",
                  [](db::Connection& c, const Shop& shop) {
                      support::dropGuards(c);
                      c.execute("update journal set total = '0.50' where id = ?", {shop.t1[2].id});
                      return named(shop.t1[2]) + "its hash does not match its fields";
                  }},
        Tampering{"ABillLinesAmountChanged",
                  [](db::Connection& c, const Shop& shop) {
                      c.execute("update bill_items set bill_amount = '0.30' where id = ?",
                                {firstLine(shop.t1[2])});
                      return named(shop.t1[2]) + "its bill's stored lines no longer match their digest";
                  }},
        Tampering{"ABillLinesNameChanged",
                  [](db::Connection& c, const Shop& shop) {
                      c.execute("update bill_items set item_name = 'Water' where id = ?",
                                {firstLine(shop.t1[4])});
                      return named(shop.t1[4]) + "its bill's stored lines no longer match their digest";
                  }},
        Tampering{"ABillLineDeleted",
                  [](db::Connection& c, const Shop& shop) {
                      c.execute("delete from bill_items where id = ?", {firstLine(shop.t1[0])});
                      return named(shop.t1[0]) + "its bill line " + id(firstLine(shop.t1[0])) + " is missing";
                  }},
        Tampering{"ARowDeleted",
                  [](db::Connection& c, const Shop& shop) {
                      support::dropGuards(c);
                      c.execute("delete from journal where id = ?", {shop.t1[1].id});
                      return named(shop.t1[2]) + "seq 2 missing before it";
                  }},
        Tampering{
            "ARowInserted",
            [](db::Connection& c, const Shop& shop) {
                support::dropGuards(c, true);
                c.execute(
                    "insert into journal (till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, "
                    "prev_hash, hash, version) select till, seq, kind, at, uid, payment_id, '0.01', "
                    "tax_by_rate, lines, prev_hash, hash, version from journal where id = ?",
                    {shop.t1[3].id});
                const auto added = c.fetchFirst("select max(id) from journal");
                return "till T1: record seq 4 (id " + id((*added)[0].integer) + "): seq 4 is repeated";
            }},
        Tampering{"TwoRowsSeqSwapped",
                  [](db::Connection& c, const Shop& shop) {
                      support::dropGuards(c);
                      c.execute("update journal set seq = -1 where id = ?", {shop.t1[1].id});
                      c.execute("update journal set seq = 2 where id = ?", {shop.t1[2].id});
                      c.execute("update journal set seq = 3 where id = ?", {shop.t1[1].id});
                      return "till T1: record seq 2 (id " + id(shop.t1[2].id) +
                             "): its hash does not match its fields";
                  }},
        Tampering{"AZNumberReset",
                  [](db::Connection& c, const Shop&) {
                      const auto z = support::record(c, "T1", "2026-03-02 18:00:00", journal::kZReport,
                                                     journal::formatZLines(1));
                      return named(z) + "Z number 1 is not one more than the last, 2";
                  }},
        Tampering{
            "TheClockSetBackBetweenTwoBills",
            [](db::Connection& c, const Shop&) {
                const auto sale = support::saveSale(c, "T1", "2026-03-01 17:59:59", {{"Tea", "2.50", "5"}});
                return named(sale) +
                       "its time 2026-03-01 17:59:59 is earlier than the record before it (2026-03-01 "
                       "18:00:00)";
            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerifyOf, OneTillLooksAtThatTillOnly) {
    WorkDir dir;
    db::Connection c = dir.connect();
    const Shop shop = openShop(c);
    support::dropGuards(c);
    c.execute("update journal set uid = 'x' where id = ?", {shop.t1[0].id});
    const QString target =
        support::onServer() ? QString::fromStdString(dir.settings().server) : QStringLiteral("pos.db");
    const auto t2 = support::setup({"--verify", "--db", target, "--till", "T2"}, QString());
    EXPECT_EQ(t2.exitCode, 0) << t2.err.toStdString();
    EXPECT_EQ(t2.out.toStdString(), "till T2: 2 records, chain intact\n");
    const auto t1 = support::setup({"--verify", "--db", target, "--till", "T1"}, QString());
    EXPECT_EQ(t1.exitCode, 1);
    EXPECT_EQ(t1.out.toStdString(), named(shop.t1[0]) + "its hash does not match its fields\n");
}

TEST(VerifyOf, AFileThatIsNoDatabaseOrHasNoJournalIsRefused) {
    WorkDir dir(WorkDir::Database::None);
    QFile notes(QStringLiteral("notes.db"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write(QByteArray(4096, 'x'));
    notes.close();
    const auto garbage = support::setup({"--verify", "--db", "notes.db"}, QString());
    EXPECT_EQ(garbage.exitCode, 1);
    EXPECT_TRUE(garbage.err.contains("notes.db is not a database of the program: file is not a database"))
        << garbage.err.toStdString();

    db::Connection("old.db").run("CREATE TABLE bill_items (id INTEGER PRIMARY KEY)");
    const auto old = support::setup({"--verify", "--db", "old.db"}, QString());
    EXPECT_EQ(old.exitCode, 1);
    EXPECT_TRUE(old.err.contains("old.db has no journal; pos_setup --upgrade adds it"))
        << old.err.toStdString();

    const auto missing = support::setup({"--verify", "--db", "missing.db"}, QString());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(QStringLiteral("missing.db"))) << "no empty file is made";
    EXPECT_EQ(support::setup({"--till", "T1"}).exitCode, 2) << "--till belongs to --verify";
}

// A database made before the journal gets it from --upgrade and starts its chains there; --import copies
// it to a server with its hashes intact.
TEST(VerifyOf, AnUpgradedDatabaseStartsItsChains) {
    WorkDir dir;
    db::Connection c = dir.connect();
    c.run("DROP TABLE journal");
    const QString target =
        support::onServer() ? QString::fromStdString(dir.settings().server) : QStringLiteral("pos.db");
    const auto upgraded = support::setup({"--upgrade", "--db", target}, QString());
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    EXPECT_TRUE(upgraded.out.endsWith("the table journal.\n")) << upgraded.out.toStdString();
    support::saveSale(c, "T1", "2026-03-01 09:00:00", {{"Tea", "2.50", "5"}});
    const auto checked = support::setup({"--verify", "--db", target}, QString());
    EXPECT_EQ(checked.out.toStdString(), "till T1: 1 records, chain intact\n");
}

}  // namespace

namespace {

TEST(VerifyOf, AnImportedJournalKeepsItsChains) {
    if (!support::onServer()) GTEST_SKIP() << "needs the test database server (POS_TEST_SERVER)";
    WorkDir server(WorkDir::Database::Empty);
    ASSERT_EQ(support::setup({"--db", "till.db"}).exitCode, 0);
    {
        db::Connection till(db::Settings::sqlite("till.db"));
        openShop(till);
    }
    const QString target = QString::fromStdString(server.settings().server);
    const auto copied = support::setup({"--import", "till.db", "--db", target});
    ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString();
    EXPECT_TRUE(copied.out.contains("journal 8, bill_refund 0, refund_line 0.")) << copied.out.toStdString();
    const auto checked = support::setup({"--verify", "--db", target}, QString());
    EXPECT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    EXPECT_EQ(checked.out.toStdString(),
              "till T1: 6 records, chain intact\ntill T2: 2 records, chain intact\n");
    db::Connection shop = server.connect();
    EXPECT_EQ(support::record(shop, "T1", "2026-03-02 09:00:00", journal::kNoSale).seq, 7);
    EXPECT_GT((*shop.fetchFirst("select max(id) from journal"))[0].integer, 8) << "ids after the copied ones";
}

}  // namespace
