#pragma once

// Statements of the cash-up.
namespace cashup_sql {

// Every till that has payments, one index probe a till (bill_payment_till_id) rather than a scan of all
// the payments.
inline constexpr const char* kTills =
    "with recursive t(till) as (select min(till) from bill_payment union all "
    "select (select min(till) from bill_payment where till > t.till) from t where t.till is not null) "
    "select till from t where till is not null";
// The till's last count.
inline constexpr const char* kLastCount =
    "select to_id,opening_float,number,id from cash_count where till = ? order by id desc limit 1";
// The till's payments after a given id (the to_id of its last count), for the summary; the last column
// is the refund that a payment is of, null for a sale (and on a database that keeps no refunds).
inline constexpr const char* kPaymentsAfter =
    "select id,saved_at,method,total,null from bill_payment where till = ? and id > ? order by id";
inline constexpr const char* kPaymentsAndRefundsAfter =
    "select p.id,p.saved_at,p.method,p.total,r.id from bill_payment p left join bill_refund r on "
    "r.payment_id = p.id where p.till = ? and p.id > ? order by p.id";
// The till's payments of a stored count.
inline constexpr const char* kPaymentsBetween =
    "select id,saved_at,method,total,null from bill_payment where till = ? and id >= ? and id <= ? order by "
    "id";
inline constexpr const char* kPaymentsAndRefundsBetween =
    "select p.id,p.saved_at,p.method,p.total,r.id from bill_payment p left join bill_refund r on "
    "r.payment_id = p.id where p.till = ? and p.id >= ? and p.id <= ? order by p.id";
// The till's counts for the grid, newest first, the count's id last (not shown).
inline constexpr const char* kCounts =
    "select number,closed_at,uid,expected,counted,difference,id from cash_count where till = ? order by id "
    "desc";
inline constexpr const char* kCount =
    "select till,number,closed_at,uid,opening_float,counted,from_id,to_id from cash_count where id = ?";
inline constexpr const char* kInsertCount =
    "insert into cash_count "
    "(till,closed_at,uid,number,opening_float,expected,counted,difference,from_id,to_id) "
    "values (?,?,?,?,?,?,?,?,?,?)";

}  // namespace cashup_sql
