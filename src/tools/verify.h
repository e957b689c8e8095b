#pragma once

#include <optional>
#include <string>

namespace tools {

// pos_setup --verify: checks every till's journal chain (or `till`'s) in `target` (a pos.db file or a
// server's connection string) and prints one line per till; 0 only when every chain is intact, 1 when a
// fault is found or the target is no database with a journal.
int verifyMode(const std::string& target, const std::optional<std::string>& till);

}  // namespace tools
