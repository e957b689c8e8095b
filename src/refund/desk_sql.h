#pragma once

// Statements of the refund desk.
namespace desk_sql {

inline constexpr const char* kPayment = "select method, total from bill_payment where id = ?";
// Which of bill_refund (1), refund_line (2) and journal (4) the database has, added up.
inline constexpr const char* kSqliteTables =
    "select coalesce(sum(case name when 'bill_refund' then 1 when 'refund_line' then 2 else 4 end), 0) from "
    "sqlite_master where type = 'table' and name in ('bill_refund', 'refund_line', 'journal')";
// On the server each name is looked up in its caches (to_regclass) rather than in pg_tables, whose query a
// new connection pays a millisecond or more to plan; a table is what of that name takes inserts (bit 8).
inline constexpr const char* kPostgresTables =
    "select coalesce(sum(bit), 0) from (values ('bill_refund', 1), ('refund_line', 2), ('journal', 4)) as "
    "wanted (name, bit) where coalesce(pg_catalog.pg_relation_is_updatable(pg_catalog.to_regclass("
    "pg_catalog.quote_ident(current_schema()) || '.' || name), false), 0) & 8 = 8";
// Each line and the refund line that gave it back, if one did; followed by the list of ids, "(?,?,...)".
inline constexpr const char* kLines =
    "select b.id, b.item_name, b.bill_qty, b.bill_amount, b.bill_tax, r.id from bill_items b left join "
    "refund_line r on r.of_line_id = b.id where b.id in ";

inline constexpr const char* kInsertLine =
    "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values (?,?,?,?,?,?) "
    "returning id";
inline constexpr const char* kInsertPayment =
    "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
    "values (?,?,?,?,?,?,?,'','') returning id";
inline constexpr const char* kInsertRefund =
    "insert into bill_refund (payment_id,of_payment_id,uid,approver,reason,at) values (?,?,?,?,?,?) "
    "returning id";
// Followed by the rows, "(?,?,?),(?,?,?),...".
inline constexpr const char* kInsertRefundLines =
    "insert into refund_line (refund_id,of_line_id,line_id) values ";

}  // namespace desk_sql
