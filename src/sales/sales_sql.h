#pragma once

#include <QtGlobal>
#include <string_view>

#include "db/sql.h"
#include "ui/search_column.h"

// Statements of the sales report; typed texts are always bound as parameters.
namespace sales::sql {

inline constexpr const char* kNewestLines =
    "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax  from bill_items order by id desc "
    "LIMIT 500";

// The search choice: its one entry is the column it names, shown translated in the context
// SearchColumn.
inline constexpr ui::SearchColumn kSearchBy[] = {
    {QT_TRANSLATE_NOOP("SearchColumn", "bill_date"), "bill_date"}};

// Lines whose `column` (one of kSearchBy) is LIKE the first parameter and, when `byItem`, whose
// item_name is LIKE the second; in the order they were saved.
inline db::Sql findLines(std::string_view column, bool byItem) {
    db::Sql sql =
        "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where " +
        db::like(column);
    if (byItem) sql += " and " + db::like("item_name");
    return sql + " order by id";
}

}  // namespace sales::sql
