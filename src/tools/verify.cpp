#include "tools/verify.h"

#include <filesystem>
#include <iostream>

#include "db/connection.h"
#include "journal/journal.h"
#include "journal/verify.h"
#include "tools/message.h"

namespace tools {

int verifyMode(const std::string& target, const std::optional<std::string>& till) {
    const db::Settings settings = db::Settings::named(target);
    const bool onServer = settings.engine() == db::Engine::PostgreSQL;
    std::error_code ec;
    // Opening a missing file would make an empty one.
    if (!onServer && !std::filesystem::is_regular_file(target, ec)) {
        std::cerr << "pos_setup: "
                  << setupMessage(QT_TRANSLATE_NOOP("pos_setup", "%1 is not a file."), {target}) << "\n";
        return 1;
    }
    const std::string name =
        onServer ? setupMessage(QT_TRANSLATE_NOOP("pos_setup", "the server database")) : target;
    try {
        db::Connection connection(settings);
        bool hasJournal = false;
        try {
            hasJournal = journal::present(connection);
        } catch (const std::exception& failure) {
            std::cerr << "pos_setup: "
                      << setupMessage(
                             QT_TRANSLATE_NOOP("pos_setup", "%1 is not a database of the program: %2"),
                             {name, failure.what()})
                      << "\n";
            return 1;
        }
        if (!hasJournal) {
            std::cerr << "pos_setup: "
                      << setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                        "%1 has no journal; pos_setup --upgrade adds it."),
                                      {name})
                      << "\n";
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
