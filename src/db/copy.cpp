#include "db/copy.h"

#include <algorithm>

#include "db/schema.h"

namespace db {
namespace {

struct Table {
    const char* name;
    const char* quoted;  // as a statement names it
    const char* id;      // the column that orders its rows
    bool hiddenId;       // SQLite's hidden rowid rather than a column of the table
    std::vector<const char*> columns;
    bool optional = false;  // copied when the source has it: a pos.db made before it has not
};

const std::vector<Table>& tables() {
    static const std::vector<Table> all = {
        {"user", "\"user\"", "rowid", true, {"uid", "name", "pass", "utype", "status", "email", "contact"}},
        {"category", "category", "id", false, {"cat_id", "cat_name", "status"}},
        {"product",
         "product",
         "id",
         false,
         {"pd_id", "pd_name", "pd_category", "price", "status", "qty", "tax"}},
        {"bill_items",
         "bill_items",
         "id",
         false,
         {"bill_no", "bill_date", "item_name", "bill_qty", "bill_amount", "bill_tax"}},
        {"storeinfo", "storeinfo", "rowid", true, {"sid", "store_name", "license", "address"}},
        {"bill_payment",
         "bill_payment",
         "id",
         false,
         {"bill_no", "bill_date", "saved_at", "till", "uid", "method", "total", "tendered", "change"},
         true},
        {"cash_count",
         "cash_count",
         "id",
         false,
         {"till", "closed_at", "uid", "number", "opening_float", "expected", "counted", "difference",
          "from_id", "to_id"},
         true},
        {"journal",
         "journal",
         "id",
         false,
         {"till", "seq", "kind", "at", "uid", "payment_id", "total", "tax_by_rate", "lines", "prev_hash",
          "hash", "version"},
         true},
        {"bill_refund",
         "bill_refund",
         "id",
         false,
         {"payment_id", "of_payment_id", "uid", "approver", "reason", "at"},
         true},
        {"refund_line", "refund_line", "id", false, {"refund_id", "of_line_id", "line_id"}, true},
    };
    return all;
}

bool isIntegerColumn(std::string_view column) {
    return column == "bill_no" || column == "number" || column == "from_id" || column == "to_id" ||
           column == "seq" || column == "payment_id" || column == "version" || column == "of_payment_id" ||
           column == "refund_id" || column == "of_line_id" || column == "line_id";
}

// The value as the target stores it. Integers stay integers for the integer columns; in a text
// column a number becomes the text that a grid shows for it.
Param paramOf(const Value& value, bool integerColumn) {
    switch (value.kind) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Integer:
            if (integerColumn) return value.integer;
            return value.display();
        case Value::Kind::Real:
        case Value::Kind::Text:
            return value.display();
    }
    return nullptr;
}

long long highestId(Connection& from, const Table& table, long long highestRow) {
    if (from.engine() != Engine::SQLite || table.hiddenId) return highestRow;
    // AUTOINCREMENT remembers ids given to rows deleted since.
    const auto seq =
        from.fetchFirst("select seq from sqlite_sequence where name = ?", {std::string(table.name)});
    return seq && (*seq)[0].kind == Value::Kind::Integer ? std::max(highestRow, (long long)(*seq)[0].integer)
                                                         : highestRow;
}

}  // namespace

std::vector<Copied> copyAll(Connection& from, Connection& to) {
    std::vector<Copied> copied;
    Transaction transaction(to);
    createTables(to);
    for (const Table& table : tables()) {
        if (table.optional && !hasTable(from, table.name)) continue;
        std::string columns = table.id;
        for (const char* column : table.columns) columns += std::string(",") + column;
        std::string marks = "?";
        for (std::size_t i = 0; i < table.columns.size(); ++i) marks += ",?";
        Statement insert(
            to, std::string("insert into ") + table.quoted + " (" + columns + ") values (" + marks + ")");

        long long rows = 0;
        long long highest = 0;
        Query query(from,
                    std::string("select ") + columns + " from " + table.quoted + " order by " + table.id);
        while (query.step()) {
            const Row row = query.row();
            Params params;
            params.reserve(row.size());
            for (std::size_t c = 0; c < row.size(); ++c) {
                const bool integerColumn = c == 0 || isIntegerColumn(table.columns[c - 1]);
                params.push_back(paramOf(row[c], integerColumn));
            }
            insert.execute(params);
            highest = std::max(highest, static_cast<long long>(row[0].integer));
            ++rows;
        }
        if (to.engine() == Engine::PostgreSQL) {
            to.fetchFirst("select setval(pg_get_serial_sequence(?, ?), ?, false)",
                          {std::string(table.quoted), std::string(table.id),
                           static_cast<std::int64_t>(highestId(from, table, highest) + 1)});
        }
        copied.push_back({table.name, rows});
    }
    transaction.commit();
    return copied;
}

}  // namespace db
