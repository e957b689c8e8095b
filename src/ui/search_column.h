#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ui {

// One entry of a search choice box: the text it shows and the column it names.
struct SearchColumn {
    std::string_view choice;
    std::string_view column;
};

// The column that the choice box's shown text names in a screen's fixed list; nothing for "Select"
// and for any text that is not in the list. Only a column this returns is ever placed into SQL
// text; what the user types is always a bound parameter.
constexpr std::optional<std::string_view> searchColumn(std::span<const SearchColumn> list,
                                                       std::string_view shown) {
    for (const SearchColumn& entry : list)
        if (entry.choice == shown) return entry.column;
    return std::nullopt;
}

}  // namespace ui
