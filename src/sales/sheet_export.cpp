#include "sales/sheet_export.h"

#include <sys/stat.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "num/number.h"

namespace sales {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;

using num::isDigit;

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

bool isHex(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Bytes that stand for themselves in a text cell: printable ASCII but the underscore, tab, line feed.
bool keptAsIs(unsigned char c) { return (c >= 0x20 && c < 0x80 && c != '_') || c == '\t' || c == '\n'; }

// An _xHHHH_ at text[i], which a reader would decode as one character.
bool escapeFormAt(std::string_view text, std::size_t i) {
    return text.size() - i >= 7 && text[i] == '_' && text[i + 1] == 'x' && isHex(text[i + 2]) &&
           isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5]) && text[i + 6] == '_';
}

void appendEscaped(std::string& out, unsigned code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "_x";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(code >> shift) & 0xF];
    out += '_';
}

// The length of the UTF-8 sequence that begins with the non-ASCII byte text[i]: true for a
// well-formed one; false for the longest start of one that cannot be completed (at least the one
// byte), which a single U+FFFD then stands for.
bool utf8Sequence(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t needed = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    }
    length = 1;
    if (needed == 0) return false;
    for (; length < needed; ++length) {
        if (i + length >= text.size()) return false;
        const auto next = static_cast<unsigned char>(text[i + length]);
        if (next < (length == 1 ? low : 0x80) || next > (length == 1 ? high : 0xBF)) return false;
    }
    return true;
}

void appendCellText(std::string_view text, std::string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && keptAsIs(static_cast<unsigned char>(text[end]))) ++end;
        out.append(text, i, end - i);
        i = end;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '_') {
            out += escapeFormAt(text, i) ? "_x005F_" : "_";
            ++i;
        } else if (c < 0x80) {
            appendEscaped(out, c);
            ++i;
        } else {
            std::size_t length = 0;
            if (!utf8Sequence(text, i, length)) {
                out += "\xEF\xBF\xBD";
            } else if (length == 3 && c == 0xEF && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
                       static_cast<unsigned char>(text[i + 2]) >= 0xBE) {
                appendEscaped(out, 0xFFFEu + (static_cast<unsigned char>(text[i + 2]) - 0xBEu));
            } else {
                out.append(text, i, length);
            }
            i += length;
        }
    }
}

std::string systemError(int error) { return std::strerror(error); }

// The process's umask, read without changing it (umask() sets it, for every thread at once).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

// The permissions a new file gets: those a program's files get by default, less the umask.
QFileDevice::Permissions newFilePermissions() {
    const mode_t mode = 0666 & ~currentUmask();
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) permissions |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) permissions |= QFileDevice::WriteOther;
    return permissions;
}

// A new empty file beside `target`, removed when it goes unless it took the target's name.
std::unique_ptr<QTemporaryFile> createBeside(const fs::path& target) {
    const QFileInfo info(QString::fromStdString(target.string()));
    auto file = std::make_unique<QTemporaryFile>(
        info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX.tmp")));
    if (!file->open()) throw std::runtime_error(file->errorString().toStdString());
    file->close();
    return file;
}

struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

void check(lxw_error error, std::size_t row, const std::string& column) {
    if (error == LXW_NO_ERROR) return;
    throw std::runtime_error("row " + std::to_string(row + 1) + ", column " + column + ": " +
                             lxw_strerror(error));
}

}  // namespace

std::string cellText(std::string_view text) {
    std::string out;
    appendCellText(text, out);
    return out;
}

std::optional<double> wholeNumber(std::string_view text) {
    // Most grid values that are numbers are plain digits, read here in one pass; a number of up to 15
    // digits is below 2^53.
    if (!text.empty() && text.size() <= 15) {
        std::uint64_t value = 0;
        std::size_t i = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (i == text.size()) return static_cast<double>(value);
        if (i > 0 && text[i] != '_' && !num::isAsciiSpace(static_cast<unsigned char>(text[i])) &&
            static_cast<unsigned char>(text[i]) < 0x80)
            return std::nullopt;  // digits and then something no number holds, such as "1.5"
    }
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
                   const table::PackedTable& rows, const ExportProgress& progress, std::size_t sheetRows) {
    const std::size_t count = static_cast<std::size_t>(rows.rows());
    if (count + 1 > sheetRows)
        throw std::runtime_error(std::to_string(count) + " lines do not fit in a worksheet of " +
                                 std::to_string(sheetRows) + " rows");
    const int columns = rows.columns();

    const std::unique_ptr<QTemporaryFile> temporary = createBeside(fs::path(target));
    const std::string temporaryPath = temporary->fileName().toStdString();
    std::string scratchFolder = fs::temp_directory_path().string();
    // Inline strings and their XML escapes may pass the 4 GB of a plain zip entry only for huge grids.
    const double xmlEstimate =
        static_cast<double>(count) * columns * 48.0 + 6.0 * static_cast<double>(rows.textBytes());
    lxw_workbook_options options{.constant_memory = LXW_TRUE,
                                 .tmpdir = scratchFolder.data(),
                                 .use_zip64 = xmlEstimate > 3.5e9 ? uint8_t{LXW_TRUE} : uint8_t{LXW_FALSE}};
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook(workbook_new_opt(temporaryPath.c_str(), &options));
    if (!workbook) throw std::runtime_error("the workbook could not be created");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), nullptr);
    if (!sheet) throw std::runtime_error("the worksheet could not be created in " + scratchFolder);

    std::string scratch;
    for (std::size_t c = 0; c < header.size(); ++c) {
        scratch.clear();
        appendCellText(header[c], scratch);
        check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), scratch.c_str(), nullptr), 0,
              header[c]);
    }

    table::PackedTable::Reader reader(rows);
    for (std::size_t r = 0; r < count; ++r) {
        const auto sheetRow = static_cast<lxw_row_t>(r + 1);
        for (int c = 0; c < columns; ++c) {
            const std::string_view value = reader.cell(static_cast<int>(r), c);
            if (value.empty()) continue;
            lxw_error error;
            if (const std::optional<double> number = wholeNumber(value)) {
                error = worksheet_write_number(sheet, sheetRow, static_cast<lxw_col_t>(c), *number, nullptr);
            } else {
                scratch.clear();
                appendCellText(value, scratch);
                error = worksheet_write_string(sheet, sheetRow, static_cast<lxw_col_t>(c), scratch.c_str(),
                                               nullptr);
            }
            if (error != LXW_NO_ERROR)
                check(error, r + 1,
                      c < static_cast<int>(header.size()) ? header[static_cast<std::size_t>(c)]
                                                          : std::to_string(c + 1));
        }
        if ((r + 1) % 4096 == 0 && progress && !progress(r + 1, false)) return false;
    }
    if (progress && !progress(count, false)) return false;

    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(closed));
    if (progress && !progress(count, true)) return false;
    // The temporary file was made for this program's eyes only; the workbook is a file like others.
    temporary->setPermissions(newFilePermissions());
    if (std::rename(temporaryPath.c_str(), target.c_str()) != 0) throw std::runtime_error(systemError(errno));
    temporary->setAutoRemove(false);
    return true;
}

}  // namespace sales
