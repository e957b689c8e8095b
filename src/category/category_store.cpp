#include "category/category_store.h"

#include <utility>

#include "category/category_sql.h"

namespace category {

Store::Store(const db::Settings& database, db::WaitHook wait)
    : records::Table(
          database, std::move(wait),
          {.all = category_sql::kAll, .find = category_sql::kFindByCode, .remove = category_sql::kDelete},
          4) {}

records::Outcome Store::add(const Category& category) const {
    db::Connection connection = connect();
    if (category.code.empty() || category.name.empty()) return records::Outcome::Missing;
    if (has(connection, category.code)) return records::Outcome::Duplicate;
    connection.execute(category_sql::kInsert, {category.code, category.name, category.status});
    return records::Outcome::Done;
}

records::Outcome Store::update(const Category& category) const {
    db::Connection connection = connect();
    if (category.code.empty() || category.name.empty()) return records::Outcome::Missing;
    if (!has(connection, category.code)) return records::Outcome::NotFound;
    connection.execute(category_sql::kUpdate, {category.name, category.status, category.code});
    return records::Outcome::Done;
}

}  // namespace category
