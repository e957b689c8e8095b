// A read whose rows are still coming when the connection is wanted for something else, on both
// engines: another statement in the middle of it, or the read left before its end.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "db/connection.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

// The numbers 1 to `last`, in order, as one statement both engines read alike.
std::string numbersTo(int last) {
    return "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
           std::to_string(last) + ") select i from n";
}

TEST(Streams, AStatementInTheMiddleOfAReadLeavesBothWhole) {
    WorkDir dir;
    auto connection = dir.connect();
    constexpr int kRows = 30'000;
    db::Query numbers(connection, numbersTo(kRows));
    int seen = 0;
    while (seen < 10 && numbers.step()) ASSERT_EQ(numbers.text(0), std::to_string(++seen));
    EXPECT_EQ(connection.execute("insert into category (cat_id,cat_name,status) values (?,?,?)",
                                 {std::string("C9"), std::string("Snacks"), std::string("Active")}),
              1);
    const auto stored =
        connection.fetchAll("select cat_name from category where cat_id = ?", {std::string("C9")});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0].text, "Snacks");
    // The read goes on where it was, to its end.
    while (numbers.step()) ASSERT_EQ(numbers.text(0), std::to_string(++seen));
    EXPECT_EQ(seen, kRows);
}

TEST(Streams, AReadLeftAfterItsFirstRowFreesTheConnection) {
    WorkDir dir;
    auto connection = dir.connect();
    // Far more rows than would be read through in a test's time: the rest are not waited for.
    for (int round = 0; round < 3; ++round) {
        const auto first = connection.fetchFirst(numbersTo(100'000'000));
        ASSERT_TRUE(first);
        EXPECT_EQ((*first)[0].display(), "1");
        EXPECT_EQ(connection.fetchAll(numbersTo(3)).size(), 3u) << "round " << round;
    }
    EXPECT_EQ(connection.execute("insert into category (cat_id,cat_name,status) values (?,?,?)",
                                 {std::string("C9"), std::string("Snacks"), std::string("Active")}),
              1);
}

// The journal's check reads every record under one snapshot and looks up the lines of each batch
// of sales in the middle of it: a read there must not take the rest of its rows to free the
// connection, however many there are.
TEST(Streams, AStatementInTheMiddleOfALongReadInASnapshotTakesNothingOfTheRest) {
    WorkDir dir;
    auto connection = dir.connect();
    db::Transaction snapshot(connection, db::Transaction::Snapshot{});
    {
        db::Query numbers(connection, numbersTo(100'000'000));
        int seen = 0;
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 25'000; ++i) {
                ASSERT_TRUE(numbers.step());
                ASSERT_EQ(numbers.text(0), std::to_string(++seen));
            }
            EXPECT_EQ(connection.fetchAll(numbersTo(3)).size(), 3u) << "round " << round;
        }
    }
    // A read left in the middle of its snapshot leaves the snapshot usable.
    EXPECT_EQ(connection.fetchAll(numbersTo(5)).size(), 5u);
    snapshot.commit();
}

}  // namespace
