#include "cashup/period_sums.h"

#include <algorithm>
#include <memory>

#include "cashup/cashup_sql.h"
#include "cashup/closing.h"
#include "db/journal_schema.h"

namespace cashup {
namespace {

// The exact sum of a group's stored amounts in cents, or null once one of its totals is not a stored
// amount.
class CentsSum final : public db::TextAggregate {
  public:
    void add(std::optional<std::string_view> text) override {
        m_readable = m_readable && text && m_sum.add(*text);
    }
    std::optional<std::string> result() const override {
        if (!m_readable) return std::nullopt;
        return m_sum.value().get_str();
    }

  private:
    StoredSum m_sum;
    bool m_readable = true;
};

// How a statement's fourth column gives a method's sum.
enum class SumForm { Cents, Amount };

// What a sums statement read: its methods, or nothing when one but No Sale has no sum; and, from a
// statement that counts them in a sixth column, the refunds among the ids summed.
struct Read {
    std::optional<std::vector<MethodSum>> methods;
    long long refunds = 0;
};

Read readSums(db::Connection& connection, const char* sql, const db::Params& params, SumForm form) {
    db::Query sums(connection, sql, params);
    const bool counted = sums.columns() > 5;
    Read read;
    std::vector<MethodSum> methods;
    bool readable = true;
    while (sums.step()) {
        MethodSum& line = methods.emplace_back();
        line.method = sums.text(0);
        line.count = idOf(sums.text(1));
        line.firstId = idOf(sums.text(2));
        line.refund = idOf(sums.text(4)) == 1;
        if (counted) read.refunds = idOf(sums.text(5));
        if (line.method == kNoSale || !readable) continue;
        if (sums.isNull(3)) {
            readable = false;
            continue;
        }
        if (form == SumForm::Cents) {
            line.sum = Cents(std::string(sums.text(3)), 10);
        } else if (const std::optional<Cents> cents = storedCents(sums.text(3))) {
            line.sum = *cents;
        } else {
            readable = false;
        }
    }
    if (readable) read.methods = std::move(methods);
    return read;
}

std::optional<std::vector<MethodSum>> serverSums(db::Connection& connection, const std::string& till,
                                                 std::int64_t after, std::int64_t last, bool refunds,
                                                 SumsIn in) {
    const db::Params range{till, after, last};
    if (in == SumsIn::Statement) {
        try {
            if (!refunds)
                return readSums(connection, cashup_sql::kCastSumsAfterServer, range, SumForm::Amount).methods;
            Read read = readSums(connection, cashup_sql::kCastSumsCountingRefundsAfterServer,
                                 {after, last, till, after, last}, SumForm::Amount);
            if (read.refunds == 0) return std::move(read.methods);
            return readSums(connection, cashup_sql::kCastSumsAndRefundsAfterServer, range, SumForm::Amount)
                .methods;
        } catch (const db::Error&) {
            // A total that is no number at all: the checked statement finds which method it is of.
        }
    }
    return readSums(connection,
                    refunds ? cashup_sql::kSumsAndRefundsAfterServer : cashup_sql::kSumsAfterServer, range,
                    SumForm::Cents)
        .methods;
}

std::optional<std::vector<MethodSum>> sqliteSums(db::Connection& connection, const std::string& till,
                                                 std::int64_t after, std::int64_t last, bool refunds) {
    connection.defineAggregate(cashup_sql::kCentsSum, [] { return std::make_unique<CentsSum>(); });
    const db::Params range{till, after, last};
    if (!refunds) return readSums(connection, cashup_sql::kSumsAfterSqlite, range, SumForm::Cents).methods;
    Read read = readSums(connection, cashup_sql::kSumsCountingRefundsAfterSqlite,
                         {after, last, till, after, last}, SumForm::Cents);
    if (read.refunds == 0) return std::move(read.methods);
    return readSums(connection, cashup_sql::kSumsAndRefundsAfterSqlite, range, SumForm::Cents).methods;
}

}  // namespace

namespace {

// The server's look-ups of the tables, by the rule of db::hasTable.
const std::string& tablesServer() {
    static const std::string sql = std::string(cashup_sql::kTableNamesServer) + db::serverHasTable("n");
    return sql;
}
const std::string& tablesAndTillsServer() {
    static const std::string sql = std::string(cashup_sql::kTillsThenTablesServer) + db::serverHasTable("n");
    return sql;
}

void addTable(Tables& tables, const std::string& name) {
    tables.payments = tables.payments || name == "bill_payment";
    tables.counts = tables.counts || name == "cash_count";
    tables.refunds = tables.refunds || name == "bill_refund";
}

}  // namespace

Tables tablesOf(db::Connection& connection) {
    Tables tables;
    const bool server = connection.engine() == db::Engine::PostgreSQL;
    for (const db::Row& row :
         (server ? connection.fetchAll(tablesServer()) : connection.fetchAll(cashup_sql::kTablesSqlite)))
        addTable(tables, row[0].display());
    return tables;
}

TablesAndTills tablesAndTills(db::Connection& connection) {
    TablesAndTills read;
    const bool server = connection.engine() == db::Engine::PostgreSQL;
    for (const db::Row& row : server ? connection.fetchAll(tablesAndTillsServer())
                                     : connection.fetchAll(cashup_sql::kTablesAndTillsSqlite)) {
        std::string name = row[1].display();
        if (row[0].display() == "0")
            addTable(read.tables, name);
        else
            read.tills.push_back(std::move(name));
    }
    return read;
}

std::optional<std::vector<MethodSum>> sumsByMethod(db::Connection& connection, const std::string& till,
                                                   std::int64_t after, std::int64_t last, bool refunds,
                                                   SumsIn in) {
    std::optional<std::vector<MethodSum>> methods =
        connection.engine() == db::Engine::PostgreSQL ? serverSums(connection, till, after, last, refunds, in)
                                                      : sqliteSums(connection, till, after, last, refunds);
    if (methods)
        std::sort(methods->begin(), methods->end(),
                  [](const MethodSum& a, const MethodSum& b) { return a.firstId < b.firstId; });
    return methods;
}

}  // namespace cashup
