#pragma once

// Statements of the till (pos/till.h).
namespace pos_sql {

inline constexpr const char* kActiveCategories = "SELECT * FROM category WHERE status = 'Active' ORDER BY id";
inline constexpr const char* kProductsOfCategory = "select * from product where pd_category = ? order by id";
// A scanned code; the first row wins when codes repeat (`order by id` gives it on every engine).
inline constexpr const char* kProductByCode = "select * from product where pd_id = ? order by id limit 1";
// Each insert gives the id of its row, for what records the bill afterwards.
inline constexpr const char* kInsertBillItem =
    "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values (?,?,?,?,?,?) "
    "returning id";

// The payment of a saved bill, or a No Sale opening of the drawer.
inline constexpr const char* kInsertPayment =
    "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
    "values (?,?,?,?,?,?,?,?,?) returning id";

}  // namespace pos_sql
