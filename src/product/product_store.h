#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

#include "records/table.h"
#include "ui/search_column.h"

namespace product {

// A product as the screen's fields hold it; `category` is the name of its category, as chosen.
struct Product {
    std::string id;  // the row's id, of a picked row
    std::string code;
    std::string name;
    std::string category;
    std::string price;
    std::string qty;
    std::string status;
    std::string tax;
};

// The search choice: each entry shows the column it names; the choices are marked for translation in
// the context SearchColumn.
inline constexpr ui::SearchColumn kSearchBy[] = {
    {QT_TRANSLATE_NOOP("SearchColumn", "pd_category"), "pd_category"},
    {QT_TRANSLATE_NOOP("SearchColumn", "pd_name"), "pd_name"}};

// The table `product`, in the grid's columns (id, code, name, the category's name, price, status,
// quantity, tax), keyed by the row's id; each product is filed under the code of a category picked by
// name.
class Store : public records::Table {
  public:
    Store(const db::Settings& database, db::WaitHook wait);

    // The names of the categories, in the order they were added.
    std::vector<std::string> categoryNames() const;
    // Missing when the category is "Select" or the code, the name or the price is empty; Duplicate
    // when a product has the code or the name already. A category name that no category has fails.
    records::Outcome add(const Product& product) const;
    // Every field but the code, of the product with the id: Missing without an id, NotFound when none
    // has it; a category name that no category has fails.
    records::Outcome update(const Product& product) const;

  private:
    // The code of the first category with the name.
    static std::string categoryCode(db::Connection& connection, const std::string& name);
};

}  // namespace product
