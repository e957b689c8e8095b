#include "table/packed_table.h"

#include <zstd.h>

#include <stdexcept>
#include <utility>

namespace table {
namespace {

// Fast packing: a block of sales lines packs in well under a millisecond.
constexpr int kLevel = 1;

void putLength(std::string& out, std::size_t length) {
    while (length >= 0x80) {
        out += static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    out += static_cast<char>(length);
}

std::size_t takeLength(const std::string& in, std::size_t& at) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(in.at(at++));
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return length;
    }
}

}  // namespace

// One block unpacked: its cells column by column, as views into `plain`.
struct PackedTable::Reader::Unpacked {
    int block = -1;
    int rows = 0;
    std::string plain;
    std::vector<std::uint32_t> begin;
    std::vector<std::uint32_t> size;

    std::string_view cell(int row, int column) const {
        const std::size_t i =
            static_cast<std::size_t>(column) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(row);
        return std::string_view(plain).substr(begin[i], size[i]);
    }
};

PackedTable::PackedTable(const TextTable& rows) : PackedTable(rows.columns()) { append(rows); }

std::size_t PackedTable::bytesUsed() const {
    std::size_t bytes = m_blocks.capacity() * sizeof(m_blocks[0]) + m_tail.bytesUsed();
    for (const auto& block : m_blocks) bytes += sizeof(Block) + block->packed.capacity();
    return bytes;
}

void PackedTable::append(const TextTable& rows) {
    int r = 0;
    // Whole blocks of rows of this table's width are packed straight from `rows` once the
    // unfinished block is empty, not copied into it first.
    const bool sameWidth = rows.columns() == m_columns;
    while (r < rows.rows()) {
        if (sameWidth && m_tail.rows() == 0 && rows.rows() - r >= kBlockRows) {
            for (int c = 0; c < m_columns; ++c)
                for (int i = r; i < r + kBlockRows; ++i) m_textBytes += rows.cell(i, c).size();
            packBlock(rows, r);
            r += kBlockRows;
            continue;
        }
        for (int c = 0; c < m_columns; ++c) {
            const std::string_view text = c < rows.columns() ? rows.cell(r, c) : std::string_view();
            m_tail.addCell(text);
            m_textBytes += text.size();
        }
        ++r;
        if (m_tail.rows() == kBlockRows) {
            packBlock(m_tail, 0);
            // Swapped rather than assigned, which would keep the block's buffers.
            TextTable empty(m_columns);
            std::swap(m_tail, empty);
        }
    }
}

void PackedTable::packBlock(const TextTable& rows, int first) {
    std::string plain;
    std::size_t bytes = 0;
    for (int c = 0; c < m_columns; ++c)
        for (int r = first; r < first + kBlockRows; ++r) bytes += rows.cell(r, c).size() + 2;
    plain.reserve(bytes);
    for (int c = 0; c < m_columns; ++c)
        for (int r = first; r < first + kBlockRows; ++r) {
            const std::string_view text = rows.cell(r, c);
            putLength(plain, text.size());
            plain.append(text);
        }
    auto block = std::make_shared<Block>();
    block->packed.resize(ZSTD_compressBound(plain.size()));
    const std::size_t packed =
        ZSTD_compress(block->packed.data(), block->packed.size(), plain.data(), plain.size(), kLevel);
    if (ZSTD_isError(packed)) throw std::runtime_error(ZSTD_getErrorName(packed));
    block->packed.resize(packed);
    block->packed.shrink_to_fit();
    block->plainSize = plain.size();
    m_blocks.push_back(std::move(block));
    m_packedRows += kBlockRows;
}

std::string_view PackedTable::Reader::cell(int row, int column) {
    const PackedTable& table = *m_table;
    if (row >= table.m_packedRows) return table.m_tail.cell(row - table.m_packedRows, column);
    const int block = row / kBlockRows;
    const int inBlock = row % kBlockRows;
    for (const auto& recent : m_recent)
        if (recent && recent->block == block) return recent->cell(inBlock, column);

    const Block& packed = *table.m_blocks[static_cast<std::size_t>(block)];
    auto unpacked = std::make_shared<Unpacked>();
    unpacked->block = block;
    unpacked->rows = kBlockRows;
    unpacked->plain.resize(packed.plainSize);
    const std::size_t size = ZSTD_decompress(unpacked->plain.data(), unpacked->plain.size(),
                                             packed.packed.data(), packed.packed.size());
    if (ZSTD_isError(size) || size != packed.plainSize) throw std::runtime_error("a packed block is damaged");
    const std::size_t cells =
        static_cast<std::size_t>(kBlockRows) * static_cast<std::size_t>(table.m_columns);
    unpacked->begin.resize(cells);
    unpacked->size.resize(cells);
    std::size_t at = 0;
    for (std::size_t i = 0; i < cells; ++i) {
        const std::size_t length = takeLength(unpacked->plain, at);
        unpacked->begin[i] = static_cast<std::uint32_t>(at);
        unpacked->size[i] = static_cast<std::uint32_t>(length);
        at += length;
    }
    // The block read before this one stays for a view that moves back and forth across a boundary.
    m_recent[1] = std::move(m_recent[0]);
    m_recent[0] = std::move(unpacked);
    return m_recent[0]->cell(inBlock, column);
}

std::vector<std::string> PackedTable::Reader::row(int row) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(m_table->columns()));
    for (int c = 0; c < m_table->columns(); ++c) cells.emplace_back(cell(row, c));
    return cells;
}

}  // namespace table
