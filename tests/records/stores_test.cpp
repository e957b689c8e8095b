// The stores of the category, product, user and store screens, without widgets, on the engine of the
// run: what each action stores, and where its checks stop it with nothing stored.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "category/category_store.h"
#include "db/password.h"
#include "product/product_store.h"
#include "store/store_table.h"
#include "support/workdir.h"
#include "user/user_store.h"

namespace {

using records::Outcome;

std::vector<std::string> rows(const support::WorkDir& dir, const std::string& sql) {
    std::vector<std::string> lines;
    for (const db::Row& row : dir.connect().fetchAll(sql)) lines.push_back(db::literal(row));
    return lines;
}

// One action on a store with the outcome it should come to and the rows it should leave.
template <class Store>
struct Case {
    const char* name;
    std::function<Outcome(const Store&)> action;
    Outcome outcome;
    std::vector<std::string> stored;
};

struct Shop {
    Shop() {
        db::Connection c = dir.connect();
        c.run(
            "insert into category (cat_id,cat_name,status) values ('C01','Drinks','Active'), "
            "('C02','Bakery','Active')");
        c.run(
            "insert into product (pd_id,pd_name,pd_category,price,qty,status,tax) values "
            "('P1','Cola','C01','1.50','10','Active','5')");
        dir.addUser("emp", "old pw");
    }
    support::WorkDir dir;
};

using CategoryCase = Case<category::Store>;
void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.name; }
class CategoryStore : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryStore, StoresWhatItsChecksLetThrough) {
    Shop shop;
    const category::Store store(shop.dir.settings(), {});
    EXPECT_EQ(GetParam().action(store), GetParam().outcome);
    EXPECT_EQ(rows(shop.dir, "select cat_id,cat_name,status from category order by id"), GetParam().stored);
}

const std::vector<std::string> kCategories = {"('C01', 'Drinks', 'Active')", "('C02', 'Bakery', 'Active')"};

INSTANTIATE_TEST_SUITE_P(Stores, CategoryStore,
                         testing::Values(CategoryCase{"Adds",
                                                      [](const category::Store& s) {
                                                          return s.add({"C03", "Snacks", "Inactive"});
                                                      },
                                                      Outcome::Done,
                                                      {kCategories[0], kCategories[1],
                                                       "('C03', 'Snacks', 'Inactive')"}},
                                         CategoryCase{"AddWithoutAName",
                                                      [](const category::Store& s) {
                                                          return s.add({"C03", "", "Active"});
                                                      },
                                                      Outcome::Missing, kCategories},
                                         CategoryCase{"AddOfAStoredCode",
                                                      [](const category::Store& s) {
                                                          return s.add({"C01", "Tea", "Active"});
                                                      },
                                                      Outcome::Duplicate, kCategories},
                                         CategoryCase{"Updates",
                                                      [](const category::Store& s) {
                                                          return s.update({"C02", "Bread", "Inactive"});
                                                      },
                                                      Outcome::Done,
                                                      {kCategories[0], "('C02', 'Bread', 'Inactive')"}},
                                         CategoryCase{"UpdateOfAGoneCode",
                                                      [](const category::Store& s) {
                                                          return s.update({"C09", "Bread", "Active"});
                                                      },
                                                      Outcome::NotFound, kCategories},
                                         CategoryCase{"UpdateWithoutACode",
                                                      [](const category::Store& s) {
                                                          return s.update({"", "Bread", "Active"});
                                                      },
                                                      Outcome::Missing, kCategories}),
                         [](const auto& info) { return std::string(info.param.name); });

using ProductCase = Case<product::Store>;
void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }
class ProductStore : public testing::TestWithParam<ProductCase> {};

TEST_P(ProductStore, StoresWhatItsChecksLetThroughUnderTheCategorysCode) {
    Shop shop;
    const product::Store store(shop.dir.settings(), {});
    EXPECT_EQ(GetParam().action(store), GetParam().outcome);
    EXPECT_EQ(
        rows(shop.dir, "select id,pd_id,pd_name,pd_category,price,qty,status,tax from product order by id"),
        GetParam().stored);
}

const char* const kCola = "(1, 'P1', 'Cola', 'C01', '1.50', '10', 'Active', '5')";
product::Product bread(std::string category = "Bakery") {
    return {.id = "",
            .code = "P2",
            .name = "Bread",
            .category = std::move(category),
            .price = "2.50",
            .qty = "4",
            .status = "Active",
            .tax = ""};
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ProductStore,
    testing::Values(ProductCase{"Adds",
                                [](const product::Store& s) { return s.add(bread()); },
                                Outcome::Done,
                                {kCola, "(2, 'P2', 'Bread', 'C02', '2.50', '4', 'Active', '')"}},
                    ProductCase{"AddWithNoCategoryChosen",
                                [](const product::Store& s) { return s.add(bread("Select")); },
                                Outcome::Missing,
                                {kCola}},
                    ProductCase{"AddOfAStoredName",
                                [](const product::Store& s) {
                                    product::Product p = bread();
                                    p.name = "Cola";
                                    return s.add(p);
                                },
                                Outcome::Duplicate,
                                {kCola}},
                    ProductCase{"Updates",
                                [](const product::Store& s) {
                                    product::Product p = bread();
                                    p.id = "1";
                                    return s.update(p);
                                },
                                Outcome::Done,
                                {"(1, 'P1', 'Bread', 'C02', '2.50', '4', 'Active', '')"}},
                    ProductCase{"UpdateWithNoRowPicked",
                                [](const product::Store& s) { return s.update(bread()); },
                                Outcome::Missing,
                                {kCola}},
                    ProductCase{"UpdateOfAGoneRow",
                                [](const product::Store& s) {
                                    product::Product p = bread();
                                    p.id = "7";
                                    return s.update(p);
                                },
                                Outcome::NotFound,
                                {kCola}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stores, AProductUnderACategoryNobodyHasFailsAndStoresNothing) {
    Shop shop;
    const product::Store store(shop.dir.settings(), {});
    EXPECT_EQ(store.categoryNames(), (std::vector<std::string>{"Drinks", "Bakery"}));
    try {
        (void)store.add(bread("Toys"));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "the chosen category \"Toys\" was not found");
    }
    EXPECT_EQ(rows(shop.dir, "select pd_id from product"), (std::vector<std::string>{"('P1')"}));
    EXPECT_EQ(store.search("pd_name", "ol").result, records::Search::Result::Rows);
}

TEST(Stores, UsersGetTheirPasswordHashedAndAnEmptyOneKeepsTheStoredOne) {
    Shop shop;
    const user::Store store(shop.dir.settings(), {});
    const auto stored = [&](const char* uid) {
        return (*shop.dir.connect().fetchFirst(
            "select name,pass,utype from " + db::table("user") + " where uid = ?", {std::string(uid)}));
    };
    EXPECT_EQ(store.add({"boss", "Boss", "s3cret", "Admin", "Active", "", ""}), Outcome::Done);
    EXPECT_NE(stored("boss")[1].display(), "s3cret");
    EXPECT_TRUE(db::checkPassword("s3cret", stored("boss")[1].display()));
    EXPECT_EQ(store.add({"boss", "Other", "x", "Employee", "Active", "", ""}), Outcome::Duplicate);
    EXPECT_EQ(store.add({"new", "New", "", "Employee", "Active", "", ""}), Outcome::Missing);

    const std::string before = stored("emp")[1].display();
    EXPECT_EQ(store.update({"emp", "Emma", "", "Admin", "Active", "e@shop", "1"}), Outcome::Done);
    EXPECT_EQ(stored("emp")[0].display(), "Emma");
    EXPECT_EQ(stored("emp")[1].display(), before) << "an empty password leaves the stored one";
    EXPECT_EQ(store.update({"emp", "Emma", "new pw", "Admin", "Active", "", ""}), Outcome::Done);
    EXPECT_TRUE(db::checkPassword("new pw", stored("emp")[1].display()));
    EXPECT_EQ(store.update({"gone", "G", "", "Admin", "Active", "", ""}), Outcome::NotFound);

    // The grid never gets a stored password.
    for (int r = 0; r < store.all().rows(); ++r) EXPECT_EQ(store.all().cell(r, 2), "********");
}

TEST(Stores, TheStoresRecordIsFoundByItsWholeIdAndUpdated) {
    support::WorkDir dir;
    const store::Store store(dir.settings(), {});
    EXPECT_EQ(store.find("").result, records::Search::Result::NoText);
    EXPECT_EQ(store.find("1 ").result, records::Search::Result::NoRows);
    const records::Search found = store.find("1");
    ASSERT_EQ(found.result, records::Search::Result::Rows);
    ASSERT_EQ(found.rows.rows(), 1);
    EXPECT_EQ(store.update({"", "N", "L", "A"}), Outcome::Missing);
    EXPECT_EQ(store.update({"9", "N", "L", "A"}), Outcome::NotFound);
    EXPECT_EQ(store.update({"1", "Corner", "TL-2", "2 Bridge Lane\r\nNew Town"}), Outcome::Done);
    const db::Row row = *dir.connect().fetchFirst("select sid,store_name,license,address from storeinfo");
    EXPECT_EQ(db::literal(row).substr(0, 20), "('1', 'Corner', 'TL-");
    EXPECT_EQ(row[3].display(), "2 Bridge Lane\r\nNew Town") << "the address as given, byte for byte";
}

}  // namespace
