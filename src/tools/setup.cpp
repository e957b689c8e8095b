// Prepares a new pos.db, or a new database on a PostgreSQL server shared by several tills: the five
// tables and the two that keep payments and till counts, the store's row, a first administrator and, on
// request, a small demo catalogue. It adds the payment tables to a database made before them, copies a
// single till's pos.db to a new server database, backs pos.db up while tills run and restores a backup in
// place of a missing pos.db, and checks the tills' journal chains. It never overwrites an existing file or
// existing tables.
//
//   pos_setup [--db FILE|SERVER] [--admin ID] [--name NAME] [--demo]
//   pos_setup --upgrade [--db FILE|SERVER]
//   pos_setup --import FILE --db SERVER
//   pos_setup [--db FILE] --backup COPY
//   pos_setup [--db FILE] --restore COPY
//   pos_setup --verify [--db FILE|SERVER] [--till T]
//
// SERVER is a libpq connection string or URI (postgresql://pos@shop-server/shop); its password
// comes from ~/.pgpass or a service file, never from the command line. The administrator's password
// is read from the environment variable POS_ADMIN_PASSWORD when it is set, otherwise asked twice on
// the terminal without echo.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/copy.h"
#include "db/file_backup.h"
#include "db/journal_schema.h"
#include "db/refund_schema.h"
#include "db/schema.h"
#include "platform/language.h"
#include "tools/schema.h"
#include "tools/shape.h"
#include "tools/verify.h"

namespace {

constexpr const char* kUsage =
    "usage: pos_setup [--db FILE|SERVER] [--admin ID] [--name NAME] [--demo]\n"
    "       pos_setup --upgrade [--db FILE|SERVER]\n"
    "       pos_setup --import FILE --db SERVER\n"
    "       pos_setup [--db FILE] --backup COPY\n"
    "       pos_setup [--db FILE] --restore COPY\n"
    "       pos_setup --verify [--db FILE|SERVER] [--till T]\n";

struct Options {
    enum class Mode { Create, Upgrade, Import, Backup, Restore, Verify };
    Mode mode = Mode::Create;
    std::string copy;  // the backup file of --backup and --restore, the pos.db of --import
    bool createOptions = false;
    std::string file = db::kDatabaseFile;
    std::string adminId = "admin";
    std::string adminName = "Administrator";
    bool demo = false;
    std::optional<std::string> till;  // of --verify
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        std::optional<std::string> v;
        if (arg == "--demo") {
            options.demo = true;
            options.createOptions = true;
        } else if (arg == "--upgrade" && options.mode == Options::Mode::Create) {
            options.mode = Options::Mode::Upgrade;
        } else if (arg == "--verify" && options.mode == Options::Mode::Create) {
            options.mode = Options::Mode::Verify;
        } else if (arg == "--till" && (v = value())) {
            options.till = *v;
        } else if (arg == "--db" && (v = value())) {
            options.file = *v;
        } else if (arg == "--admin" && (v = value())) {
            options.adminId = *v;
            options.createOptions = true;
        } else if (arg == "--name" && (v = value())) {
            options.adminName = *v;
            options.createOptions = true;
        } else if ((arg == "--backup" || arg == "--restore" || arg == "--import") &&
                   options.mode == Options::Mode::Create && (v = value()) && !v->empty()) {
            options.mode = arg == "--backup"    ? Options::Mode::Backup
                           : arg == "--restore" ? Options::Mode::Restore
                                                : Options::Mode::Import;
            options.copy = *v;
        } else {
            return std::nullopt;
        }
    }
    if (options.adminId.empty()) return std::nullopt;
    // An upgrade, a backup, a restore or an import creates no administrator: the options of a new file do
    // not apply.
    if (options.mode != Options::Mode::Create && options.createOptions) return std::nullopt;
    if (options.till && options.mode != Options::Mode::Verify) return std::nullopt;
    return options;
}

bool onServer(const Options& options) {
    return db::Settings::named(options.file).engine() == db::Engine::PostgreSQL;
}

// Refuses a server database that already holds any of the tables.
bool refuseExistingTables(db::Connection& connection) {
    std::vector<std::string> tables = db::kTables;
    tables.insert(tables.end(), db::kPaymentTables.begin(), db::kPaymentTables.end());
    tables.emplace_back("journal");
    tables.insert(tables.end(), db::kRefundTables.begin(), db::kRefundTables.end());
    const std::vector<std::string> present = db::presentTables(connection, tables);
    if (present.empty()) return false;
    std::cerr << "pos_setup: the database already has the table";
    if (present.size() > 1) std::cerr << "s";
    for (std::size_t i = 0; i < present.size(); ++i) std::cerr << (i ? ", " : " ") << present[i];
    std::cerr << "; it is left as it is.\n";
    return true;
}

// The terminal, open for one answer with its echo turned off; the echo comes back and the terminal
// is closed however the reading ends.
class QuietTerminal {
  public:
    QuietTerminal() : m_tty(open("/dev/tty", O_RDWR | O_CLOEXEC)) {
        if (m_tty < 0 || tcgetattr(m_tty, &m_saved) != 0) return;
        termios quiet = m_saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        m_restore = tcsetattr(m_tty, TCSAFLUSH, &quiet) == 0;
    }
    ~QuietTerminal() {
        if (m_restore) tcsetattr(m_tty, TCSAFLUSH, &m_saved);
        if (m_tty >= 0) close(m_tty);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    bool isOpen() const { return m_tty >= 0; }
    int fd() const { return m_tty; }

  private:
    int m_tty;
    termios m_saved{};
    bool m_restore = false;
};

// Reads one line from the terminal with echo turned off.
std::optional<std::string> askHidden(const char* prompt) {
    const QuietTerminal tty;
    if (!tty.isOpen()) return std::nullopt;
    if (write(tty.fd(), prompt, std::char_traits<char>::length(prompt)) < 0) {
        // The prompt is a courtesy; reading goes on.
    }
    std::string line;
    char c = 0;
    bool gotLine = false;
    while (read(tty.fd(), &c, 1) == 1) {
        if (c == '\n') {
            gotLine = true;
            break;
        }
        line += c;
    }
    if (!gotLine && line.empty()) return std::nullopt;
    return line;
}

std::optional<std::string> adminPassword() {
    if (const char* fromEnv = std::getenv("POS_ADMIN_PASSWORD")) return std::string(fromEnv);
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto first = askHidden("Password for the first administrator: ");
        if (!first) return std::nullopt;
        if (first->empty()) {
            std::cerr << "The password must not be empty.\n";
            continue;
        }
        auto second = askHidden("The same password again: ");
        if (!second) return std::nullopt;
        if (*first == *second) return first;
        std::cerr << "The two passwords differ.\n";
    }
    return std::nullopt;
}

// Copies a single till's pos.db, every table with its ids, into a new database on the server.
int importMode(const Options& options) {
    if (!onServer(options)) {
        std::cerr << "pos_setup: --import copies into a server database: give --db a connection string or "
                     "postgresql:// URI.\n";
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(options.copy, ec)) {
        std::cerr << "pos_setup: " << options.copy << " is not a file.\n";
        return 1;
    }
    try {
        db::Connection source(db::Settings::sqlite(options.copy));
        db::Connection target(db::Settings::named(options.file));
        if (refuseExistingTables(target)) return 1;
        const std::vector<db::Copied> copied = db::copyAll(source, target);
        std::cout << "Copied " << options.copy << " to the server, rows per table:";
        for (std::size_t i = 0; i < copied.size(); ++i)
            std::cout << (i ? ", " : " ") << copied[i].table << " " << copied[i].rows;
        std::cout << ".\n";
    } catch (const std::exception& failure) {
        std::cerr << "pos_setup: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

// Refuses a database in which a table of the program has other columns than the program's; every
// such table is named with what differs.
bool refuseOtherShapes(db::Connection& connection, const std::string& name) {
    std::vector<std::string> tables = db::kTables;
    tables.insert(tables.end(), db::kPaymentTables.begin(), db::kPaymentTables.end());
    bool refused = false;
    for (const std::string& table : db::presentTables(connection, tables)) {
        const std::string difference = tools::shapeDifference(
            tools::expectedColumns(connection.engine(), table), tools::columnsOf(connection, table));
        if (difference.empty()) continue;
        std::cerr << "pos_setup: " << name << ": the table " << table
                  << " is not as the program keeps it: " << difference << ".\n";
        refused = true;
    }
    if (refused) std::cerr << "pos_setup: " << name << " is left as it is.\n";
    return refused;
}

// Adds the payment tables, the journal and the refunds' tables that a database made before them lacks, and
// the index of bill_payment, in one transaction that waits, as the program does, for a till that is saving; a
// database that has them all is left as it is. A file must exist already, the database must have the five
// tables, and each table of the program that it has must have the program's columns, or nothing is changed.
int upgradeMode(const Options& options) {
    std::error_code ec;
    if (!onServer(options) && !std::filesystem::is_regular_file(options.file, ec)) {
        std::cerr << "pos_setup: " << options.file << " is not a file.\n";
        return 1;
    }
    const std::string name = onServer(options) ? std::string("the server database") : options.file;
    try {
        db::Connection connection(db::Settings::named(options.file));
        const std::vector<std::string> present = db::presentTables(connection);
        if (present.size() != db::kTables.size()) {
            std::cerr << "pos_setup: " << name
                      << " lacks tables of the program; make a new database with pos_setup instead.\n";
            return 1;
        }
        // Taken at once, up to 5 s after a bill being saved: what is checked stays so until the commit.
        db::Transaction transaction(connection, "bill_items");
        if (refuseOtherShapes(connection, name)) return 1;
        std::vector<std::string> added = db::addPaymentTables(connection);
        if (db::addJournalTable(connection)) added.emplace_back("journal");
        for (std::string& table : db::addRefundTables(connection)) added.push_back(std::move(table));
        const bool indexed = !tools::hasIndex(connection, tools::kPaymentIndex);
        if (indexed) tools::addPaymentIndex(connection);
        transaction.commit();
        if (added.empty() && !indexed) {
            std::cout << (onServer(options) ? std::string("The server database") : name)
                      << " already has the tables bill_payment and cash_count; nothing added.\n";
        } else {
            std::cout << "Added to " << name;
            if (!added.empty()) std::cout << " the table" << (added.size() > 1 ? "s" : "");
            for (std::size_t i = 0; i < added.size(); ++i) std::cout << (i ? ", " : " ") << added[i];
            if (indexed) std::cout << (added.empty() ? "" : " and") << " the index " << tools::kPaymentIndex;
            std::cout << ".\n";
        }
    } catch (const std::exception& failure) {
        std::cerr << "pos_setup: " << name << ": " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

// Makes the tables, the store's row and the first administrator on a server, in one transaction.
int createOnServer(const Options& options) {
    try {
        db::Connection connection(db::Settings::named(options.file));
        if (refuseExistingTables(connection)) return 1;
        const auto password = adminPassword();
        if (!password || password->empty()) {
            std::cerr << "pos_setup: no administrator password given (set POS_ADMIN_PASSWORD or run it on a "
                         "terminal).\n";
            return 1;
        }
        db::Transaction transaction(connection);
        db::createTables(connection);
        tools::seedStore(connection);
        tools::addUser(connection, options.adminId, options.adminName, *password, "Admin");
        if (options.demo) tools::addDemoCatalogue(connection);
        transaction.commit();
    } catch (const std::exception& failure) {
        std::cerr << "pos_setup: " << failure.what() << "\n";
        return 1;
    }
    std::cout << "Created the tables on the server with the administrator '" << options.adminId << "'"
              << (options.demo ? " and a demo catalogue" : "") << ".\n";
    return 0;
}

// Runs --backup or --restore; the messages name both files.
int copyMode(const Options& options) {
    if (onServer(options)) {
        std::cerr
            << "pos_setup: --backup and --restore work on a pos.db file; back a server database up with "
               "its own tools (pg_dump).\n";
        return 2;
    }
    const bool backup = options.mode == Options::Mode::Backup;
    try {
        if (backup) {
            db::backupFile(options.file, options.copy);
            std::cout << "Backed up " << options.file << " to " << options.copy
                      << "; the copy passed the integrity check.\n";
        } else {
            db::restoreFile(options.copy, options.file);
            std::cout << "Restored " << options.file << " from " << options.copy
                      << "; it passed the integrity check.\n";
        }
    } catch (const std::exception& failure) {
        std::cerr << "pos_setup: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // POS_LANGUAGE: the application object only carries the translations of the messages.
    const QCoreApplication app(argc, argv);
    const platform::Translations language(platform::languageFromEnvironment(std::cerr));
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    if (options->mode == Options::Mode::Import) return importMode(*options);
    if (options->mode == Options::Mode::Upgrade) return upgradeMode(*options);
    if (options->mode == Options::Mode::Verify) return tools::verifyMode(options->file, options->till);
    if (options->mode != Options::Mode::Create) return copyMode(*options);
    if (onServer(*options)) return createOnServer(*options);
    namespace fs = std::filesystem;
    const fs::path target = options->file;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) {
        std::cerr << "pos_setup: " << target.string() << " already exists; it is left as it is.\n";
        return 1;
    }
    const auto password = adminPassword();
    if (!password || password->empty()) {
        std::cerr << "pos_setup: no administrator password given (set POS_ADMIN_PASSWORD or run it on a "
                     "terminal).\n";
        return 1;
    }

    // Built under a temporary name and linked into place, so a failure leaves no half-made file
    // and an existing file is never replaced.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path temporary = dir / (".pos_setup." + std::to_string(getpid()) + ".db");
    try {
        {
            db::Connection connection(temporary.string());
            connection.run("PRAGMA journal_mode=WAL");
            db::Transaction transaction(connection);
            db::createTables(connection);
            tools::seedStore(connection);
            tools::addUser(connection, options->adminId, options->adminName, *password, "Admin");
            if (options->demo) tools::addDemoCatalogue(connection);
            transaction.commit();
        }
        if (link(temporary.c_str(), target.c_str()) != 0) {
            const int err = errno;
            fs::remove(temporary, ec);
            std::cerr << "pos_setup: cannot create " << target.string() << ": " << std::strerror(err) << "\n";
            return 1;
        }
        fs::remove(temporary, ec);
    } catch (const std::exception& failure) {
        fs::remove(temporary, ec);
        fs::remove(temporary.string() + "-wal", ec);
        fs::remove(temporary.string() + "-shm", ec);
        std::cerr << "pos_setup: " << failure.what() << "\n";
        return 1;
    }
    std::cout << "Created " << target.string() << " with the administrator '" << options->adminId << "'"
              << (options->demo ? " and a demo catalogue" : "") << ".\n";
    return 0;
}
