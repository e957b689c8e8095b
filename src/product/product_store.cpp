#include "product/product_store.h"

#include <stdexcept>
#include <utility>

#include "product/product_sql.h"

namespace product {

Store::Store(const db::Settings& database, db::WaitHook wait)
    : records::Table(database, std::move(wait),
                     {.all = product_sql::kJoined,
                      .find = product_sql::kFindById,
                      .remove = product_sql::kDelete,
                      .search = product_sql::search},
                     8) {}

std::vector<std::string> Store::categoryNames() const {
    db::Connection connection = connect();
    std::vector<std::string> names;
    for (const db::Row& row : connection.fetchAll(product_sql::kCategoryNames))
        names.push_back(row[0].display());
    return names;
}

std::string Store::categoryCode(db::Connection& connection, const std::string& name) {
    const std::optional<db::Row> row = connection.fetchFirst(product_sql::kCategoryCode, {name});
    if (!row) throw std::runtime_error("the chosen category \"" + name + "\" was not found");
    return (*row)[0].display();
}

records::Outcome Store::add(const Product& product) const {
    db::Connection connection = connect();
    if (product.category == "Select" || product.code.empty() || product.name.empty() || product.price.empty())
        return records::Outcome::Missing;
    if (connection.fetchFirst(product_sql::kFindByCodeOrName, {product.code, product.name}))
        return records::Outcome::Duplicate;
    const std::string category = categoryCode(connection, product.category);
    connection.execute(product_sql::kInsert, {product.code, product.name, category, product.price,
                                              product.qty, product.status, product.tax});
    return records::Outcome::Done;
}

records::Outcome Store::update(const Product& product) const {
    db::Connection connection = connect();
    if (product.id.empty()) return records::Outcome::Missing;
    if (!has(connection, product.id)) return records::Outcome::NotFound;
    const std::string category = categoryCode(connection, product.category);
    connection.execute(product_sql::kUpdate, {category, product.name, product.price, product.qty,
                                              product.status, product.tax, product.id});
    return records::Outcome::Done;
}

}  // namespace product
