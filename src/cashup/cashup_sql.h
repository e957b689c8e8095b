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
// Which of the cash-up's tables the database has (as db::hasTable finds each), in one look.
inline constexpr const char* kTablesSqlite =
    "select name from sqlite_master where type = 'table' and name in "
    "('bill_payment','cash_count','bill_refund')";
// On the server, the names of the tables looked up by db::serverHasTable("n") (see period_sums.cpp).
inline constexpr const char* kTableNamesServer =
    "select n from (values ('bill_payment'),('cash_count'),('bill_refund')) c(n) where ";
// Those tables (0 in the first column, the name in the second) and every till that has payments (1,
// the till) in one statement, which fails on a database without bill_payment.
inline constexpr const char* kTablesAndTillsSqlite =
    "with recursive t(till) as (select min(till) from bill_payment union all select (select min(till) from "
    "bill_payment where till > t.till) from t where t.till is not null) select 0,name from sqlite_master "
    "where "
    "type = 'table' and name in ('bill_payment','cash_count','bill_refund') union all select 1,till from t "
    "where till is not null";
// On the server, the tables as kTableNamesServer finds them, then the tills.
inline constexpr const char* kTillsThenTablesServer =
    "with recursive t(till) as (select min(till) from bill_payment union all select (select min(till) from "
    "bill_payment where till > t.till) from t where t.till is not null) select 1,till from t where till is "
    "not null union all select 0,n from (values ('bill_payment'),('cash_count'),('bill_refund')) c(n) where ";
// The first and the last of the till's payments after a given id, in one read (the till and the id
// bound twice).
inline constexpr const char* kFirstAndLastAfter =
    "select id,saved_at from (select id,saved_at from bill_payment where till = ? and id > ? order by id "
    "limit 1) "
    "f union all select id,saved_at from (select id,saved_at from bill_payment where till = ? and id > ? "
    "order "
    "by id desc limit 1) l";
// The first of them alone.
inline constexpr const char* kFirstAfter =
    "select id,saved_at from bill_payment where till = ? and id > ? order by id limit 1";

// The same payments' sums by method up to a given id (the last one's), the first id of each, on SQLite with
// the program's exact sum of stored amounts in cents (null for a method with any total that is not one),
// the refunds of a method apart from its sales (1 in the last column; 0 for sales, and for all the
// payments of a database that keeps no refunds).
inline constexpr const char* kCentsSum = "stored_cents_sum";
inline constexpr const char* kSumsAfterSqlite =
    "select method,count(*),min(id),stored_cents_sum(total),0 from bill_payment where till = ? and id > ? "
    "and id <= ? group by method";
inline constexpr const char* kSumsAndRefundsAfterSqlite =
    "select p.method,count(*),min(p.id),stored_cents_sum(p.total),r.id is not null from bill_payment p left "
    "join bill_refund r on r.payment_id = p.id where p.till = ? and p.id > ? and p.id <= ? group by "
    "p.method,r.id is not null";
// Without the join, and with a last column of the refunds whose payment ids are in the same range, of any
// till, read in the same statement: when there are none, every payment summed is a sale (else the
// statement with the join is the one to read). The range comes first, bound before the till and its.
inline constexpr const char* kSumsCountingRefundsAfterSqlite =
    "select method,count(*),min(id),stored_cents_sum(total),0,(select count(*) from bill_refund where "
    "payment_id > ? and payment_id <= ?) from bill_payment where till = ? and id > ? and id <= ? group by "
    "method";
// On the server, checked: the totals of the stored form, the whole part without leading zeros, summed
// as cents in numeric, which has no bound; null for a method with any total of another form. Each
// total is matched once, in the sum: one that is not a stored amount (or null) adds NaN, which no
// number added after it undoes.
inline constexpr const char* kSumsAfterServer =
    "select method,count(*),min(id),nullif(sum(case when total ~ '^-?(0|[1-9][0-9]*)[.][0-9]{2}$' then "
    "replace(total,'.','')::numeric else 'NaN' end),'NaN'),0 from bill_payment where till = ? and id > ? and "
    "id <= ? group by method";
inline constexpr const char* kSumsAndRefundsAfterServer =
    "select p.method,count(*),min(p.id),nullif(sum(case when p.total ~ '^-?(0|[1-9][0-9]*)[.][0-9]{2}$' then "
    "replace(p.total,'.','')::numeric else 'NaN' end),'NaN'),(r.id is not null)::int from bill_payment p "
    "left "
    "join bill_refund r on r.payment_id = p.id where p.till = ? and p.id > ? and p.id <= ? group by 1,5";
// On the server, cast: each total read once as a numeric and summed as an amount (two decimals, as
// stored), null for a method with any total that is not a stored amount, that is whose numeric's own
// text is not the total, or has other than two places ("-0.00", stored but written "0.00", apart;
// a null total is none). A total the cast refuses ("", "1,00", a digit of another script) fails the
// whole statement, which the checked one above then reads.
inline constexpr const char* kCastSumsAfterServer =
    "select method,count(*),min(id),case when bool_and(coalesce(n::text = total and scale(n) = 2 or "
    "total = '-0.00', false)) then sum(n) end,0 from (select method,id,total,total::numeric n from "
    "bill_payment where till = ? and id > ? and id <= ? offset 0) s group by method";
inline constexpr const char* kCastSumsCountingRefundsAfterServer =
    "select method,count(*),min(id),case when bool_and(coalesce(n::text = total and scale(n) = 2 or "
    "total = '-0.00', false)) then sum(n) end,0,(select count(*) from bill_refund where payment_id > ? and "
    "payment_id <= ?) from (select method,id,total,total::numeric n from bill_payment where till = ? and id "
    "> ? and id <= ? offset 0) s group by method";
inline constexpr const char* kCastSumsAndRefundsAfterServer =
    "select method,count(*),min(id),case when bool_and(coalesce(n::text = total and scale(n) = 2 or "
    "total = '-0.00', false)) then sum(n) end,rf from (select p.method,p.id,p.total,p.total::numeric n,(r.id "
    "is not null)::int rf from bill_payment p left join bill_refund r on r.payment_id = p.id where p.till = "
    "? and p.id > ? and p.id <= ? offset 0) s group by method,rf";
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
