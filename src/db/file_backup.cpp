#include "db/file_backup.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace db {
namespace {

namespace fs = std::filesystem;
using Failure = std::runtime_error;

bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path directoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

fs::path withSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

void refuseExisting(const fs::path& path) {
    if (present(path)) throw Failure(path.string() + " already exists; it is left as it is.");
}

// The copy is built under a temporary name beside its target and only linked into place once it is
// checked, so a failure at any step leaves no half-made file under the target's name.
class Temporary {
  public:
    explicit Temporary(const fs::path& target)
        : m_path(directoryOf(target) / (".pos_setup." + std::to_string(getpid()) + ".db")) {}
    ~Temporary() {
        std::error_code ec;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(withSuffix(m_path, suffix), ec);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

// One read transaction on the source copies every page, so the copy is the database as one commit
// left it: a bill saved meanwhile is in it whole or not at all. In WAL mode the tills' writes go
// on while it reads.
void copyPages(SQLite::Database& source, const fs::path& from, const fs::path& into) {
    std::optional<SQLite::Database> copy;
    try {
        copy.emplace(into.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception& engine) {
        throw Failure("cannot write in " + directoryOf(into).string() + ": " + engine.what());
    }
    sqlite3* handle = copy->getHandle();
    sqlite3_backup* backup = sqlite3_backup_init(handle, "main", source.getHandle(), "main");
    if (!backup) throw Failure("cannot copy " + from.string() + ": " + sqlite3_errmsg(handle));
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing hands a failure of the source over to the copy's connection.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throw Failure("cannot copy " + from.string() + ": " + sqlite3_errmsg(handle));
}

const char* const kTables[] = {"user", "category", "product", "bill_items", "storeinfo"};

// Reopens the copy as written, runs the engine's integrity check on it and sets its journal mode.
void checkCopy(const fs::path& copy, const std::string& journalMode, const fs::path& from,
               const fs::path& target, bool needTables) {
    const std::string failed = "the copy of " + from.string() + " failed the integrity check";
    const std::string notWritten = "; " + target.string() + " is not written.";
    try {
        SQLite::Database database(copy.string(), SQLite::OPEN_READWRITE);
        // A damaged file gives one line a problem, sometimes several in one row, after a heading
        // that names the schema; the first problem and their number are enough to report.
        std::vector<std::string> problems;
        SQLite::Statement integrity(database, "PRAGMA integrity_check");
        while (integrity.executeStep()) {
            std::istringstream lines(integrity.getColumn(0).getString());
            for (std::string line; std::getline(lines, line);)
                if (!line.starts_with("*** in database")) problems.push_back(line);
        }
        if (problems != std::vector<std::string>{"ok"}) {
            const std::string first = problems.empty() ? std::string("no result") : problems.front();
            const std::string more =
                problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : "";
            throw Failure(failed + ": " + first + more + notWritten);
        }
        if (needTables) {
            SQLite::Statement table(database,
                                    "select 1 from sqlite_schema where type = 'table' and name = ?");
            for (const char* name : kTables) {
                table.bind(1, name);
                if (!table.executeStep())
                    throw Failure(from.string() + " has no table " + name + ", so it is no copy of pos.db" +
                                  notWritten);
                table.reset();
            }
        }
        // The mode is one of two fixed words, never a user's text.
        const std::string mode = database.execAndGet("PRAGMA journal_mode=" + journalMode).getString();
        if (mode != journalMode) throw Failure("cannot set the journal mode of the copy to " + journalMode);
    } catch (const SQLite::Exception& engine) {
        throw Failure(failed + ": " + engine.what() + notWritten);
    }
}

void syncFile(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        const int err = errno;
        if (fd >= 0) close(fd);
        throw Failure("cannot write " + file.string() + ": " + std::strerror(err));
    }
    close(fd);
}

// Links the checked copy into place; link() never replaces a file that appeared meanwhile.
void placeAt(const fs::path& temporary, const fs::path& target) {
    syncFile(temporary);
    if (link(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        if (err == EEXIST) refuseExisting(target);
        throw Failure("cannot create " + target.string() + ": " + std::strerror(err));
    }
    // The new name reaches the disk with its folder; the file is complete either way.
    const int dir = open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

SQLite::Database openSource(const fs::path& file, int flags) {
    try {
        return SQLite::Database(file.string(), flags, 5000);
    } catch (const SQLite::Exception& engine) {
        throw Failure("cannot open " + file.string() + ": " + engine.what());
    }
}

}  // namespace

void backupFile(const fs::path& source, const fs::path& copy) {
    refuseExisting(copy);
    if (!present(source)) throw Failure(source.string() + " does not exist; there is nothing to back up.");
    Temporary temporary(copy);
    {
        // Read-write (never created) so that, as the last connection, it tidies the log away.
        SQLite::Database database = openSource(source, SQLite::OPEN_READWRITE);
        copyPages(database, source, temporary.path());
    }
    checkCopy(temporary.path(), "delete", source, copy, false);
    placeAt(temporary.path(), copy);
}

void restoreFile(const fs::path& backup, const fs::path& target) {
    refuseExisting(target);
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path journal = withSuffix(target, suffix);
        if (present(journal))
            throw Failure(journal.string() + " is left from an earlier " + target.string() +
                          "; move it away before restoring.");
    }
    if (!present(backup)) throw Failure(backup.string() + " does not exist; nothing is restored.");
    Temporary temporary(target);
    {
        SQLite::Database database = openSource(backup, SQLite::OPEN_READONLY);
        copyPages(database, backup, temporary.path());
    }
    checkCopy(temporary.path(), "wal", backup, target, true);
    placeAt(temporary.path(), target);
}

}  // namespace db
