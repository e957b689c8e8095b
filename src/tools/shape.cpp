#include "tools/shape.h"

#include <algorithm>
#include <stdexcept>

namespace tools {
namespace {

struct Shape {
    std::string_view table;
    std::vector<std::string> columns;
    bool rowidOnServer = false;  // PostgreSQL has no hidden row id: the table ends in its own
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        {"user", {"uid", "name", "pass", "utype", "status", "email", "contact"}, true},
        {"category", {"id", "cat_id", "cat_name", "status"}},
        {"product", {"id", "pd_id", "pd_name", "pd_category", "price", "status", "qty", "tax"}},
        {"bill_items", {"id", "bill_no", "bill_date", "item_name", "bill_qty", "bill_amount", "bill_tax"}},
        {"storeinfo", {"sid", "store_name", "license", "address"}, true},
        {"bill_payment",
         {"id", "bill_no", "bill_date", "saved_at", "till", "uid", "method", "total", "tendered", "change"}},
        {"cash_count",
         {"id", "till", "closed_at", "uid", "number", "opening_float", "expected", "counted", "difference",
          "from_id", "to_id"}},
    };
    return all;
}

std::string joined(const std::vector<std::string>& columns) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) text += (i ? ", " : "") + columns[i];
    return text;
}

// "the column a" or "the columns a, b".
std::string named(const std::vector<std::string>& columns) {
    return (columns.size() == 1 ? "the column " : "the columns ") + joined(columns);
}

std::vector<std::string> without(const std::vector<std::string>& from,
                                 const std::vector<std::string>& these) {
    std::vector<std::string> rest;
    for (const std::string& column : from)
        if (std::find(these.begin(), these.end(), column) == these.end()) rest.push_back(column);
    return rest;
}

}  // namespace

std::vector<std::string> expectedColumns(db::Engine engine, std::string_view table) {
    for (const Shape& shape : shapes()) {
        if (shape.table != table) continue;
        std::vector<std::string> columns = shape.columns;
        if (shape.rowidOnServer && engine == db::Engine::PostgreSQL) columns.emplace_back("rowid");
        return columns;
    }
    throw std::logic_error("no shape is known for the table " + std::string(table));
}

std::vector<std::string> columnsOf(db::Connection& connection, std::string_view table) {
    const char* sql = connection.engine() == db::Engine::SQLite
                          ? "select name from pragma_table_info(?) order by cid"
                          : "select column_name from information_schema.columns where table_schema = "
                            "current_schema() and table_name = ? order by ordinal_position";
    std::vector<std::string> columns;
    for (const db::Row& row : connection.fetchAll(sql, {std::string(table)}))
        columns.push_back(row[0].display());
    return columns;
}

std::string shapeDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
    if (expected == actual) return {};
    const std::vector<std::string> lacking = without(expected, actual);
    const std::vector<std::string> unknown = without(actual, expected);
    std::string text;
    if (!lacking.empty()) text = "it lacks " + named(lacking);
    if (!unknown.empty()) {
        text += text.empty() ? "it has " : "; it has ";
        text += named(unknown) + ", which the program does not know";
    }
    if (text.empty()) text = "its columns are in another order (" + joined(actual) + ")";
    return text;
}

bool hasIndex(db::Connection& connection, std::string_view index) {
    const char* sql = connection.engine() == db::Engine::SQLite
                          ? "select name from sqlite_master where type = 'index' and name = ?"
                          : "select indexname from pg_indexes where schemaname = current_schema() and "
                            "indexname = ?";
    return connection.fetchFirst(sql, {std::string(index)}).has_value();
}

void addPaymentIndex(db::Connection& connection) {
    connection.run(std::string("CREATE INDEX ") + kPaymentIndex + " ON bill_payment (till, id)");
}

}  // namespace tools
