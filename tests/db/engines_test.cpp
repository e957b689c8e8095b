// What must read the same on both engines: statements, searches, texts, numbers and failures. The
// suite runs once on SQLite and once on a PostgreSQL server (POS_TEST_SERVER); cases that only
// make sense on one engine say so.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "db/connection.h"
#include "db/sql.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

// Statements as the screens write them, and the text each engine is given. A null text means the
// statement is refused, on both engines, because they would read it differently. Every statement
// that is built also runs on the suite's engine over two products, P1 "Cola" in C1 and P2 "Tea" in
// C2, and finds `rows` rows.
struct Built {
    const char* name;
    db::Sql (*build)();
    const char* sqlite;
    const char* postgres;
    std::vector<std::string> params = {};
    std::size_t rows = 0;
};

void PrintTo(const Built& built, std::ostream* os) { *os << built.name; }

const Built kBuilt[] = {
    {"PlaceholdersInOrder",
     [] { return db::Sql("select id from product where pd_id = ? and pd_name = ?"); },
     "select id from product where pd_id = ? and pd_name = ?",
     "select id from product where pd_id = $1 and pd_name = $2",
     {"P1", "Cola"},
     1},
    {"LikeFoldsAsciiOnly",
     [] { return "select id from product where " + db::like("pd_name"); },
     "select id from product where (pd_name LIKE ?)",
     "select id from product where (lower(pd_name::text COLLATE \"C\") LIKE lower($1::text COLLATE \"C\") "
     "ESCAPE '')",
     {"%COLA%"},
     1},
    {"LikesAfterOtherParameters",
     [] {
         return "select id from product where pd_id = ? and " + db::like("pd_name") + " and " +
                db::like("pd_category");
     },
     "select id from product where pd_id = ? and (pd_name LIKE ?) and (pd_category LIKE ?)",
     "select id from product where pd_id = $1 and (lower(pd_name::text COLLATE \"C\") LIKE lower($2::text "
     "COLLATE \"C\") ESCAPE '') and (lower(pd_category::text COLLATE \"C\") LIKE lower($3::text COLLATE "
     "\"C\") ESCAPE '')",
     {"P1", "c%", "%1"},
     1},
    {"QualifiedColumn",
     [] { return "select p.id from product p where " + db::like("p.pd_name"); },
     "select p.id from product p where (p.pd_name LIKE ?)",
     "select p.id from product p where (lower(p.pd_name::text COLLATE \"C\") LIKE lower($1::text COLLATE "
     "\"C\") ESCAPE '')",
     {"t_A"},
     1},
    {"NotLikeBuilt",
     [] { return "select id from product where not " + db::like("pd_name") + " and pd_id = ?"; },
     "select id from product where not (pd_name LIKE ?) and pd_id = ?",
     "select id from product where not (lower(pd_name::text COLLATE \"C\") LIKE lower($1::text COLLATE "
     "\"C\") ESCAPE '') and pd_id = $2",
     {"%cola%", "P2"},
     1},
    {"NotLikeWrittenOut", [] { return db::Sql("select id from product where pd_name not like ?"); }, nullptr,
     nullptr},
    {"LowerLikeWrittenOut", [] { return db::Sql("select id from product where lower(pd_name) like ?"); },
     nullptr, nullptr},
    {"LowerOfAColumnIsNoColumn", [] { return "select id from product where " + db::like("lower(pd_name)"); },
     nullptr, nullptr},
    {"ConcatenationLikeWrittenOut",
     [] { return db::Sql("select id from product where pd_id || pd_name like ?"); }, nullptr, nullptr},
    {"ConcatenationIsNoColumn", [] { return "select id from product where " + db::like("pd_id || pd_name"); },
     nullptr, nullptr},
    {"LikeInAnyLetterCaseWrittenOut", [] { return db::Sql("select id from product where pd_name LiKe ?"); },
     nullptr, nullptr},
    {"MarkInBlockComment",
     [] { return db::Sql("select id from product /* pd_id = ? */ where pd_id = ?"); },
     "select id from product /* pd_id = ? */ where pd_id = ?",
     "select id from product /* pd_id = ? */ where pd_id = $1",
     {"P2"},
     1},
    {"BlockCommentInsideAComment", [] { return db::Sql("select id /* a /* b */ ? */ from product"); },
     nullptr, nullptr},
    {"MarkInLineComment",
     [] { return db::Sql("select id from product -- by ? like this\nwhere pd_id = ?"); },
     "select id from product -- by ? like this\nwhere pd_id = ?",
     "select id from product -- by ? like this\nwhere pd_id = $1",
     {"P2"},
     1},
    {"MarksAndLikesInsideTextsAndNames",
     [] { return db::Sql("select '?', 'it''s ? like', id as \"like ?\" from product where pd_id = ?"); },
     "select '?', 'it''s ? like', id as \"like ?\" from product where pd_id = ?",
     "select '?', 'it''s ? like', id as \"like ?\" from product where pd_id = $1",
     {"P1"},
     1},
    {"NamesThatContainLike",
     [] { return db::Sql("select id as likely, pd_name as unlike from product where pd_id = ?"); },
     "select id as likely, pd_name as unlike from product where pd_id = ?",
     "select id as likely, pd_name as unlike from product where pd_id = $1",
     {"P1"},
     1},
    {"NumberedParameter", [] { return db::Sql("select id from product where pd_id = ?1"); }, nullptr,
     nullptr},
    {"DollarParameter", [] { return db::Sql("select id from product where pd_id = $1"); }, nullptr, nullptr},
    {"UserTableQuoted",
     [] { return "select count(*) from " + db::table("user") + " where uid = ?"; },
     "select count(*) from \"user\" where uid = ?",
     "select count(*) from \"user\" where uid = $1",
     {"nobody"},
     1},
    {"QuoteInATableName", [] { return "select 1 from " + db::table("a\"b"); }, "select 1 from \"a\"\"b\"",
     "select 1 from \"a\"\"b\""},
    {"InsertionOrder",
     [] { return "select sid from storeinfo order by " + db::insertionOrder(); },
     "select sid from storeinfo order by rowid",
     "select sid from storeinfo order by rowid",
     {},
     1},
};

class Statements : public testing::TestWithParam<Built> {};

TEST_P(Statements, ReadTheSameOnBothEngines) {
    const Built& built = GetParam();
    if (!built.sqlite) {
        EXPECT_THROW(built.build().text(db::Engine::SQLite), std::invalid_argument);
        EXPECT_THROW(built.build().text(db::Engine::PostgreSQL), std::invalid_argument);
        return;
    }
    EXPECT_EQ(built.build().text(db::Engine::SQLite), built.sqlite);
    EXPECT_EQ(built.build().text(db::Engine::PostgreSQL), built.postgres);
    if (built.rows == 0) return;
    WorkDir dir;
    auto connection = dir.connect();
    for (const auto& [code, name, category] : {std::array{"P1", "Cola", "C1"}, std::array{"P2", "Tea", "C2"}})
        connection.execute("insert into product (pd_id,pd_name,pd_category) values (?,?,?)",
                           {std::string(code), std::string(name), std::string(category)});
    db::Params params(built.params.begin(), built.params.end());
    EXPECT_EQ(connection.fetchAll(built.build(), params).size(), built.rows);
}

INSTANTIATE_TEST_SUITE_P(Built, Statements, testing::ValuesIn(kBuilt),
                         [](const auto& info) { return std::string(info.param.name); });

// Searches match as SQLite's LIKE does on either engine: A to Z without regard to case, every
// other character exactly, "%" and "_" as the only wildcards.
struct Match {
    const char* name;
    const char* value;
    const char* pattern;
    bool matches;
};

void PrintTo(const Match& match, std::ostream* os) { *os << match.name; }

const Match kMatches[] = {
    {"AsciiLettersFold", "Cola", "%COLA%", true},
    {"AsciiLettersFoldTheOtherWay", "COCA COLA", "%cola%", true},
    {"UmlautIsExact", "Äpfel", "%äpfel%", false},
    {"UmlautMatchesItself", "Äpfel", "%Äpf%", true},
    {"CapitalIAndDotlessIDiffer", "IRMAK", "%ırmak%", false},
    {"DotlessIMatchesItself", "ırmak", "%ırmak%", true},
    {"CapitalIWithDotIsExact", "İstanbul", "%istanbul%", false},
    {"SharpSIsNotSS", "Straße", "%STRASSE%", false},
    {"GreekSigmaIsExact", "ΣΟΦΙΑ", "%σοφια%", false},
    {"UnderscoreIsOneCharacter", "Tea", "T_a", true},
    {"UnderscoreIsOneCharacterNotOneByte", "Tée", "T_e", true},
    {"UnderscoreNeedsACharacter", "Ta", "T_a", false},
    {"PercentIsAnyRun", "20261225", "%1225%", true},
    {"BackslashIsAPlainCharacter", "a\\b", "%a\\b%", true},
    {"BackslashEscapesNothing", "a%b", "a\\%b", false},
    {"EmptyPatternMatchesOnlyEmpty", "x", "", false},
    {"WholeValue", "x", "x", true},
    {"QuoteIsPlain", "Bob's tea", "%b's%", true},
};

class Like : public testing::TestWithParam<Match> {};

TEST_P(Like, MatchesAsSqliteDoes) {
    WorkDir dir;
    auto connection = dir.connect();
    connection.execute("insert into product (pd_id,pd_name) values (?,?)",
                       {std::string("P1"), std::string(GetParam().value)});
    const auto rows = connection.fetchAll("select pd_id from product where " + db::like("pd_name"),
                                          {std::string(GetParam().pattern)});
    EXPECT_EQ(rows.size(), GetParam().matches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Like, testing::ValuesIn(kMatches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Engines, TextsComeBackWithTheirCharactersAndNumbersAsNumbers) {
    WorkDir dir;
    auto connection = dir.connect();
    const std::string texts[] = {"007",    "12.50",   " 1",        "Crème brûlée",
                                 "日本語", "emoji 😀", "a\nb\r\nc", "'\"\\%_"};
    for (const std::string& text : texts)
        connection.execute("insert into bill_items (bill_no,item_name,bill_amount) values (?,?,?)",
                           {std::int64_t{20261225143005}, text, text});
    const auto rows =
        connection.fetchAll("select id, bill_no, item_name, bill_amount from bill_items order by id");
    ASSERT_EQ(rows.size(), std::size(texts));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0].kind, db::Value::Kind::Integer);
        EXPECT_EQ(rows[i][0].integer, static_cast<std::int64_t>(i + 1)) << "ids grow from 1";
        EXPECT_EQ(rows[i][1].kind, db::Value::Kind::Integer);
        EXPECT_EQ(rows[i][1].integer, 20261225143005);
        EXPECT_EQ(rows[i][2].kind, db::Value::Kind::Text);
        EXPECT_EQ(rows[i][2].text, texts[i]);
        EXPECT_EQ(rows[i][3].text, texts[i]);
    }
    EXPECT_EQ(connection.fetchAll("select item_name from bill_items where item_name is null").size(), 0u);
}

TEST(Engines, ANullParameterStoresNull) {
    WorkDir dir;
    auto connection = dir.connect();
    connection.execute("insert into category (cat_id,cat_name) values (?,?)", {std::string("C1"), nullptr});
    const auto row = connection.fetchFirst("select cat_name from category");
    ASSERT_TRUE(row);
    EXPECT_TRUE((*row)[0].isNull());
}

TEST(Engines, ExecuteCountsTheRowsChanged) {
    WorkDir dir;
    auto connection = dir.connect();
    for (const char* code : {"A", "B", "A"})
        connection.execute("insert into category (cat_id,cat_name,status) values (?,?,?)",
                           {std::string(code), std::string("n"), std::string("Active")});
    EXPECT_EQ(connection.execute("update category set status = ? where cat_id = ?",
                                 {std::string("Inactive"), std::string("A")}),
              2);
    EXPECT_EQ(connection.execute("delete from category where cat_id = ?", {std::string("Z")}), 0);
}

TEST(Engines, ALargeResultStreamsInOrder) {
    WorkDir dir;
    auto connection = dir.connect();
    constexpr int kRows = 25'003;  // more than one batch of a server cursor
    {
        db::Transaction transaction(connection);
        db::Statement insert(connection, "insert into bill_items (bill_no,item_name) values (?,?)");
        for (int i = 0; i < kRows; ++i) insert.execute({std::int64_t{i}, "item " + std::to_string(i)});
        transaction.commit();
    }
    db::Query query(
        connection,
        "select id, bill_no, item_name from bill_items where " + db::like("item_name") + " order by id",
        {std::string("item %")});
    int seen = 0;
    while (query.step()) {
        ASSERT_EQ(query.text(2), "item " + std::to_string(seen));
        ASSERT_EQ(query.row()[1].integer, seen);
        ++seen;
    }
    EXPECT_EQ(seen, kRows);
    EXPECT_EQ(connection.fetchAll("select id from bill_items where bill_no = ?", {std::int64_t{7}}).size(),
              1u)
        << "the connection works after the cursor";
}

TEST(Engines, AnUncommittedTransactionLeavesNothingAndACommittedOneEverything) {
    WorkDir dir;
    {
        auto connection = dir.connect();
        db::Transaction transaction(connection);
        connection.execute("insert into bill_items (bill_no) values (?)", {std::int64_t{1}});
    }
    EXPECT_FALSE(dir.connect().fetchFirst("select * from bill_items"));
    {
        auto connection = dir.connect();
        db::Transaction transaction(connection);
        db::Statement insert(connection, "insert into bill_items (bill_no) values (?)");
        insert.execute({std::int64_t{1}});
        insert.execute({std::int64_t{2}});
        transaction.commit();
    }
    EXPECT_EQ(dir.connect().fetchAll("select * from bill_items").size(), 2u);
}

TEST(Engines, AFailureInsideATransactionStoresNoneOfIt) {
    WorkDir dir;
    {
        auto connection = dir.connect();
        db::Transaction transaction(connection);
        connection.execute("insert into bill_items (bill_no) values (?)", {std::int64_t{1}});
        EXPECT_ANY_THROW(connection.execute("insert into no_such_table (x) values (?)", {std::string("x")}));
    }
    EXPECT_FALSE(dir.connect().fetchFirst("select * from bill_items"));
}

TEST(Engines, AMissingTableNamesIt) {
    WorkDir dir(WorkDir::Database::Empty);
    try {
        dir.connect().fetchAll("select * from category");
        FAIL() << "no failure";
    } catch (const std::exception& failure) {
        EXPECT_EQ(failure.what(), support::noSuchTable("category"));
    }
}

TEST(Engines, ALockHeldByAnotherConnectionIsWaitedForAndGivenUpAfterFiveSeconds) {
    WorkDir dir;
    auto holder = dir.connect();
    db::Transaction held(holder);
    holder.execute("update storeinfo set store_name = ?", {std::string("held")});
    if (!support::onServer()) holder.run("insert into category (cat_id) values ('lock')");
    int waits = 0;
    db::Connection waiting(dir.settings(), [&] { ++waits; });
    const auto start = std::chrono::steady_clock::now();
    try {
        waiting.execute("update storeinfo set store_name = ?", {std::string("mine")});
        FAIL() << "the lock was not held";
    } catch (const std::exception& failure) {
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(4900));
        EXPECT_LT(waited, std::chrono::seconds(8));
        EXPECT_EQ(std::string(failure.what()), support::lockNotGranted());
    }
    EXPECT_GT(waits, 50) << "the hook runs all along the wait";
}

TEST(Postgres, ASettingThatHoldsAPasswordIsRefusedWithoutShowingIt) {
    for (const char* setting :
         {"host=/nowhere dbname=shop password=hunter2", "postgresql://pos:hunter2@localhost/shop"}) {
        try {
            db::Connection connection(db::Settings::postgres(setting));
            FAIL() << "connected with " << setting;
        } catch (const db::Error& failure) {
            const std::string message = failure.what();
            EXPECT_NE(message.find("~/.pgpass"), std::string::npos) << message;
            EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
        }
    }
}

TEST(Postgres, ASettingThatIsNotAConnectionStringIsRefusedWithoutQuotingIt) {
    try {
        db::Connection connection(db::Settings::postgres("host=/nowhere secretword"));
        FAIL() << "connected";
    } catch (const db::Error& failure) {
        EXPECT_EQ(std::string(failure.what()).find("secretword"), std::string::npos) << failure.what();
    }
}

TEST(Postgres, ARefusedConnectionGivesTheClientLibrarysMessage) {
    try {
        db::Connection connection(db::Settings::postgres("host=/nonexistent-socket-dir dbname=shop"));
        FAIL() << "connected";
    } catch (const db::Error& failure) {
        EXPECT_NE(std::string(failure.what()).find("/nonexistent-socket-dir"), std::string::npos)
            << failure.what();
    }
}

TEST(Postgres, AConnectionDroppedMidActionFailsWithTheServersMessage) {
    if (!support::onServer()) GTEST_SKIP() << "a server connection";
    WorkDir dir;
    auto connection = dir.connect();
    const auto pid = connection.fetchFirst("select pg_backend_pid()");
    ASSERT_TRUE(pid);
    db::Transaction transaction(connection);
    connection.execute("insert into bill_items (bill_no) values (?)", {std::int64_t{1}});
    dir.connect().fetchFirst("select pg_terminate_backend(?::int)", {std::to_string((*pid)[0].integer)});
    try {
        connection.execute("insert into bill_items (bill_no) values (?)", {std::int64_t{2}});
        FAIL() << "the connection still worked";
    } catch (const db::Error& failure) {
        EXPECT_NE(std::string(failure.what()).find("terminating connection"), std::string::npos)
            << failure.what();
    }
    EXPECT_FALSE(dir.connect().fetchFirst("select * from bill_items")) << "nothing partial is stored";
}

TEST(Postgres, ATextWithANulIsRefusedRatherThanCut) {
    if (!support::onServer()) GTEST_SKIP() << "SQLite stores a NUL";
    WorkDir dir;
    EXPECT_THROW(dir.connect().execute("insert into category (cat_id) values (?)", {std::string("a\0b", 3)}),
                 db::Error);
}

}  // namespace

namespace {

// A statement that reads a hundred million rows and keeps none: one long step of the engine.
const char* kNothingMatches =
    "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000000) "
    "select i from n where i < 0";
const char* kNothingMatchesOnServer = "select i from generate_series(1, 100000000) as g(i) where i < 0";

std::string interruptedMessage() {
    return support::onServer() ? "canceling statement due to user request" : "interrupted";
}

TEST(Interrupt, EndsALongStepFromAnotherThreadWithTheEnginesMessage) {
    WorkDir dir;
    auto interrupt = std::make_shared<db::Interrupt>();
    db::Connection connection(dir.settings(), {}, interrupt);
    std::atomic<bool> stepping{false};
    std::thread canceller([&] {
        while (!stepping) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        interrupt->request();
    });
    stepping = true;
    try {
        // The server reads its first rows as the query opens, so the step may be in either.
        db::Query query(connection, support::onServer() ? kNothingMatchesOnServer : kNothingMatches);
        const bool row = query.step();
        canceller.join();
        FAIL() << "the step ended without the interrupt, row: " << row;
    } catch (const std::exception& error) {
        canceller.join();
        EXPECT_EQ(std::string(error.what()), interruptedMessage());
    }
    // Once asked, every later statement of the connection fails as well.
    EXPECT_THROW(connection.fetchAll("select 1"), std::exception);
}

TEST(Interrupt, AskedBeforeTheStatementFailsItAndLeavesOtherConnectionsAlone) {
    WorkDir dir;
    auto interrupt = std::make_shared<db::Interrupt>();
    interrupt->request();
    db::Connection stopped(dir.settings(), {}, interrupt);
    EXPECT_THROW(
        {
            db::Query query(stopped, support::onServer() ? kNothingMatchesOnServer : kNothingMatches);
            query.step();
        },
        std::exception);
    db::Connection other(dir.settings());
    EXPECT_EQ(other.fetchAll("select 1").size(), 1u);
}

}  // namespace
