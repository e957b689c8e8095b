#pragma once

// Statements of the refund desk.
namespace desk_sql {

inline constexpr const char* kPayment = "select method, total from bill_payment where id = ?";
// Followed by the list of ids, "(?,?,...)".
inline constexpr const char* kLines =
    "select id, item_name, bill_qty, bill_amount, bill_tax from bill_items where id in ";
inline constexpr const char* kRefunded = "select of_line_id from refund_line where of_line_id in ";

inline constexpr const char* kInsertLine =
    "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values (?,?,?,?,?,?) "
    "returning id";
inline constexpr const char* kInsertPayment =
    "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
    "values (?,?,?,?,?,?,?,'','') returning id";
inline constexpr const char* kInsertRefund =
    "insert into bill_refund (payment_id,of_payment_id,uid,approver,reason,at) values (?,?,?,?,?,?) "
    "returning id";
inline constexpr const char* kInsertRefundLine =
    "insert into refund_line (refund_id,of_line_id,line_id) values (?,?,?)";

}  // namespace desk_sql
