#include "sales/sheet_export.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "num/number.h"

namespace sales {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<double> asciiWholeNumber(std::string_view s) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && num::isAsciiSpace(static_cast<unsigned char>(s[first]))) ++first;
    while (last > first && num::isAsciiSpace(static_cast<unsigned char>(s[last - 1]))) --last;
    bool negative = false;
    if (first < last && (s[first] == '+' || s[first] == '-')) negative = s[first++] == '-';
    if (first == last || !isDigit(s[first]) || !isDigit(s[last - 1])) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = first; i < last; ++i) {
        const char c = s[i];
        if (c == '_') {
            // Only single underscores, and the last character is a digit, so s[i + 1] exists.
            if (!isDigit(s[i + 1])) return std::nullopt;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > kExactLimit) return std::nullopt;
    }
    if (value == 0) return 0.0;  // no negative zero: the cell holds the whole number 0
    const double magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude;
}

std::string systemError(int error) { return std::strerror(error); }

// A new empty file beside `target`, created with the usual permissions so that the renamed
// workbook gets them too.
std::string createBeside(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(QRandomGenerator::global()->generate64());
        name += ".tmp";
        const fs::path candidate = folder / name;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate.string();
        }
        if (errno != EEXIST) throw std::runtime_error(systemError(errno));
    }
    throw std::runtime_error("no free temporary name in " + folder.string());
}

// Removes the temporary workbook unless it became the target.
struct TemporaryFile {
    std::string path;
    bool kept = false;
    ~TemporaryFile() {
        if (!kept) ::unlink(path.c_str());
    }
};

struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

void check(lxw_error error, std::size_t row, const std::string& column) {
    if (error == LXW_NO_ERROR) return;
    throw std::runtime_error("row " + std::to_string(row + 1) + ", column " + column + ": " +
                             lxw_strerror(error));
}

}  // namespace

std::optional<double> wholeNumber(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Wide spaces and digits of other scripts count as the number reader's do.
            const std::optional<std::string> ascii = num::asciiForm(text);
            return ascii ? asciiWholeNumber(*ascii) : std::nullopt;
        }
    }
    return asciiWholeNumber(text);
}

bool writeWorkbook(const std::string& target, const std::vector<std::string>& header,
                   const ui::TextTable& rows, const ExportProgress& progress, std::size_t sheetRows) {
    const std::size_t count = static_cast<std::size_t>(rows.rows());
    if (count + 1 > sheetRows)
        throw std::runtime_error(std::to_string(count) + " lines do not fit in a worksheet of " +
                                 std::to_string(sheetRows) + " rows");
    const int columns = rows.columns();

    TemporaryFile temporary{createBeside(fs::path(target))};
    std::string scratchFolder = fs::temp_directory_path().string();
    // Inline strings and their XML escapes may pass the 4 GB of a plain zip entry only for huge grids.
    const double xmlEstimate =
        static_cast<double>(count) * columns * 48.0 + 6.0 * static_cast<double>(rows.bytesUsed());
    lxw_workbook_options options{.constant_memory = LXW_TRUE,
                                 .tmpdir = scratchFolder.data(),
                                 .use_zip64 = xmlEstimate > 3.5e9 ? uint8_t{LXW_TRUE} : uint8_t{LXW_FALSE}};
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook(workbook_new_opt(temporary.path.c_str(), &options));
    if (!workbook) throw std::runtime_error("the workbook could not be created");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), nullptr);
    if (!sheet) throw std::runtime_error("the worksheet could not be created in " + scratchFolder);

    for (std::size_t c = 0; c < header.size(); ++c)
        check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), header[c].c_str(), nullptr), 0,
              header[c]);

    std::string scratch;
    for (std::size_t r = 0; r < count; ++r) {
        const auto sheetRow = static_cast<lxw_row_t>(r + 1);
        for (int c = 0; c < columns; ++c) {
            const std::string_view value = rows.cell(static_cast<int>(r), c);
            if (value.empty()) continue;
            lxw_error error;
            if (const std::optional<double> number = wholeNumber(value)) {
                error = worksheet_write_number(sheet, sheetRow, static_cast<lxw_col_t>(c), *number, nullptr);
            } else {
                scratch.assign(value);
                error = worksheet_write_string(sheet, sheetRow, static_cast<lxw_col_t>(c), scratch.c_str(),
                                               nullptr);
            }
            if (error != LXW_NO_ERROR)
                check(error, r + 1,
                      c < static_cast<int>(header.size()) ? header[static_cast<std::size_t>(c)]
                                                          : std::to_string(c + 1));
        }
        if ((r + 1) % 4096 == 0 && progress && !progress(r + 1)) return false;
    }

    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(closed));
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) throw std::runtime_error(systemError(errno));
    temporary.kept = true;
    return true;
}

}  // namespace sales
