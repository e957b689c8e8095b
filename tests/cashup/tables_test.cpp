// What counts as a table of the database, to each of the program's look-ups alike.

#include <gtest/gtest.h>

#include "cashup/period_sums.h"
#include "db/journal_schema.h"
#include "db/schema.h"
#include "journal/journal.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

struct Kind {
    const char* name;
    const char* makeJournal;  // a thing named journal, made after the table is dropped
    const char* makeRefund;   // the same named bill_refund
    bool table;               // on SQLite
    bool tableOnServer;
};

// A view that takes inserts is a table on the server (the program's inserts go through it), none on
// SQLite, whose views take none.
const Kind kKinds[] = {
    {"Table", "CREATE TABLE journal (id INTEGER)",
     "CREATE TABLE bill_refund (id INTEGER, payment_id INTEGER)", true, true},
    {"None", nullptr, nullptr, false, false},
    {"View", "CREATE VIEW journal AS SELECT count(*) n FROM bill_items",
     "CREATE VIEW bill_refund AS SELECT count(*) id, 0 payment_id FROM bill_items", false, false},
    {"ViewTakingInserts", "CREATE VIEW journal AS SELECT * FROM bill_items",
     "CREATE VIEW bill_refund AS SELECT id, bill_no AS payment_id FROM bill_items", false, true},
    {"Index", "CREATE INDEX journal ON bill_items (bill_no)",
     "CREATE INDEX bill_refund ON bill_items (bill_no)", false, false},
};

TEST(TableLookUps, EveryLookUpFindsTheSameTables) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        WorkDir dir;
        db::Connection c = dir.connect();
        c.run("DROP TABLE journal");
        c.run("DROP TABLE IF EXISTS bill_refund");
        if (kind.makeJournal) c.run(kind.makeJournal);
        if (kind.makeRefund) c.run(kind.makeRefund);
        const bool expected = support::onServer() ? kind.tableOnServer : kind.table;

        EXPECT_EQ(db::hasTable(c, "journal"), expected);
        EXPECT_EQ(journal::present(c), expected);
        {
            db::Transaction transaction(c, db::Transaction::Writing{});
            EXPECT_EQ(db::serialiseWhereTable(c, "till T1", "journal"), expected);
        }
        EXPECT_EQ(db::hasTable(c, "bill_refund"), expected);
        EXPECT_EQ(cashup::tablesOf(c).refunds, expected);
        const cashup::TablesAndTills read = cashup::tablesAndTills(c);
        EXPECT_EQ(read.tables.refunds, expected);
        EXPECT_TRUE(read.tables.payments && read.tables.counts && cashup::tablesOf(c).payments);
    }
}

}  // namespace
