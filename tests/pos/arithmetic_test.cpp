// The cart's number rules for values the screen cannot reach through the product table's text columns.

#include <gtest/gtest.h>

#include "pos/cart.h"

namespace {

db::Value integer(std::int64_t v) { return {db::Value::Kind::Integer, v, 0.0, {}}; }
db::Value real(double v) { return {db::Value::Kind::Real, 0, v, {}}; }
db::Value text(const char* v) { return {db::Value::Kind::Text, 0, 0.0, v}; }
db::Value null() { return {}; }

TEST(CartLine, StoredValuesOfEveryKind) {
    struct Case {
        db::Row product;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {{integer(1), text("P1"), text("Tea"), text("C1"), integer(12), text("Active"), text("3"), real(5.5)},
         {"Tea", "1", "12.0", "5.5", "0.66"}},
        {{integer(1), text("P1"), text("Tea"), text("C1"), real(1e16), text("Active"), text("3"),
          text("inf")},
         {"Tea", "1", "1e+16", "inf", "inf"}},
        {{integer(1), text("P1"), null(), text("C1"), text("-4"), text("Active"), text("3"), null()},
         {"", "1", "-4.0", "0", "-0.0"}},
        // A row shorter than the product table's: the missing columns count as NULL.
        {{integer(1), text("P1"), text("Tea")}, {"Tea", "1", "0", "0", "0.0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pos::productLine(c.product).cells(), c.cells) << db::literal(c.product);
}

TEST(CartTotals, ReceiptTotalsFollowTheTaxText) {
    EXPECT_EQ(pos::receiptTotals({"12.00", "0.00", "12.00"}), "Total: 12.00");
    EXPECT_EQ(pos::receiptTotals({"12.00", "-0.00", "12.00"}),
              "Sub-Total: 12.00\nTax: -0.00\nTotal: 12.00\n");
    EXPECT_EQ(pos::receiptTotals({"", "", ""}), "Sub-Total: \nTax: \nTotal: \n");
}

}  // namespace
