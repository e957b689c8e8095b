#pragma once

// The journal of every till: what each till did, one record after another, each chained to the one
// before by its hash (record.h), kept in the table `journal` (db/journal_schema.h).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"
#include "journal/receipt_number.h"
#include "journal/record.h"

namespace journal {

// Whether the database has the journal. Callers ask at each action, so a database upgraded during the
// day starts its chain with the next record.
bool present(db::Connection& connection);

// Writes the record of `entry` as its till's next: seq one more than the till's last (1 for its first)
// and prev_hash that record's hash (kStartHash for the first), and returns it as stored.
//
// It runs inside the caller's open transaction, the one that stores what the record records, so both are
// kept or neither. Two writers of one till, on one server or in two processes, take turns: on PostgreSQL
// the later waits on a lock of that till's journal until the other's transaction ends (tills of other
// names do not wait); on SQLite the file's write lock does it, for which the caller's transaction is a
// db::Transaction::Writing (BEGIN IMMEDIATE): one begun otherwise that read first may fail with "database
// is locked" rather than wait. The unique (till, seq) index makes a repeat fail in any case: no seq is ever
// given twice or skipped, and a rolled-back transaction takes its seq with it.
Record append(db::Connection& connection, const Entry& entry);

// present(), asked by a transaction that appends to `till`'s chain next where the journal is there: on
// PostgreSQL the same statement takes the till's lock that append takes (db::serialiseWhereTable), so the
// append that follows is given Locked and sends no statement more than the record's own.
bool presentAndLocked(db::Connection& connection, const std::string& till);
struct Locked {};
Record append(db::Connection& connection, const Entry& entry, Locked taken);

// The `lines` of a sale or refund: the ids and the digest of the lines as `bill_items` now holds them, to
// be called in the same transaction after the lines are inserted. Throws db::Error when an id has no line.
std::string saleLines(db::Connection& connection, const std::vector<std::int64_t>& lineIds);
// One bill line as its caller has just inserted it into `bill_items`.
struct InsertedLine {
    std::int64_t id = 0;
    std::int64_t billNo = 0;
    std::string_view billDate, item, qty, amount, tax;
};
// The same `lines` from what the caller inserted in this transaction, without reading it back: bill_items
// keeps bill_no as the integer given and its other columns as text, byte for byte, on both engines, so
// these are the bytes the read would give.
std::string saleLines(const std::vector<InsertedLine>& lines);
// The bytes the digest covers of each stored line among `lineIds`, by id; an id with no line is left out.
std::map<std::int64_t, std::string> storedLines(db::Connection& connection,
                                                const std::vector<std::int64_t>& lineIds);
// The digest of the listed lines out of `stored`; nothing when one of them is not there.
std::optional<std::string> digestOf(const std::vector<std::int64_t>& lineIds,
                                    const std::map<std::int64_t, std::string>& stored);

// The record a receipt number names, of any kind; nothing when there is none.
std::optional<Record> findByReceipt(db::Connection& connection, const ReceiptNumber& number);

// A sale's bill as the journal knows it: the lines its record lists and its payment row.
struct SaleBill {
    Record record;
    std::vector<std::int64_t> lineIds;
    std::optional<std::int64_t> paymentId;
};
// The sale (or refund) a receipt number names; nothing for an unknown number or a record of another kind.
std::optional<SaleBill> findSale(db::Connection& connection, const ReceiptNumber& number);

}  // namespace journal
