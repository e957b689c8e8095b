#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "db/connection.h"
#include "db/schema.h"
#include "pos/pos_sql.h"
#include "setup_run.h"
#include "support/workdir.h"
#include "tools/schema.h"

namespace {

namespace fs = std::filesystem;
using support::setup;
using support::SetupRun;

constexpr int kLinesPerBill = 7;

// A till saving bills as the cashier screen does: a connection for each bill and one transaction of
// its lines. Bills are numbered 1, 2, 3, ..., so a copy that holds one moment of pos.db holds the
// bills 1 to n, each with all its lines.
class Till {
  public:
    explicit Till(const std::string& file) : m_thread([this, file] { run(file); }) {}
    ~Till() { stop(); }
    Till(const Till&) = delete;
    Till& operator=(const Till&) = delete;

    void stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    // The number of the last bill whose commit has returned.
    std::int64_t saved() const { return m_saved; }
    bool waitFor(std::int64_t bills) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_saved < bills && !m_failed && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_saved >= bills;
    }
    std::string failure() const {
        std::lock_guard lock(m_mutex);
        return m_failure;
    }

  private:
    void run(const std::string& file) {
        try {
            for (std::int64_t bill = 1; !m_stop; ++bill) {
                db::Connection connection(file);
                db::Transaction transaction(connection);
                db::Statement insert(connection, pos_sql::kInsertBillItem);
                for (int line = 1; line <= kLinesPerBill; ++line) {
                    insert.execute({bill, std::string("24-12-2026"), "Item " + std::to_string(line),
                                    std::string("2"), std::string("3.00"), std::string("5")});
                }
                transaction.commit();
                m_saved = bill;
            }
        } catch (const std::exception& failure) {
            std::lock_guard lock(m_mutex);
            m_failure = failure.what();
            m_failed = true;
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<std::int64_t> m_saved{0};
    mutable std::mutex m_mutex;
    std::string m_failure;
    std::thread m_thread;  // last, so it starts with everything above in place
};

struct Bills {
    std::string integrity;
    std::string journalMode;
    std::int64_t count = 0;    // distinct bill numbers
    std::int64_t highest = 0;  // the highest bill number
    std::size_t partial = 0;   // bills without all their lines
};

Bills billsIn(const fs::path& file) {
    Bills bills;
    if (!fs::exists(file)) return bills;
    db::Connection c(file.string());
    bills.integrity = (*c.fetchFirst("PRAGMA integrity_check"))[0].display();
    bills.journalMode = (*c.fetchFirst("PRAGMA journal_mode"))[0].display();
    const auto row =
        *c.fetchFirst("select count(distinct bill_no), coalesce(max(bill_no), 0) from bill_items");
    bills.count = row[0].integer;
    bills.highest = row[1].integer;
    bills.partial = c.fetchAll("select bill_no from bill_items group by bill_no having count(*) <> ?",
                               {std::int64_t{kLinesPerBill}})
                        .size();
    return bills;
}

TEST(Backup, CopiesWholeBillsWhileATillSavesAndTheCopyRestores) {
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_EQ(setup({}).exitCode, 0) << "pos.db in WAL mode, as a shop has it";
    std::int64_t savedDuringBackups = 0;
    {
        // Another till's open connection keeps the log from being folded into pos.db when a bill's
        // connection closes: the bills saved last live only in pos.db-wal, which a copy of the file
        // alone would miss.
        db::Connection otherTill;
        otherTill.fetchAll("select count(*) from bill_items");
        Till till("pos.db");
        ASSERT_TRUE(till.waitFor(200)) << till.failure();
        for (const char* copy : {"copy1.db", "copy2.db", "copy3.db"}) {
            const std::int64_t before = till.saved();
            const SetupRun run = setup({"--backup", copy});
            const std::int64_t after = till.saved();
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out.toStdString(), "Backed up pos.db to " + std::string(copy) +
                                                 "; the copy passed the integrity check.\n");
            savedDuringBackups += after - before;
            const Bills bills = billsIn(copy);
            EXPECT_EQ(bills.integrity, "ok") << copy;
            EXPECT_EQ(bills.partial, 0u) << copy;
            EXPECT_EQ(bills.count, bills.highest) << copy << ": bills 1 to n, none missing";
            EXPECT_GE(bills.highest, before) << copy << ": every bill saved before the backup began";
            // A bill can be committed a moment before the till counts it.
            EXPECT_LE(bills.highest, after + 1) << copy;
            EXPECT_EQ(bills.journalMode, "delete") << copy << " is a single file";
        }
        till.stop();
        EXPECT_EQ(till.failure(), "");
    }
    EXPECT_GT(savedDuringBackups, 0) << "the till went on saving while the backups ran";

    // The shop loses pos.db; the first copy takes its place.
    fs::rename("pos.db", "lost.db");
    ASSERT_FALSE(fs::exists("pos.db-wal"));
    const Bills copied = billsIn("copy1.db");
    const SetupRun run = setup({"--restore", "copy1.db"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), "Restored pos.db from copy1.db; it passed the integrity check.\n");
    const Bills restored = billsIn("pos.db");
    EXPECT_EQ(restored.integrity, "ok");
    EXPECT_EQ(restored.partial, 0u);
    EXPECT_EQ(restored.count, copied.count);
    EXPECT_EQ(restored.highest, copied.highest);
    EXPECT_EQ(restored.journalMode, "wal") << "as pos_setup makes a new pos.db";
    db::Connection c;
    const auto admin = c.fetchAll("select uid, utype from \"user\"");
    ASSERT_EQ(admin.size(), 1u);
    EXPECT_EQ(admin[0][0].display(), "admin");
    EXPECT_EQ(c.fetchAll("select * from storeinfo").size(), 1u);
    EXPECT_EQ(billsIn("copy1.db").highest, copied.highest) << "the backup is only read";
}

void writeText(const char* file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

void writeDatabase(const char* file) {
    db::Connection c(file);
    db::createTables(c);
    tools::seedStore(c);
}

const std::string kNotADatabase = [] {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "these are the shop's notes, not a database\n";
    return text;
}();

// A file that opens as a database but whose pages no longer add up: the cell pointers of one of its
// leaf pages are overwritten.
void writeDamaged(const char* file) {
    {
        db::Connection c(file);
        c.run(
            "create table t (x); with recursive n(i) as (select 1 union all select i + 1 from n where i < "
            "2000) "
            "insert into t select randomblob(50) from n");
    }
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(3 * 4096 + 8);
    f.write(std::string(40, '\xff').data(), 40);
}

// Every regular file of the working directory with its bytes.
std::map<std::string, std::string> files() {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        found[entry.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return found;
}

struct Refusal {
    const char* name;
    void (*prepare)();
    QStringList args;
    const char* message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class Refuses : public testing::TestWithParam<Refusal> {};

TEST_P(Refuses, NamesTheFileAndTheReasonAndLeavesEveryFileAsItWas) {
    support::WorkDir dir(support::WorkDir::Database::None);
    GetParam().prepare();
    const auto before = files();
    const SetupRun run = setup(GetParam().args, QString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("pos_setup: ") + QString::fromUtf8(GetParam().message)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(files(), before) << "nothing created, changed or left behind";
}

INSTANTIATE_TEST_SUITE_P(
    BackupAndRestore, Refuses,
    testing::Values(
        Refusal{"BackupOntoAnExistingFile",
                [] {
                    writeDatabase("pos.db");
                    writeText("copy.db", "keep me");
                },
                {"--backup", "copy.db"},
                "copy.db already exists; it is left as it is."},
        Refusal{"BackupIntoAMissingFolder",
                [] { writeDatabase("pos.db"); },
                {"--backup", "missing/copy.db"},
                "cannot write in missing: unable to open database file"},
        Refusal{"BackupWithoutPosDb", [] {}, {"--backup", "copy.db"}, "pos.db does not exist"},
        Refusal{"BackupOfNotADatabase",
                [] { writeText("pos.db", kNotADatabase); },
                {"--backup", "copy.db"},
                "cannot copy pos.db: file is not a database"},
        Refusal{"BackupOfADamagedDatabase",
                [] { writeDamaged("shop.db"); },
                {"--db", "shop.db", "--backup", "copy.db"},
                "the copy of shop.db failed the integrity check: "},
        Refusal{"RestoreOverAnExistingPosDb",
                [] {
                    writeText("pos.db", "keep me");
                    writeDatabase("backup.db");
                },
                {"--restore", "backup.db"},
                "pos.db already exists; it is left as it is."},
        Refusal{"RestoreBesideALeftOverLog",
                [] {
                    writeText("pos.db-wal", "the log of a pos.db that is gone");
                    writeDatabase("backup.db");
                },
                {"--restore", "backup.db"},
                "pos.db-wal is left from an earlier pos.db; move it away before restoring."},
        Refusal{"RestoreFromAMissingBackup", [] {}, {"--restore", "backup.db"}, "backup.db does not exist"},
        Refusal{"RestoreFromNotADatabase",
                [] { writeText("backup.db", kNotADatabase); },
                {"--restore", "backup.db"},
                "cannot copy backup.db: file is not a database"},
        Refusal{"RestoreFromADamagedBackup",
                [] { writeDamaged("backup.db"); },
                {"--db", "shop.db", "--restore", "backup.db"},
                "the copy of backup.db failed the integrity check: "},
        Refusal{"RestoreFromAnotherDatabase",
                [] { db::Connection("backup.db").run("create table notes (x)"); },
                {"--restore", "backup.db"},
                "backup.db has no table user"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
