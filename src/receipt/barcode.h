#pragma once

#include <string_view>
#include <vector>

namespace print {

// The modules of `text` as a Code 128 symbol (libzint), left to right, true for a bar; without the
// quiet zones. Throws std::runtime_error when the text cannot be encoded.
std::vector<bool> code128(std::string_view text);

}  // namespace print
