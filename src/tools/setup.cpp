// Prepares a new pos.db: the five tables, the store's row, a first administrator and, on request,
// a small demo catalogue. It also backs pos.db up while tills run and restores a backup in place of
// a missing pos.db. It never overwrites an existing file.
//
//   pos_setup [--db FILE] [--admin ID] [--name NAME] [--demo]
//   pos_setup [--db FILE] --backup COPY
//   pos_setup [--db FILE] --restore COPY
//
// The administrator's password is read from the environment variable POS_ADMIN_PASSWORD when it is
// set, otherwise asked twice on the terminal without echo.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "tools/backup.h"
#include "tools/schema.h"

namespace {

constexpr const char* kUsage =
    "usage: pos_setup [--db FILE] [--admin ID] [--name NAME] [--demo]\n"
    "       pos_setup [--db FILE] --backup COPY\n"
    "       pos_setup [--db FILE] --restore COPY\n";

struct Options {
    enum class Mode { Create, Backup, Restore };
    Mode mode = Mode::Create;
    std::string copy;  // the backup file of --backup and --restore
    bool createOptions = false;
    std::string file = db::kDatabaseFile;
    std::string adminId = "admin";
    std::string adminName = "Administrator";
    bool demo = false;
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
        } else if (arg == "--db" && (v = value())) {
            options.file = *v;
        } else if (arg == "--admin" && (v = value())) {
            options.adminId = *v;
            options.createOptions = true;
        } else if (arg == "--name" && (v = value())) {
            options.adminName = *v;
            options.createOptions = true;
        } else if ((arg == "--backup" || arg == "--restore") && options.mode == Options::Mode::Create &&
                   (v = value()) && !v->empty()) {
            options.mode = arg == "--backup" ? Options::Mode::Backup : Options::Mode::Restore;
            options.copy = *v;
        } else {
            return std::nullopt;
        }
    }
    if (options.adminId.empty()) return std::nullopt;
    // A backup or a restore creates no administrator: the options of a new file do not apply.
    if (options.mode != Options::Mode::Create && options.createOptions) return std::nullopt;
    return options;
}

// Reads one line from the terminal with echo turned off.
std::optional<std::string> askHidden(const char* prompt) {
    const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0) return std::nullopt;
    termios saved{};
    const bool isTerminal = tcgetattr(tty, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    if (write(tty, prompt, std::char_traits<char>::length(prompt)) < 0) {
        // The prompt is a courtesy; reading goes on.
    }
    std::string line;
    char c = 0;
    bool gotLine = false;
    while (read(tty, &c, 1) == 1) {
        if (c == '\n') {
            gotLine = true;
            break;
        }
        line += c;
    }
    if (isTerminal) tcsetattr(tty, TCSAFLUSH, &saved);
    close(tty);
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

// Runs --backup or --restore; the messages name both files.
int copyMode(const Options& options) {
    const bool backup = options.mode == Options::Mode::Backup;
    try {
        if (backup) {
            tools::backupDatabase(options.file, options.copy);
            std::cout << "Backed up " << options.file << " to " << options.copy
                      << "; the copy passed the integrity check.\n";
        } else {
            tools::restoreDatabase(options.copy, options.file);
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
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    if (options->mode != Options::Mode::Create) return copyMode(*options);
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
            tools::createSchema(connection);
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
