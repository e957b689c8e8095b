#include "support/sheet_rows.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace bench {
namespace {

constexpr std::string_view kSheet = "xl/worksheets/sheet1.xml";
constexpr std::string_view kRow = "<row ";

std::uint32_t at32(const std::vector<char>& bytes, std::size_t i) {
    if (i + 4 > bytes.size()) throw std::runtime_error("the workbook is cut short");
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b)
        value = value << 8 | static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(b)]);
    return value;
}

std::uint16_t at16(const std::vector<char>& bytes, std::size_t i) {
    if (i + 2 > bytes.size()) throw std::runtime_error("the workbook is cut short");
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
}

// Counts `kRow` in the text that goes through it, also where a chunk ends inside one.
class RowCounter {
  public:
    void take(const char* data, std::size_t size) {
        m_text.append(data, size);
        std::size_t from = 0;
        for (std::size_t i; (i = m_text.find(kRow, from)) != std::string::npos; from = i + kRow.size())
            ++m_rows;
        const std::size_t keep = std::min(m_text.size() - from, kRow.size() - 1);
        m_text.erase(0, m_text.size() - keep);
    }
    long long rows() const { return m_rows; }

  private:
    std::string m_text;
    long long m_rows = 0;
};

}  // namespace

long long sheetRows(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 22) throw std::runtime_error("no workbook at " + path);
    // The end of the central directory is the last record of the archive, before its comment.
    std::size_t end = bytes.size() - 22;
    while (at32(bytes, end) != 0x06054b50) {
        if (end == 0) throw std::runtime_error("no archive directory in " + path);
        --end;
    }
    const std::uint16_t entries = at16(bytes, end + 10);
    std::size_t entry = at32(bytes, end + 16);
    for (int e = 0; e < entries; ++e) {
        if (at32(bytes, entry) != 0x02014b50) throw std::runtime_error("a broken archive directory");
        const std::uint16_t method = at16(bytes, entry + 10);
        const std::uint32_t packed = at32(bytes, entry + 20);
        const std::uint16_t nameSize = at16(bytes, entry + 28);
        const std::size_t next = entry + 46 + nameSize + at16(bytes, entry + 30) + at16(bytes, entry + 32);
        const std::string_view name(bytes.data() + entry + 46, nameSize);
        if (name != kSheet) {
            entry = next;
            continue;
        }
        if (packed == 0xFFFFFFFF) throw std::runtime_error("a worksheet of over 4 GB");
        const std::size_t local = at32(bytes, entry + 42);
        const std::size_t data = local + 30 + at16(bytes, local + 26) + at16(bytes, local + 28);
        if (data + packed > bytes.size()) throw std::runtime_error("the worksheet is cut short");
        RowCounter counter;
        if (method == 0) {
            counter.take(bytes.data() + data, packed);
            return counter.rows();
        }
        if (method != 8) throw std::runtime_error("a worksheet compressed in an unknown way");
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("zlib");
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + data));
        stream.avail_in = packed;
        std::array<char, 1 << 16> chunk{};
        int rc = Z_OK;
        while (rc == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = chunk.size();
            rc = inflate(&stream, Z_NO_FLUSH);
            counter.take(chunk.data(), chunk.size() - stream.avail_out);
        }
        inflateEnd(&stream);
        if (rc != Z_STREAM_END) throw std::runtime_error("the worksheet does not unpack");
        return counter.rows();
    }
    throw std::runtime_error("no first worksheet in " + path);
}

}  // namespace bench
