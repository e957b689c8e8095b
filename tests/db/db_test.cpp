#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "db/connection.h"
#include "db/password.h"
#include "db/unguarded.h"
#include "support/workdir.h"
#include "ui/guard.h"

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
}

TEST(Password, OlderPlainEntryMatchesCharacterForCharacter) {
    struct Case {
        const char* typed;
        const char* stored;
        bool verified;
    } cases[] = {
        {"pw", "pw", true}, {"pw ", "pw", false}, {"PW", "pw", false},
        {"p", "pw", false}, {"", "", true},       {"$argon2id$", "$argon2id$", false},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(std::string(c.stored).starts_with("$argon2") && c.verified);
        EXPECT_EQ(db::checkPassword(c.typed, c.stored), c.verified) << c.typed << " against " << c.stored;
    }
}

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
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_FALSE(std::filesystem::exists("pos.db"));
    db::Connection connection;
    EXPECT_TRUE(std::filesystem::exists("pos.db"));
    EXPECT_TRUE(connection.fetchAll("select name from sqlite_master").empty());
}

TEST(Connection, TextsKeepTheirCharactersAndWritesCommit) {
    support::WorkDir dir;
    {
        db::Connection connection;
        EXPECT_EQ(connection.execute("insert into product (pd_id,price) values (?,?)",
                                     {std::string("007"), std::string("12.50")}),
                  1);
    }
    db::Connection other;
    const auto row = other.fetchFirst("select pd_id, price, typeof(price) from product");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0].display(), "007");
    EXPECT_EQ((*row)[1].display(), "12.50");
    EXPECT_EQ((*row)[2].display(), "text");
    EXPECT_FALSE(other.fetchFirst("select * from product where pd_id = ?", {std::string("7")}));
}

TEST(Connection, SettingsOfEveryConnection) {
    support::WorkDir dir;
    db::Connection connection;
    EXPECT_EQ((*connection.fetchFirst("PRAGMA synchronous"))[0].integer, 2) << "FULL";
    EXPECT_EQ((*connection.fetchFirst("PRAGMA busy_timeout"))[0].integer, 5000);
}

TEST(Connection, UnwritableDirectoryFailsAtOpening) {
    support::WorkDir dir(support::WorkDir::Database::None);
    std::filesystem::current_path("/proc");  // nothing can be created here, not even by root
    EXPECT_THROW(db::Connection(), std::exception);
}

TEST(Guard, ShowsTheEnginesOwnMessage) {
    support::WorkDir dir(support::WorkDir::Database::Empty);
    ui::ScriptedContext seams;
    QWidget owner;
    bool reached = false;
    EXPECT_FALSE(ui::connectedAction(&owner, seams.context(), "Test", [&](db::Connection& connection) {
        connection.fetchAll("select * from user");
        reached = true;
    }));
    EXPECT_FALSE(reached);
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(seams.dialogs.boxes()[0].owner, &owner);
    EXPECT_EQ(seams.dialogs.boxes()[0].title, "Error");
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Error due to : no such table: user");
}

TEST(Guard, FileThatIsNotADatabase) {
    support::WorkDir dir(support::WorkDir::Database::None);
    { std::ofstream("pos.db") << "these are not the pages of a database, just some text of enough length\n"; }
    ui::ScriptedContext seams;
    QWidget owner;
    ui::connectedAction(&owner, seams.context(), "Test",
                        [](db::Connection& c) { c.fetchAll("select * from user"); });
    EXPECT_EQ(seams.dialogs.lastText(), "Error due to : file is not a database");
}

// A database that cannot be opened at all (no right to create it, a folder in its place) shows the
// guard's box like any other failure.
TEST(Guard, OpeningFailureShowsTheGuardsBox) {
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
            ui::connectedAction(&owner, seams.context(), "Login", [&](db::Connection&) { reached = true; }));
        EXPECT_FALSE(reached);
        ASSERT_EQ(seams.dialogs.boxes().size(), 1u) << (folder ? "folder" : "/proc");
        EXPECT_EQ(seams.dialogs.boxes()[0].text, "Error due to : unable to open database file");
        EXPECT_EQ(seams.dialogs.boxes()[0].owner, &owner);
    }
}

TEST(Transactions, UncommittedWritesLeaveNothing) {
    support::WorkDir dir;
    {
        db::Connection connection;
        db::Transaction transaction(connection);
        connection.execute("insert into bill_items (bill_no) values (?)", {std::int64_t{7}});
    }
    db::Connection connection;
    EXPECT_FALSE(connection.fetchFirst("select * from bill_items"));
}

}  // namespace
