#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "db/connection.h"
#include "sales/sales_sql.h"
#include "table/packed_table.h"
#include "table/text_table.h"
#include "work/job.h"

// The sales report without widgets: the newest lines, the search of bill lines with its totals, and
// the lines written to a workbook. The screen reads its fields, runs these and shows what comes.
namespace sales {

// What a search looks for: lines whose `column` (one of sql::kSearchBy) holds `text`, and whose
// item_name holds `itemName` when that is not empty; "%" and "_" in them are wildcards.
struct Criteria {
    std::string column;
    std::string text;
    std::string itemName;
};

// The sums of a search, in the order its lines came.
struct Totals {
    std::int64_t lines = 0;
    double qty = 0.0;
    double amount = 0.0;
};

// A search on the long-work pool: batches of lines, then the totals or the failure.
using SearchJob = work::Job<table::TextTable, Totals>;
using SearchReporter = work::Reporter<table::TextTable, Totals>;
// An export on the long-work pool: progress in rows written, then whether the file took its name.
using ExportJob = work::Job<int, bool>;
using ExportReporter = work::Reporter<int, bool>;

class Report {
  public:
    static constexpr int kColumns = 7;

    explicit Report(db::Settings database) : m_database(std::move(database)) {}

    // The newest 500 lines, newest first.
    table::TextTable newestLines() const;

    // Runs a search on the calling thread, in the order the lines were saved: the lines go to
    // `reporter` in batches (the first ones at once), and the sums come back. Each line's bill_qty
    // and bill_amount are read as numbers; a line where one cannot be read fails the search with a
    // message naming it, after the lines before it (an empty batch when there are none, so the
    // screen knows the search failed at its first line). A cancel ends it at once, also inside one
    // long step of the engine.
    Totals search(const Criteria& criteria, SearchReporter& reporter) const;

    // Writes `rows` under `header` to the workbook `target` on the calling thread, telling
    // `reporter` the rows written; false when it was cancelled before the file took its name.
    static bool exportLines(const std::string& target, const std::vector<std::string>& header,
                            const table::PackedTable& rows, std::size_t sheetRows, ExportReporter& reporter);

  private:
    db::Settings m_database;
};

}  // namespace sales
