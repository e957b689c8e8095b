#pragma once

// The bill the save baselines store bare: its 50 lines, its payment row and its `sale` journal record,
// the record made by hand here (netstrings, SHA-256 with libsodium) as the program writes it, so that
// each engine's baseline only adds its own library's calls around it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"

struct sqlite3;
struct pg_conn;

namespace bench {

// The bill's texts as the program stored them for the same typed lines (read once, untimed, after the
// program's first save): the baselines store the same bill, not one worked out again.
struct BareBill {
    std::string billNo;  // decimal
    std::string billDate;
    std::vector<std::string> items;
    std::string qty, amount, rate;  // each line's bill_qty, bill_amount and bill_tax
    std::string till, uid, method, total, tendered, change;
    std::string taxByRate;  // the sale record's

    // The newest sale in `database`, with its lines and payment.
    static BareBill lastSaved(const db::Settings& database);
};

// The local time now as the journal writes it, "%Y-%m-%d %H:%M:%S".
std::string bareLocalTime();

// The `lines` of the sale's record: the ids joined by ",", ";", and the hex SHA-256 of each line's
// netstrings (id, bill_no, bill_date, item_name, bill_qty, bill_amount, bill_tax).
std::string bareSaleLines(const BareBill& bill, const std::vector<std::int64_t>& lineIds);

// The record's hash: SHA-256 of the version-1 serialization of its fields.
std::string bareRecordHash(const BareBill& bill, std::int64_t seq, const std::string& at,
                           std::int64_t paymentId, const std::string& lines, const std::string& prevHash);

// The prev_hash of a till's first record.
inline constexpr const char* kBareStartHash =
    "0000000000000000000000000000000000000000000000000000000000000000";

// What is wrong with the journal of `database` for `till` (its chain checked whole, every sale's lines
// against their digest, and, when given, `records` records long); empty when nothing is.
std::string bareJournalFault(const db::Settings& database, const std::string& till,
                             std::optional<long long> records = {});

// The bill stored bare in one transaction: its lines by one prepared insert each returning its id, its
// payment row, and its sale record chained to the till's last (seq and hash read in the transaction,
// which holds the write lock on SQLite, BEGIN IMMEDIATE, and the till's journal lock on the server, the
// advisory lock the program takes).
void bareSqliteSave(sqlite3* db, const BareBill& bill);
void bareServerSave(pg_conn* connection, const BareBill& bill);

}  // namespace bench
