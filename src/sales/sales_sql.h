#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Statements of the sales report; typed texts are always bound as parameters.
namespace sales::sql {

inline constexpr const char* kNewestLines =
    "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax  from bill_items order by id desc "
    "LIMIT 500";

// The columns the search may look in: the values of the search choice box other than "Select".
inline constexpr std::array<std::string_view, 1> kSearchColumns = {"bill_date"};

inline std::optional<std::string_view> searchColumn(std::string_view choice) {
    for (std::string_view column : kSearchColumns)
        if (column == choice) return column;
    return std::nullopt;
}

// Lines whose `column` (one of kSearchColumns) is LIKE the first parameter and, when `byItem`, whose
// item_name is LIKE the second; in the order the database returns them.
inline std::string findLines(std::string_view column, bool byItem) {
    std::string sql =
        "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where ";
    sql += column;
    sql += " LIKE ?";
    if (byItem) sql += " and item_name LIKE ?";
    return sql;
}

}  // namespace sales::sql
