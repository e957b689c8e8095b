#include <libpq-fe.h>
#include <sqlite3.h>

#include <initializer_list>
#include <string>

#include "support/bare_bill.h"
#include "support/bare_pq.h"
#include "support/bare_sqlite.h"

namespace bench {
namespace {

constexpr const char* kInsertLine =
    "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values (?,?,?,?,?,?) "
    "returning id";
constexpr const char* kInsertPayment =
    "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
    "values (?,?,?,?,?,?,?,?,?) returning id";
constexpr const char* kLastOfTill = "select seq, hash from journal where till = ? order by seq desc limit 1";
constexpr const char* kInsertRecord =
    "insert into journal (till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, prev_hash, hash, "
    "version) values (?, ?, 'sale', ?, ?, ?, ?, ?, ?, ?, ?, 1)";

// The statement with $1, $2, ... for libpq.
std::string numbered(const char* sql) {
    std::string out;
    int n = 0;
    for (const char* c = sql; *c; ++c)
        if (*c == '?')
            out += '$' + std::to_string(++n);
        else
            out += *c;
    return out;
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    return statement;
}

void text(sqlite3_stmt* statement, int column, const std::string& value) {
    sqlite3_bind_text(statement, column, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// Steps an insert ... returning id to its id and its end.
std::int64_t insertedId(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_ROW) check(sqlite3_errcode(db), db);
    const std::int64_t id = sqlite3_column_int64(statement, 0);
    check(sqlite3_step(statement), db);
    sqlite3_reset(statement);
    return id;
}

std::int64_t pqId(PGresult* result) {
    expect(result, PGRES_TUPLES_OK);
    const std::int64_t id = std::stoll(PQgetvalue(result, 0, 0));
    PQclear(result);
    return id;
}

}  // namespace

void bareSqliteSave(sqlite3* db, const BareBill& bill) {
    const std::string at = bareLocalTime();
    const std::int64_t billNo = std::stoll(bill.billNo);
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* line = prepare(db, kInsertLine);
    std::vector<std::int64_t> ids;
    ids.reserve(bill.items.size());
    for (const std::string& item : bill.items) {
        sqlite3_bind_int64(line, 1, billNo);
        text(line, 2, bill.billDate);
        text(line, 3, item);
        text(line, 4, bill.qty);
        text(line, 5, bill.amount);
        text(line, 6, bill.rate);
        ids.push_back(insertedId(db, line));
    }
    sqlite3_finalize(line);
    sqlite3_stmt* payment = prepare(db, kInsertPayment);
    sqlite3_bind_int64(payment, 1, billNo);
    int column = 2;
    for (const std::string* value : {&bill.billDate, &at, &bill.till, &bill.uid, &bill.method, &bill.total,
                                     &bill.tendered, &bill.change})
        text(payment, column++, *value);
    const std::int64_t paymentId = insertedId(db, payment);
    sqlite3_finalize(payment);

    sqlite3_stmt* last = prepare(db, kLastOfTill);
    text(last, 1, bill.till);
    std::int64_t seq = 1;
    std::string prevHash = kBareStartHash;
    if (sqlite3_step(last) == SQLITE_ROW) {
        seq = sqlite3_column_int64(last, 0) + 1;
        prevHash = reinterpret_cast<const char*>(sqlite3_column_text(last, 1));
    }
    check(sqlite3_finalize(last), db);
    const std::string lines = bareSaleLines(bill, ids);
    const std::string hash = bareRecordHash(bill, seq, at, paymentId, lines, prevHash);
    sqlite3_stmt* record = prepare(db, kInsertRecord);
    text(record, 1, bill.till);
    sqlite3_bind_int64(record, 2, seq);
    text(record, 3, at);
    text(record, 4, bill.uid);
    sqlite3_bind_int64(record, 5, paymentId);
    column = 6;
    for (const std::string* value :
         std::initializer_list<const std::string*>{&bill.total, &bill.taxByRate, &lines, &prevHash, &hash})
        text(record, column++, *value);
    check(sqlite3_step(record), db);
    sqlite3_finalize(record);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

void bareServerSave(pg_conn* connection, const BareBill& bill) {
    const std::string at = bareLocalTime();
    PQclear(expect(PQexec(connection, "BEGIN"), PGRES_COMMAND_OK));
    PQclear(
        expect(PQprepare(connection, "line", numbered(kInsertLine).c_str(), 6, nullptr), PGRES_COMMAND_OK));
    std::vector<std::int64_t> ids;
    ids.reserve(bill.items.size());
    for (const std::string& item : bill.items) {
        const char* values[] = {bill.billNo.c_str(), bill.billDate.c_str(), item.c_str(),
                                bill.qty.c_str(),    bill.amount.c_str(),   bill.rate.c_str()};
        ids.push_back(pqId(PQexecPrepared(connection, "line", 6, values, nullptr, nullptr, 0)));
    }
    const char* paid[] = {bill.billNo.c_str(), bill.billDate.c_str(), at.c_str(),
                          bill.till.c_str(),   bill.uid.c_str(),      bill.method.c_str(),
                          bill.total.c_str(),  bill.tendered.c_str(), bill.change.c_str()};
    const std::int64_t paymentId = pqId(
        PQexecParams(connection, numbered(kInsertPayment).c_str(), 9, nullptr, paid, nullptr, nullptr, 0));

    const std::string key = "journal " + bill.till;
    const char* lockKey[] = {key.c_str()};
    PQclear(expect(
        PQexecParams(connection,
                     "select pg_advisory_xact_lock(hashtextextended(current_schema() || ' ' || $1, 0))", 1,
                     nullptr, lockKey, nullptr, nullptr, 0),
        PGRES_TUPLES_OK));
    const char* till[] = {bill.till.c_str()};
    PGresult* last =
        expect(PQexecParams(connection, numbered(kLastOfTill).c_str(), 1, nullptr, till, nullptr, nullptr, 0),
               PGRES_TUPLES_OK);
    std::int64_t seq = 1;
    std::string prevHash = kBareStartHash;
    if (PQntuples(last) == 1) {
        seq = std::stoll(PQgetvalue(last, 0, 0)) + 1;
        prevHash = PQgetvalue(last, 0, 1);
    }
    PQclear(last);
    const std::string lines = bareSaleLines(bill, ids);
    const std::string hash = bareRecordHash(bill, seq, at, paymentId, lines, prevHash);
    const std::string seqText = std::to_string(seq);
    const std::string paymentText = std::to_string(paymentId);
    const char* record[] = {
        bill.till.c_str(),  seqText.c_str(),        at.c_str(),    bill.uid.c_str(), paymentText.c_str(),
        bill.total.c_str(), bill.taxByRate.c_str(), lines.c_str(), prevHash.c_str(), hash.c_str()};
    PQclear(expect(
        PQexecParams(connection, numbered(kInsertRecord).c_str(), 10, nullptr, record, nullptr, nullptr, 0),
        PGRES_COMMAND_OK));
    PQclear(expect(PQexec(connection, "COMMIT"), PGRES_COMMAND_OK));
}

}  // namespace bench
