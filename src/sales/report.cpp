#include "sales/report.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "num/number.h"
#include "sales/sales_sql.h"
#include "sales/sheet_export.h"

namespace sales {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kQty = 4;
constexpr int kAmount = 5;
// The first lines are handed over at once, later ones in batches of up to kBatchRows or every
// kBatchTime, so the first screenful comes at once and a million lines take few hand-overs.
constexpr int kFirstRows = 256;
constexpr int kBatchRows = table::PackedTable::kBlockRows;
constexpr auto kFirstTime = std::chrono::milliseconds(10);
constexpr auto kBatchTime = std::chrono::milliseconds(50);

// Joins texts by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string at -O3.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

// The cells of one line, kept from line to line so that reading one clears nothing first.
using LineCells = std::array<db::Query::Cell, Report::kColumns>;

// A quantity or an amount as a number for the totals, in `value`; false for a null or a text that
// is not one.
bool numberOf(const db::Query::Cell& cell, double& value) {
    if (cell.kind == db::Value::Kind::Real) {
        value = cell.real;
        return true;
    }
    if (cell.kind == db::Value::Kind::Null) return false;
    const std::optional<double> number = num::read(cell.text);
    if (number) value = *number;
    return number.has_value();
}

// Adds the line `query` stands on to `batch`, reading each cell once into `cells`. A real number
// stored as such shows in its shortest round-trip form, as every grid shows it.
void addLine(table::TextTable& batch, const db::Query& query, LineCells& cells) {
    query.cells(cells);
    for (const db::Query::Cell& cell : cells) {
        if (cell.kind == db::Value::Kind::Real)
            batch.addCell(num::shortest(cell.real));
        else
            batch.addCell(cell.text);
    }
}

[[noreturn]] void notANumber(const table::TextTable& batch, int row, bool qty, bool null) {
    const int column = qty ? kQty : kAmount;
    const std::string value = null ? std::string("NULL") : join({"'", batch.cell(row, column), "'"});
    throw std::runtime_error(join({qty ? "bill_qty" : "bill_amount", " of the line with id ",
                                   batch.cell(row, 0), " is not a number: ", value}));
}

}  // namespace

table::TextTable Report::newestLines() const {
    db::Connection connection(m_database);
    db::Query query(connection, sql::kNewestLines);
    return table::tableOf(query, kColumns);
}

Totals Report::search(const Criteria& criteria, SearchReporter& reporter) const {
    const bool byItem = !criteria.itemName.empty();
    db::Params params{db::containsPattern(criteria.text)};
    if (byItem) params.emplace_back(db::containsPattern(criteria.itemName));
    auto interrupt = std::make_shared<db::Interrupt>();
    reporter.onCancel([interrupt] { interrupt->request(); });

    Totals totals;
    table::TextTable batch(kColumns);
    try {
        db::Connection connection(m_database, {}, interrupt);
        db::Query query(connection, sql::findLines(criteria.column, byItem), params);
        int limit = kFirstRows;
        Clock::duration wait = kFirstTime;
        Clock::time_point last = Clock::now();
        LineCells cells;
        int inBatch = 0;  // the batch's rows, counted here rather than worked out from its cells
        while (query.step()) {
            addLine(batch, query, cells);
            double qty = 0.0;
            double amount = 0.0;
            const bool qtyRead = numberOf(cells[kQty], qty);
            if (!qtyRead || !numberOf(cells[kAmount], amount)) {
                const bool null = cells[qtyRead ? kAmount : kQty].kind == db::Value::Kind::Null;
                // The lines before the one that cannot be totalled reach the grid first.
                const int row = batch.rows() - 1;
                table::TextTable failed(kColumns);
                failed.addRow(batch.row(row));
                batch.removeRow(row);
                if (!reporter.hand(std::move(batch))) return totals;
                batch = table::TextTable(kColumns);
                notANumber(failed, 0, !qtyRead, null);
            }
            totals.qty += qty;
            totals.amount += amount;
            ++totals.lines;
            if (++inBatch < limit && (inBatch % 64 != 0 || Clock::now() - last < wait)) continue;
            const std::size_t bytes = batch.textBytes();
            const int rows = inBatch;
            if (!reporter.hand(std::move(batch))) return totals;
            batch = table::TextTable(kColumns);
            inBatch = 0;
            // Later batches end where the lines found reach a multiple of kBatchRows, the grid's
            // block, so that a whole batch packs as a block of its own.
            limit = kBatchRows - static_cast<int>(totals.lines % kBatchRows);
            // Room for the next batch made at once, from the texts of this one and an eighth more,
            // rather than grown by doubling, which leaves the smaller buffers behind it.
            const std::size_t lineBytes =
                (bytes + static_cast<std::size_t>(rows) - 1) / static_cast<std::size_t>(rows);
            batch.reserve(static_cast<std::size_t>(limit),
                          static_cast<std::size_t>(limit) * lineBytes * 9 / 8);
            wait = kBatchTime;
            last = Clock::now();
        }
    } catch (...) {
        reporter.onCancel({});
        // Lines read before a failure of the engine reach the grid as well.
        if (batch.rows() > 0) reporter.hand(std::move(batch));
        throw;
    }
    reporter.onCancel({});
    if (batch.rows() > 0) reporter.hand(std::move(batch));
    return totals;
}

bool Report::exportLines(const std::string& target, const std::vector<std::string>& header,
                         const table::PackedTable& rows, std::size_t sheetRows, ExportReporter& reporter) {
    reporter.range(rows.rows());
    return writeWorkbook(
        target, header, rows,
        [&](std::size_t written, bool /*complete*/) {
            reporter.progress(static_cast<std::int64_t>(written));
            return !reporter.cancelled();
        },
        sheetRows);
}

}  // namespace sales
