#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "db/connection.h"
#include "db/password.h"
#include "platform/catch_all.h"
#include "support/workdir.h"
#include "ui/connected.h"

namespace {

TEST(Password, HashedFormCarriesItsOwnSaltAndVerifies) {
    const std::string first = db::hashPassword("s3cret pass");
    const std::string second = db::hashPassword("s3cret pass");
    EXPECT_TRUE(first.starts_with("$argon2id$v=19$m="));
    EXPECT_NE(first, second) << "a new salt for every stored password";
    EXPECT_TRUE(db::isHashedForm(first));
    EXPECT_TRUE(db::checkPassword("s3cret pass", first));
    EXPECT_TRUE(db::checkPassword("s3cret pass", second));
    EXPECT_FALSE(db::checkPassword("s3cret pass ", first));
    EXPECT_FALSE(db::checkPassword("S3cret pass", first));
    EXPECT_FALSE(db::checkPassword("", first));
    EXPECT_FALSE(db::checkPassword(first, first)) << "the stored text typed in is not the password";
}

// A stored value that is not in the hashed form, and what is typed against it.
struct PlainEntry {
    const char* name;
    std::string typed;
    std::string stored;
    bool verified;
};

void PrintTo(const PlainEntry& entry, std::ostream* os) {
    *os << '"' << entry.typed << "\" against \"" << entry.stored << '"';
}

class OlderPlainEntry : public testing::TestWithParam<PlainEntry> {};

TEST_P(OlderPlainEntry, MatchesCharacterForCharacter) {
    EXPECT_EQ(db::checkPassword(GetParam().typed, GetParam().stored), GetParam().verified);
}

INSTANTIATE_TEST_SUITE_P(
    db, OlderPlainEntry,
    testing::Values(PlainEntry{"SameText", "pw", "pw", true}, PlainEntry{"TrailingBlank", "pw ", "pw", false},
                    PlainEntry{"OtherCase", "PW", "pw", false}, PlainEntry{"Shorter", "p", "pw", false},
                    PlainEntry{"BothEmpty", "", "", true}, PlainEntry{"NothingTyped", "", "pw", false},
                    PlainEntry{"SameNonAsciiText", "p\u00e4ss", "p\u00e4ss", true},
                    // A text that starts like a hash is read as one, never compared as it is.
                    PlainEntry{"Argon2idPrefix", "$argon2id$", "$argon2id$", false},
                    PlainEntry{"Argon2iPrefix", "$argon2i$x", "$argon2i$x", false}),
    [](const testing::TestParamInfo<PlainEntry>& info) { return std::string(info.param.name); });

TEST(Values, DisplayAndTraceForms) {
    db::Value null;
    db::Value integer{db::Value::Kind::Integer, 42, 0.0, {}};
    db::Value real{db::Value::Kind::Real, 0, 12.5, {}};
    db::Value text{db::Value::Kind::Text, 0, 0.0, "it's"};
    EXPECT_EQ(null.display(), "");
    EXPECT_EQ(integer.display(), "42");
    EXPECT_EQ(real.display(), "12.5");
    EXPECT_EQ(db::literal({integer, db::Value{db::Value::Kind::Text, 0, 0.0, "C01"}, null, text}),
              "(42, 'C01', NULL, 'it\\'s')");
    EXPECT_EQ(db::Value(db::Value{db::Value::Kind::Text, 0, 0.0, "a\nb\r\tc\\"}).literal(),
              "'a\\nb\\r\\tc\\\\'")
        << "a trace line stays one line";
}

TEST(Connection, MissingFileIsCreatedEmpty) {
    if (support::onServer()) GTEST_SKIP() << "the SQLite file of the working directory";
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_FALSE(std::filesystem::exists("pos.db"));
    db::Connection connection;
    EXPECT_TRUE(std::filesystem::exists("pos.db"));
    EXPECT_TRUE(connection.fetchAll("select name from sqlite_master").empty());
}

TEST(Connection, TextsKeepTheirCharactersAndWritesCommit) {
    support::WorkDir dir;
    {
        db::Connection connection(dir.settings());
        EXPECT_EQ(connection.execute("insert into product (pd_id,price) values (?,?)",
                                     {std::string("007"), std::string("12.50")}),
                  1);
    }
    db::Connection other(dir.settings());
    const auto row = other.fetchFirst("select pd_id, price, typeof(price) from product");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0].display(), "007");
    EXPECT_EQ((*row)[1].display(), "12.50");
    EXPECT_EQ((*row)[2].display(), "text");
    EXPECT_FALSE(other.fetchFirst("select * from product where pd_id = ?", {std::string("7")}));
}

TEST(Connection, SettingsOfEveryConnection) {
    if (support::onServer()) GTEST_SKIP() << "the SQLite file of the working directory";
    support::WorkDir dir;
    db::Connection connection;
    EXPECT_EQ((*connection.fetchFirst("PRAGMA synchronous"))[0].integer, 2) << "FULL";
    EXPECT_EQ((*connection.fetchFirst("PRAGMA busy_timeout"))[0].integer, 5000);
}

TEST(Connection, UnwritableDirectoryFailsAtOpening) {
    if (support::onServer()) GTEST_SKIP() << "the SQLite file of the working directory";
    support::WorkDir dir(support::WorkDir::Database::None);
    std::filesystem::current_path("/proc");  // nothing can be created here, not even by root
    EXPECT_THROW(db::Connection(), std::exception);
}

// A statement whose prepare or bind fails is let go at once: the connection goes on working and
// closes with nothing left open (the sanitizer build's leak check sees any statement left behind).
TEST(Query, FailuresLeaveNoStatementOpen) {
    support::WorkDir dir;
    db::Connection connection(dir.settings());
    try {
        db::Query query(connection, "select ?", {std::string("one"), std::string("two")});
        ADD_FAILURE() << "a second value for one parameter is refused";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), support::onServer() ? "could not determine data type of parameter $2"
                                                         : "column index out of range");
    }
    EXPECT_ANY_THROW(db::Query(connection, "select * from nowhere"));
    EXPECT_EQ(connection.execute("update storeinfo set store_name = ?", {std::string("still works")}), 1);
}

TEST(Guard, ShowsTheEnginesOwnMessage) {
    support::WorkDir dir(support::WorkDir::Database::Empty);
    ui::ScriptedContext seams;
    QWidget owner;
    bool reached = false;
    EXPECT_FALSE(ui::connectedAction(&owner, dir.context(seams), [&](db::Connection& connection) {
        connection.fetchAll("select * from \"user\"");
        reached = true;
    }));
    EXPECT_FALSE(reached);
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(seams.dialogs.boxes()[0].owner, &owner);
    EXPECT_EQ(seams.dialogs.boxes()[0].title, "Error");
    EXPECT_EQ(seams.dialogs.boxes()[0].text, support::missingTableBox("user"));
}

TEST(Guard, FileThatIsNotADatabase) {
    if (support::onServer()) GTEST_SKIP() << "the SQLite file of the working directory";
    support::WorkDir dir(support::WorkDir::Database::None);
    { std::ofstream("pos.db") << "these are not the pages of a database, just some text of enough length\n"; }
    ui::ScriptedContext seams;
    QWidget owner;
    ui::connectedAction(&owner, dir.context(seams),
                        [](db::Connection& c) { c.fetchAll("select * from \"user\""); });
    EXPECT_EQ(seams.dialogs.lastText(), "Error due to : file is not a database");
}

// A database that cannot be opened at all (no right to create it, a folder in its place) shows the
// guard's box like any other failure.
TEST(Guard, OpeningFailureShowsTheGuardsBox) {
    if (support::onServer()) GTEST_SKIP() << "the SQLite file of the working directory";
    for (const bool folder : {false, true}) {
        support::WorkDir dir(support::WorkDir::Database::None);
        if (folder) {
            std::filesystem::create_directory("pos.db");
        } else {
            std::filesystem::current_path("/proc");
        }
        ui::ScriptedContext seams;
        QWidget owner;
        bool reached = false;
        EXPECT_FALSE(
            ui::connectedAction(&owner, dir.context(seams), [&](db::Connection&) { reached = true; }));
        EXPECT_FALSE(reached);
        ASSERT_EQ(seams.dialogs.boxes().size(), 1u) << (folder ? "folder" : "/proc");
        EXPECT_EQ(seams.dialogs.boxes()[0].text, "Error due to : unable to open database file");
        EXPECT_EQ(seams.dialogs.boxes()[0].owner, &owner);
    }
}

// What an action may throw, and the message that the guard's box and the unguarded wrapper's line
// give for it.
struct Failure {
    const char* name;
    std::function<void()> raise;
    std::string message;
};

void PrintTo(const Failure& failure, std::ostream* os) { *os << failure.name; }

struct NotAStandardException {};

class BothWrappers : public testing::TestWithParam<Failure> {};

TEST_P(BothWrappers, CatchTheFailureAndReportTheSameMessage) {
    support::WorkDir dir;
    ui::ScriptedContext seams;
    QWidget owner;
    EXPECT_FALSE(ui::guard(&owner, seams.dialogs, GetParam().raise));
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(seams.dialogs.boxes()[0].kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(seams.dialogs.boxes()[0].text.toStdString(), "Error due to : " + GetParam().message);

    testing::internal::CaptureStderr();
    const bool ran = platform::unguarded("Print", GetParam().raise);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Print failed: " + GetParam().message + "\n");
    EXPECT_FALSE(ran);
}

INSTANTIATE_TEST_SUITE_P(
    db, BothWrappers,
    testing::Values(Failure{"RuntimeError", [] { throw std::runtime_error("disk full"); }, "disk full"},
                    Failure{"EngineError", [] { db::Connection().fetchAll("select * from nowhere"); },
                            "no such table: nowhere"},
                    Failure{"OutOfMemory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
                    Failure{"Number", [] { throw 7; }, "unknown failure"},
                    Failure{"OtherType", [] { throw NotAStandardException{}; }, "unknown failure"}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

}  // namespace
