#include "tools/modes.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "db/copy.h"
#include "db/file_backup.h"
#include "db/journal_schema.h"
#include "db/refund_schema.h"
#include "db/schema.h"
#include "tools/message.h"
#include "tools/schema.h"
#include "tools/shape.h"

namespace tools {

namespace {

// "a, b, c": names as the messages list them.
std::string listed(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + names[i];
    return list;
}

// A failure's line: "pos_setup: " and the message.
void refused(const std::string& message) { std::cerr << "pos_setup: " << message << "\n"; }

std::string notAFile(const std::string& file) {
    return setupMessage(QT_TRANSLATE_NOOP("pos_setup", "%1 is not a file."), {file});
}

// Refuses a database in which a table of the program has other columns than the program's; every
// such table is named with what differs.
bool refuseOtherShapes(db::Connection& connection, const std::string& name) {
    std::vector<std::string> tables = db::kTables;
    tables.insert(tables.end(), db::kPaymentTables.begin(), db::kPaymentTables.end());
    bool any = false;
    for (const std::string& table : db::presentTables(connection, tables)) {
        const std::string difference =
            shapeDifference(expectedColumns(connection.engine(), table), columnsOf(connection, table));
        if (difference.empty()) continue;
        refused(setupMessage(
            QT_TRANSLATE_NOOP("pos_setup", "%1: the table %2 is not as the program keeps it: %3."),
            {name, table, difference}));
        any = true;
    }
    if (any) refused(setupMessage(QT_TRANSLATE_NOOP("pos_setup", "%1 is left as it is."), {name}));
    return any;
}

// What an upgrade added: "Added to pos.db the tables bill_payment, cash_count and the index ...".
std::string addedLine(const std::string& name, const std::vector<std::string>& added, bool indexed) {
    const std::string tables = listed(added);
    const std::string index(kPaymentIndex);
    if (added.empty())
        return setupMessage(QT_TRANSLATE_NOOP("pos_setup", "Added to %1 the index %2."), {name, index});
    if (added.size() == 1)
        return indexed ? setupMessage(
                             QT_TRANSLATE_NOOP("pos_setup", "Added to %1 the table %2 and the index %3."),
                             {name, tables, index})
                       : setupMessage(QT_TRANSLATE_NOOP("pos_setup", "Added to %1 the table %2."),
                                      {name, tables});
    return indexed
               ? setupMessage(QT_TRANSLATE_NOOP("pos_setup", "Added to %1 the tables %2 and the index %3."),
                              {name, tables, index})
               : setupMessage(QT_TRANSLATE_NOOP("pos_setup", "Added to %1 the tables %2."), {name, tables});
}

}  // namespace

bool onServer(const std::string& target) {
    return db::Settings::named(target).engine() == db::Engine::PostgreSQL;
}

bool refuseExistingTables(db::Connection& connection) {
    std::vector<std::string> tables = db::kTables;
    tables.insert(tables.end(), db::kPaymentTables.begin(), db::kPaymentTables.end());
    tables.emplace_back("journal");
    tables.insert(tables.end(), db::kRefundTables.begin(), db::kRefundTables.end());
    const std::vector<std::string> present = db::presentTables(connection, tables);
    if (present.empty()) return false;
    refused(present.size() == 1
                ? setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                 "the database already has the table %1; it is left "
                                                 "as it is."),
                               {listed(present)})
                : setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                 "the database already has the tables %1; it is "
                                                 "left as it is."),
                               {listed(present)}));
    return true;
}

int importMode(const std::string& target, const std::string& copy) {
    if (!onServer(target)) {
        refused(setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                               "--import copies into a server database: give --db a "
                                               "connection string or postgresql:// URI.")));
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(copy, ec)) {
        refused(notAFile(copy));
        return 1;
    }
    try {
        db::Connection source(db::Settings::sqlite(copy));
        db::Connection server(db::Settings::named(target));
        if (refuseExistingTables(server)) return 1;
        std::vector<std::string> rows;
        for (const db::Copied& copied : db::copyAll(source, server))
            rows.push_back(copied.table + " " + std::to_string(copied.rows));
        std::cout << setupMessage(
                         QT_TRANSLATE_NOOP("pos_setup", "Copied %1 to the server, rows per table: %2."),
                         {copy, listed(rows)})
                  << "\n";
    } catch (const std::exception& failure) {
        refused(failure.what());
        return 1;
    }
    return 0;
}

int upgradeMode(const std::string& target) {
    std::error_code ec;
    const bool server = onServer(target);
    if (!server && !std::filesystem::is_regular_file(target, ec)) {
        refused(notAFile(target));
        return 1;
    }
    const std::string name =
        server ? setupMessage(QT_TRANSLATE_NOOP("pos_setup", "the server database")) : target;
    try {
        db::Connection connection(db::Settings::named(target));
        const std::vector<std::string> present = db::presentTables(connection);
        if (present.size() != db::kTables.size()) {
            refused(setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                   "%1 lacks tables of the program; make a new "
                                                   "database with pos_setup instead."),
                                 {name}));
            return 1;
        }
        // Taken at once, up to 5 s after a bill being saved: what is checked stays so until the commit.
        db::Transaction transaction(connection, "bill_items");
        if (refuseOtherShapes(connection, name)) return 1;
        std::vector<std::string> added = db::addPaymentTables(connection);
        if (db::addJournalTable(connection)) added.emplace_back("journal");
        for (std::string& table : db::addRefundTables(connection)) added.push_back(std::move(table));
        const bool indexed = !hasIndex(connection, kPaymentIndex);
        if (indexed) addPaymentIndex(connection);
        transaction.commit();
        if (added.empty() && !indexed)
            std::cout << setupMessage(
                             QT_TRANSLATE_NOOP("pos_setup",
                                               "%1 already has the tables bill_payment and "
                                               "cash_count; nothing added."),
                             {server ? setupMessage(QT_TRANSLATE_NOOP("pos_setup", "The server database"))
                                     : name})
                      << "\n";
        else
            std::cout << addedLine(name, added, indexed) << "\n";
    } catch (const std::exception& failure) {
        refused(name + ": " + failure.what());
        return 1;
    }
    return 0;
}

int copyMode(const std::string& file, const std::string& copy, bool backup) {
    if (onServer(file)) {
        refused(setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                               "--backup and --restore work on a pos.db file; back a "
                                               "server database up with its own tools (pg_dump).")));
        return 2;
    }
    try {
        if (backup) {
            db::backupFile(file, copy);
            std::cout << setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                        "Backed up %1 to %2; the copy passed the "
                                                        "integrity check."),
                                      {file, copy})
                      << "\n";
        } else {
            db::restoreFile(copy, file);
            std::cout << setupMessage(QT_TRANSLATE_NOOP("pos_setup",
                                                        "Restored %1 from %2; it passed the integrity "
                                                        "check."),
                                      {file, copy})
                      << "\n";
        }
    } catch (const std::exception& failure) {
        refused(failure.what());
        return 1;
    }
    return 0;
}

}  // namespace tools
