#pragma once

// Statements of the cashier screen.
namespace pos_sql {

inline constexpr const char* kActiveCategories = "SELECT * FROM category WHERE status = 'Active' ORDER BY id";
inline constexpr const char* kProductsOfCategory = "select * from product where pd_category = ? order by id";
inline constexpr const char* kInsertBillItem =
    "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values (?,?,?,?,?,?)";

}  // namespace pos_sql
