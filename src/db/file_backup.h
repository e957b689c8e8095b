#pragma once

#include <filesystem>

namespace db {

// Writes a copy of the database `source` to the new file `copy` with SQLite's online backup, so the
// copy is one consistent snapshot while tills go on saving bills. The copy is a single file (no
// write-ahead log) and passes integrity_check before it takes its name. Throws std::runtime_error
// naming the file and the engine's reason; an existing `copy` is never replaced and a failure
// leaves no file behind.
void backupFile(const std::filesystem::path& source, const std::filesystem::path& copy);

// Puts a checked copy of the backup `backup` in place of the missing database `target`, in WAL
// journal mode as a new pos.db. Refuses when `target` or a journal of it exists: a journal left
// behind would be played into the restored file. The backup file itself is only read.
void restoreFile(const std::filesystem::path& backup, const std::filesystem::path& target);

}  // namespace db
