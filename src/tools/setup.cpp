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
#include "tools/message.h"
#include "tools/modes.h"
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
std::optional<std::string> askHidden(const std::string& prompt) {
    const QuietTerminal tty;
    if (!tty.isOpen()) return std::nullopt;
    if (write(tty.fd(), prompt.data(), prompt.size()) < 0) {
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

std::string noPassword() {
    return tools::setupMessage(QT_TRANSLATE_NOOP(
        "pos_setup", "no administrator password given (set POS_ADMIN_PASSWORD or run it on a terminal)."));
}

std::optional<std::string> adminPassword() {
    if (const char* fromEnv = std::getenv("POS_ADMIN_PASSWORD")) return std::string(fromEnv);
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto first = askHidden(
            tools::setupMessage(QT_TRANSLATE_NOOP("pos_setup", "Password for the first administrator: ")));
        if (!first) return std::nullopt;
        if (first->empty()) {
            std::cerr << tools::setupMessage(
                             QT_TRANSLATE_NOOP("pos_setup", "The password must not be empty."))
                      << "\n";
            continue;
        }
        auto second =
            askHidden(tools::setupMessage(QT_TRANSLATE_NOOP("pos_setup", "The same password again: ")));
        if (!second) return std::nullopt;
        if (*first == *second) return first;
        std::cerr << tools::setupMessage(QT_TRANSLATE_NOOP("pos_setup", "The two passwords differ.")) << "\n";
    }
    return std::nullopt;
}

bool onServer(const Options& options) { return tools::onServer(options.file); }

// Makes the tables, the store's row and the first administrator on a server, in one transaction.
int createOnServer(const Options& options) {
    try {
        db::Connection connection(db::Settings::named(options.file));
        if (tools::refuseExistingTables(connection)) return 1;
        const auto password = adminPassword();
        if (!password || password->empty()) {
            std::cerr << "pos_setup: " << noPassword() << "\n";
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
    std::cout << (options.demo
                      ? tools::setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                              "Created the tables on the server with the "
                                                              "administrator '%1' and a demo catalogue."),
                                            {options.adminId})
                      : tools::setupMessage(
                            QT_TRANSLATE_NOOP(
                                "pos_setup", "Created the tables on the server with the administrator '%1'."),
                            {options.adminId}))
              << "\n";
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
    if (options->mode == Options::Mode::Import) return tools::importMode(options->file, options->copy);
    if (options->mode == Options::Mode::Upgrade) return tools::upgradeMode(options->file);
    if (options->mode == Options::Mode::Verify) return tools::verifyMode(options->file, options->till);
    if (options->mode != Options::Mode::Create)
        return tools::copyMode(options->file, options->copy, options->mode == Options::Mode::Backup);
    if (onServer(*options)) return createOnServer(*options);
    namespace fs = std::filesystem;
    const fs::path target = options->file;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) {
        std::cerr << "pos_setup: "
                  << tools::setupMessage(
                         QT_TRANSLATE_NOOP("pos_setup", "%1 already exists; it is left as it is."),
                         {target.string()})
                  << "\n";
        return 1;
    }
    const auto password = adminPassword();
    if (!password || password->empty()) {
        std::cerr << "pos_setup: " << noPassword() << "\n";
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
            std::cerr << "pos_setup: "
                      << tools::setupMessage(QT_TRANSLATE_NOOP("pos_setup", "cannot create %1: %2"),
                                             {target.string(), std::strerror(err)})
                      << "\n";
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
    std::cout << (options->demo
                      ? tools::setupMessage(
                            QT_TRANSLATE_NOOP("pos_setup",
                                              "Created %1 with the administrator '%2' and a demo catalogue."),
                            {target.string(), options->adminId})
                      : tools::setupMessage(
                            QT_TRANSLATE_NOOP("pos_setup", "Created %1 with the administrator '%2'."),
                            {target.string(), options->adminId}))
              << "\n";
    return 0;
}
