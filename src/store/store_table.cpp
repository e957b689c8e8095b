#include "store/store_table.h"

#include <utility>

#include "store/store_sql.h"

namespace store {

Store::Store(const db::Settings& database, db::WaitHook wait)
    : records::Table(database, std::move(wait),
                     {.all = store_sql::kAll, .find = store_sql::kFind, .remove = {}}, 4) {}

records::Outcome Store::update(const StoreInfo& info) const {
    db::Connection connection = connect();
    if (info.sid.empty()) return records::Outcome::Missing;
    if (!has(connection, info.sid)) return records::Outcome::NotFound;
    connection.execute(store_sql::kUpdate, {info.name, info.license, info.address, info.sid});
    return records::Outcome::Done;
}

records::Search Store::find(const std::string& sid) const {
    db::Connection connection = connect();
    if (sid.empty()) return {records::Search::Result::NoText, table::TextTable()};
    const std::optional<db::Row> row = connection.fetchFirst(store_sql::kFind, {sid});
    if (!row) return {records::Search::Result::NoRows, table::TextTable()};
    return {records::Search::Result::Rows, table::tableOf({*row}, columns())};
}

}  // namespace store
