// The record table behind the back-office screens, without widgets, on the engine of the run.

#include "records/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/workdir.h"

namespace {

using records::Outcome;
using records::Search;

std::vector<std::string> column(const table::TextTable& table, int c) {
    std::vector<std::string> cells;
    for (int r = 0; r < table.rows(); ++r) cells.emplace_back(table.cell(r, c));
    return cells;
}

// The categories C01 Drinks, C02 Tea_Cakes and C03 O'Brien's, behind a table searched by name.
struct Categories {
    Categories() {
        db::Connection c = dir.connect();
        for (const char* row : {"('C01','Drinks','Active')", "('C02','Tea_Cakes','Active')",
                                "('C03','O''Brien''s','Inactive')"})
            c.run(std::string("insert into category (cat_id,cat_name,status) values ") + row);
    }
    support::WorkDir dir;
    records::Table table{dir.settings(),
                         {},
                         {.all = "select id,cat_id,cat_name,status from category order by id",
                          .find = "select cat_id from category where cat_id = ?",
                          .remove = "delete from category where cat_id = ?",
                          .search = [](std::string_view c) -> db::Sql {
                              return "select id,cat_id,cat_name,status from category where " + db::like(c) +
                                     " order by id";
                          }},
                         4};
};

TEST(RecordTable, ListsEveryRecordInTheGridsColumns) {
    Categories f;
    const table::TextTable all = f.table.all();
    EXPECT_EQ(all.columns(), 4);
    EXPECT_EQ(column(all, 1), (std::vector<std::string>{"C01", "C02", "C03"}));
    EXPECT_EQ(column(all, 2), (std::vector<std::string>{"Drinks", "Tea_Cakes", "O'Brien's"}));
}

TEST(RecordTable, TellsWhetherARecordCanBeDeletedAndDeletesOnlyIt) {
    Categories f;
    EXPECT_EQ(f.table.removable(""), Outcome::Missing);
    EXPECT_EQ(f.table.removable("C09"), Outcome::NotFound);
    EXPECT_EQ(f.table.removable("c01"), Outcome::NotFound) << "the whole key, as stored";
    EXPECT_EQ(f.table.removable("C02"), Outcome::Done);
    f.table.remove("C02");
    EXPECT_EQ(column(f.table.all(), 1), (std::vector<std::string>{"C01", "C03"}));
    EXPECT_EQ(f.table.removable("C02"), Outcome::NotFound);
}

struct SearchCase {
    const char* name;
    std::optional<std::string_view> column;
    const char* text;
    Search::Result result;
    std::vector<std::string> codes;
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class RecordSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(RecordSearch, FindsTheTextAnywhereInTheColumnOrSaysWhyNot) {
    Categories f;
    const Search found = f.table.search(GetParam().column, GetParam().text);
    EXPECT_EQ(found.result, GetParam().result);
    EXPECT_EQ(column(found.rows, 1), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    RecordTable, RecordSearch,
    testing::Values(
        SearchCase{"NoColumn", std::nullopt, "Drinks", Search::Result::NoColumn, {}},
        SearchCase{"NoText", "cat_name", "", Search::Result::NoText, {}},
        SearchCase{"Anywhere", "cat_name", "ink", Search::Result::Rows, {"C01"}},
        SearchCase{"AQuoteIsAPlainCharacter", "cat_name", "O'Brien", Search::Result::Rows, {"C03"}},
        SearchCase{"AnUnderscoreStaysAWildcard", "cat_name", "a_C", Search::Result::Rows, {"C02"}},
        SearchCase{"OtherColumn", "status", "Inactive", Search::Result::Rows, {"C03"}},
        SearchCase{"Nothing", "cat_name", "Bread", Search::Result::NoRows, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every call opens its connection first: a database that cannot be opened fails even the calls whose
// checks would have stopped them.
TEST(RecordTable, ADatabaseThatCannotBeOpenedFailsEveryCall) {
    support::WorkDir dir;
    const db::Settings unopenable = support::onServer()
                                        ? db::Settings::postgres(dir.settings().server + " dbname=no_such_db")
                                        : db::Settings::sqlite("no/such/folder/pos.db");
    const records::Table table{
        unopenable, {}, {.all = "select * from category", .find = "select 1", .remove = "select 1"}, 4};
    EXPECT_THROW(table.all(), std::exception);
    EXPECT_THROW((void)table.removable(""), std::exception);
    EXPECT_THROW((void)table.search(std::nullopt, ""), std::exception);
}

TEST(RecordTable, AMissingTableFailsWithTheEnginesMessage) {
    support::WorkDir dir(support::WorkDir::Database::Empty);
    const records::Table table{
        dir.settings(), {}, {.all = "select * from category", .find = "select 1", .remove = "select 1"}, 4};
    try {
        (void)table.all();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& failure) {
        EXPECT_EQ(std::string(failure.what()), support::noSuchTable("category"));
    }
}

}  // namespace
