#pragma once

#include <string_view>

#include "db/sql.h"

// Statements of the product screen; every typed value is a bound parameter.
namespace product_sql {

inline constexpr const char* kCategoryNames = "select cat_name from category order by id";
inline constexpr const char* kCategoryCode = "select cat_id from category where cat_name = ? order by id";
// Every product with its category's name in the place of the code; null when no category has it.
inline constexpr const char* kJoined =
    "SELECT p.id,pd_id,pd_name,c.cat_name as pd_category,price,p.status,qty,tax FROM product p LEFT JOIN "
    "category c ON p.pd_category = c.cat_id ORDER BY p.id";
inline constexpr const char* kFindByCodeOrName = "select * from product where pd_id = ? or pd_name = ?";
inline constexpr const char* kFindById = "select * from product where id = ?";
inline constexpr const char* kInsert =
    "insert into product (pd_id,pd_name,pd_category,price,qty,status,tax) values (?,?,?,?,?,?,?)";
inline constexpr const char* kUpdate =
    "update product set pd_category = ?,pd_name = ?,price = ?,qty = ?,status = ?,tax = ? where id = ?";
inline constexpr const char* kDelete = "delete from product where id = ?";

// The stored rows whose `column` (one of product::kSearchBy) is LIKE the one parameter.
inline db::Sql search(std::string_view column) {
    return "select * from product where " + db::like(column) + " order by id";
}

}  // namespace product_sql
