#pragma once

#include <QString>
#include <string_view>

namespace ui {

// A text the database or the program holds in UTF-8, as the widgets show it.
inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ui
