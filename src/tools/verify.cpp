#include "tools/verify.h"

#include <filesystem>
#include <iostream>

#include "db/connection.h"
#include "journal/journal.h"
#include "journal/verify.h"

namespace tools {

int verifyMode(const std::string& target, const std::optional<std::string>& till) {
    const db::Settings settings = db::Settings::named(target);
    const bool onServer = settings.engine() == db::Engine::PostgreSQL;
    std::error_code ec;
    // Opening a missing file would make an empty one.
    if (!onServer && !std::filesystem::is_regular_file(target, ec)) {
        std::cerr << "pos_setup: " << target << " is not a file.\n";
        return 1;
    }
    const std::string name = onServer ? std::string("the server database") : target;
    try {
        db::Connection connection(settings);
        bool hasJournal = false;
        try {
            hasJournal = journal::present(connection);
        } catch (const std::exception& failure) {
            std::cerr << "pos_setup: " << name << " is not a database of the program: " << failure.what()
                      << "\n";
            return 1;
        }
        if (!hasJournal) {
            std::cerr << "pos_setup: " << name << " has no journal; pos_setup --upgrade adds it.\n";
            return 1;
        }
        bool intact = true;
        for (const journal::TillCheck& check : journal::verify(connection, till)) {
            std::cout << check.line() << "\n";
            intact = intact && check.intact();
        }
        return intact ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "pos_setup: " << failure.what() << "\n";
        return 1;
    }
}

}  // namespace tools
