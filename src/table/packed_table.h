#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "table/text_table.h"

namespace table {

// Rows of texts kept compressed, for grids of millions of lines: rows are added at the end and
// packed a block of kBlockRows at a time (the texts column by column, each with its length, through
// zstd); the last, unfinished block stays plain. A block never changes once packed and is shared by
// every copy of the table, so a copy costs one pointer a block plus the unfinished rows: a reader
// on another thread keeps a copy while the grid goes on growing.
class PackedTable {
  public:
    static constexpr int kBlockRows = 4096;

    explicit PackedTable(int columns = 0) : m_columns(columns), m_tail(columns) {}
    explicit PackedTable(const TextTable& rows);

    int columns() const { return m_columns; }
    int rows() const { return m_packedRows + m_tail.rows(); }
    // The bytes the texts take unpacked, and what the table holds in memory.
    std::size_t textBytes() const { return m_textBytes; }
    std::size_t bytesUsed() const;

    // Adds the rows of `rows` (as many columns as this table) after the last one.
    void append(const TextTable& rows);

    // Reads cells, keeping the blocks it unpacked last; one reader for each thread. A view it
    // returns stays valid until the reader moves to a block it does not keep.
    class Reader {
      public:
        explicit Reader(const PackedTable& table) : m_table(&table) {}
        std::string_view cell(int row, int column);
        std::vector<std::string> row(int row);

      private:
        struct Unpacked;
        const PackedTable* m_table;
        std::shared_ptr<const Unpacked> m_recent[2];
    };

  private:
    struct Block {
        std::string packed;
        std::size_t plainSize;
    };
    // Packs the kBlockRows rows of `rows` from `first` as the next block.
    void packBlock(const TextTable& rows, int first);

    int m_columns;
    std::vector<std::shared_ptr<const Block>> m_blocks;
    int m_packedRows = 0;
    TextTable m_tail;
    std::size_t m_textBytes = 0;
};

}  // namespace table
