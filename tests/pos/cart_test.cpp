// Category and product buttons, loose items, the cart rows with their totals, and Remove Item.

#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "cashier.h"
#include "pos/panel.h"

namespace {

using cashier::capture;
using cashier::Cashier;

TEST_F(Cashier, CategoryButtonsShowActiveCategoriesAndTheirProducts) {
    addCategory("C1", "Drinks");
    addCategory("C2", "Old stock", "Inactive");
    addCategory("C3", "Bakery");
    addCategory("C4", "Empty");
    addProduct("Tea", "C1", "'12'", "'5'");
    addProduct("Juice", "C1", "'2.50'", "'5'", "Inactive");
    addProduct("Bread", "C3", "'1.20'", "'0'");
    addProduct("Gone", "C2", "'1'", "'0'");
    open();
    EXPECT_EQ(panelTexts(frame("billFrame")), QStringList({"Drinks", "Bakery", "Empty"}));

    const auto output = capture([&] { pressCategory("Drinks"); });
    EXPECT_EQ(output.out, "Button clicked for item: (1, 'C1', 'Drinks', 'Active')\n");
    EXPECT_EQ(panelTexts(frame("billFrame2")), QStringList({"Tea\n12", "Juice\n2.50"}))
        << "inactive products too";

    pressCategory("Bakery");
    EXPECT_EQ(panelTexts(frame("billFrame2")), QStringList({"Bread\n1.20"}))
        << "the previous buttons are gone";
    pressCategory("Empty");
    EXPECT_TRUE(panelTexts(frame("billFrame2")).isEmpty());
    EXPECT_TRUE(seams.dialogs.boxes().empty());
}

TEST_F(Cashier, AProductButtonAddsItsOwnProductAfterAnotherCategory) {
    // Buttons of the category before stand where this one's are: each press adds its own product once.
    addCategory("C1", "Drinks");
    addCategory("C2", "Bakery");
    addProduct("Tea", "C1", "'12'", "'5'");
    addProduct("Juice", "C1", "'2.50'", "'5'");
    addProduct("Bread", "C2", "'1.20'", "'0'");
    open();
    pressCategory("Drinks");
    pressCategory("Bakery");
    pressProduct("Bread\n1.20");
    pressCategory("Drinks");
    pressProduct("Juice\n2.50");
    ASSERT_EQ(cart().size(), 2u);
    EXPECT_EQ(cart()[0][0], "Bread");
    EXPECT_EQ(cart()[1][0], "Juice");
}

TEST_F(Cashier, PanelsCutOffWhatDoesNotFit) {
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(i);
        addCategory(std::string("C").append(n), std::string("Category number ").append(n));
    }
    for (int i = 0; i < 200; ++i)
        addProduct(std::string("Product ").append(std::to_string(i)), "C0", "'1.00'", "'0'");
    open();
    pressCategory("Category number 0");
    for (QFrame* panel : {frame("billFrame"), frame("billFrame2")}) {
        const auto buttons = panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_LT(buttons.size(), panel == frame("billFrame") ? 30 : 200) << "not everything fits";
        for (QPushButton* button : buttons) {
            EXPECT_TRUE(panel->rect().intersects(button->geometry())) << button->text().toStdString();
            EXPECT_EQ(button->size(), button->sizeHint()) << "each button gets the size it asks for";
            // Buttons keep 5 px on every side: neighbours in a row are at least 10 px apart.
            for (QPushButton* other : buttons)
                if (other != button && other->y() == button->y() && other->x() > button->x()) {
                    EXPECT_GE(other->x() - button->geometry().right() - 1, 10);
                }
        }
    }
    EXPECT_EQ(frame("billFrame")->size(), QSize(620, 80)) << "the panels neither grow nor scroll";
    EXPECT_EQ(frame("billFrame2")->size(), QSize(620, 320));
    // Eight to a row, each row starting again in the first column.
    QPushButton* first = panelButton(frame("billFrame2"), "Product 0\n1.00");
    QPushButton* ninth = panelButton(frame("billFrame2"), "Product 8\n1.00");
    ASSERT_TRUE(first && ninth);
    EXPECT_EQ(ninth->x(), first->x());
    EXPECT_GE(ninth->y(), first->geometry().bottom() + 1 + 10);
}

TEST(MeasuringButton, SizesAreTheButtonsOwnInEachFontAndStyle) {
    QWidget window;
    auto* measure = new pos::MeasuringButton(&window);
    const QString caption = QStringLiteral("Tea\n12");
    const auto asked = [&](const QFont& font, QStyle* style) {
        QPushButton button(caption, &window);
        button.setFont(font);
        if (style) button.setStyle(style);
        return button.sizeHint();
    };
    QFont small(QStringLiteral("arial"), 10, QFont::Bold);
    QFont large(QStringLiteral("arial"), 12, QFont::Bold);
    measure->measureIn(small);
    const QSize smallSize = measure->sizeOf(caption);
    EXPECT_EQ(smallSize, asked(small, nullptr));
    measure->measureIn(large);
    EXPECT_EQ(measure->sizeOf(caption), asked(large, nullptr)) << "a size is remembered for its font only";
    EXPECT_NE(measure->sizeOf(caption), smallSize);
    measure->measureIn(small);
    EXPECT_EQ(measure->sizeOf(caption), smallSize);

    const std::unique_ptr<QStyle> other(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(other);
    ASSERT_NE(asked(small, other.get()), smallSize) << "the fixture needs a style that sizes differently";
    measure->setStyle(other.get());
    EXPECT_EQ(measure->sizeOf(caption), asked(small, other.get())) << "a new style measures again";
    measure->setStyle(nullptr);
}

struct ProductCase {
    const char* name;
    const char* price;  // SQL literals
    const char* tax;
    QStringList row;     // Item, Qty, Amount, Tax %, Tax
    QStringList totals;  // Sub Total, Tax, Total
    const char* button;  // the product button's text
    friend void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }
};

class Products : public Cashier, public testing::WithParamInterface<ProductCase> {};

TEST_P(Products, AddOneRowAndTheReceiptLine) {
    const ProductCase& c = GetParam();
    addCategory("C1", "Drinks");
    addProduct(c.row[0].toStdString(), "C1", c.price, c.tax);
    open();
    pressCategory("Drinks");
    const auto output = capture([&] { pressProduct(c.button); });
    EXPECT_TRUE(output.out.starts_with("Button clicked for item: (1, 'P")) << output.out;
    ASSERT_EQ(cart().size(), 1u);
    EXPECT_EQ(cart()[0], c.row);
    EXPECT_EQ(receipt(), "Qty Item Amonut\n1 x " + c.row[0] + " " + c.row[2] + "\n");
    EXPECT_EQ(totals(), c.totals);
    EXPECT_TRUE(field("txtCost")->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Products,
    testing::Values(
        ProductCase{"Price12Tax5",
                    "'12'",
                    "'5'",
                    {"Tea", "1", "12.0", "5.0", "0.6"},
                    {"12.00", "0.60", "12.60"},
                    "Tea\n12"},
        ProductCase{"HalfCentGoesToEven",
                    "'2.50'",
                    "'5'",
                    {"Juice", "1", "2.5", "5.0", "0.125"},
                    {"2.50", "0.12", "2.62"},
                    "Juice\n2.50"},
        ProductCase{
            "EmptyPrice", "''", "'5'", {"Tea", "1", "0", "5.0", "0.0"}, {"0.00", "0.00", "0.00"}, "Tea\n"},
        ProductCase{"LetterPrice",
                    "'abc'",
                    "'5'",
                    {"Tea", "1", "0", "5.0", "0.0"},
                    {"0.00", "0.00", "0.00"},
                    "Tea\nabc"},
        ProductCase{
            "NullPrice", "NULL", "'5'", {"Tea", "1", "0", "5.0", "0.0"}, {"0.00", "0.00", "0.00"}, "Tea\n"},
        ProductCase{"EmptyTax",
                    "'12'",
                    "''",
                    {"Tea", "1", "12.0", "0", "0.0"},
                    {"12.00", "0.00", "12.00"},
                    "Tea\n12"},
        ProductCase{"NullTax",
                    "'12'",
                    "NULL",
                    {"Tea", "1", "12.0", "0", "0.0"},
                    {"12.00", "0.00", "12.00"},
                    "Tea\n12"},
        ProductCase{"DecimalRate",
                    "'12'",
                    "'5.5'",
                    {"Tea", "1", "12.0", "5.5", "0.66"},
                    {"12.00", "0.66", "12.66"},
                    "Tea\n12"},
        ProductCase{"BlanksAndUnderscore",
                    "' 1_000 '",
                    "'5'",
                    {"Tea", "1", "1000.0", "5.0", "50.0"},
                    {"1000.00", "50.00", "1050.00"},
                    "Tea\n 1_000 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cashier, TraceLinesWriteNullsAndEscapeQuotes) {
    addCategory("C1", "Drinks");
    sql("insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
        "(NULL,?,'C1',NULL,'Active','3','5')",
        {std::string("Bob's \\ tea")});
    sql("insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
        "('P2',NULL,'C1',NULL,'Active','3','5')");
    open();
    pressCategory("Drinks");
    EXPECT_EQ(panelTexts(frame("billFrame2")), QStringList({"Bob's \\ tea\n", "\n"}))
        << "NULL shows as empty text";
    const auto output = capture([&] {
        pressProduct("Bob's \\ tea\n");
        pressProduct("\n");
    });
    EXPECT_EQ(output.out,
              "Button clicked for item: (1, NULL, 'Bob\\'s \\\\ tea', 'C1', NULL, 'Active', '3', '5')\n"
              "Button clicked for item: (2, 'P2', NULL, 'C1', NULL, 'Active', '3', '5')\n");
    EXPECT_EQ(cart()[1], QStringList({"", "1", "0", "5.0", "0.0"}));
}

TEST_F(Cashier, ProductQueryThatFailsEmptiesThePanelAndTheScreenGoesOn) {
    addCategory("C1", "Drinks");
    addCategory("C2", "Bakery");
    addProduct("Tea", "C1", "'12'", "'5'");
    open();
    pressCategory("Drinks");
    ASSERT_FALSE(panelTexts(frame("billFrame2")).isEmpty());
    sql("drop table product");
    const auto output = capture([&] { pressCategory("Bakery"); });
    EXPECT_TRUE(panelTexts(frame("billFrame2")).isEmpty());
    EXPECT_NE(output.err.find(support::noSuchTable("product")), std::string::npos) << output.err;
    EXPECT_EQ(output.out, "Button clicked for item: (2, 'C2', 'Bakery', 'Active')\n");
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    looseItem("Milk", "1", "");
    EXPECT_EQ(cart().size(), 1u);
}

struct LooseCase {
    const char* name;
    const char* item;
    const char* price;
    const char* tax;
    const char* error;  // nullptr: accepted
    QStringList row;
    QStringList totals;
    friend void PrintTo(const LooseCase& c, std::ostream* os) { *os << c.name; }
};

class LooseItems : public Cashier, public testing::WithParamInterface<LooseCase> {};

TEST_P(LooseItems, AreCheckedInOrder) {
    const LooseCase& c = GetParam();
    open();
    const auto output = capture([&] { looseItem(c.item, c.price, c.tax); });
    EXPECT_EQ(output.out, "insert click\n");
    EXPECT_EQ(field("txtlooseitemprice")->text(), c.price) << "the fields keep their text";
    if (c.error) {
        ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
        EXPECT_EQ(seams.dialogs.boxes()[0].kind, ui::ScriptedDialogs::Kind::Error);
        EXPECT_EQ(seams.dialogs.boxes()[0].text, c.error);
        EXPECT_TRUE(cart().empty());
        EXPECT_EQ(receipt(), "Qty Item Amonut\n");
        EXPECT_EQ(totals(), QStringList({"", "", ""}));
        return;
    }
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    ASSERT_EQ(cart().size(), 1u);
    EXPECT_EQ(cart()[0], c.row);
    EXPECT_EQ(receipt(), "Qty Item Amonut\n1 x " + c.row[0] + " " + c.row[2] + "\n");
    EXPECT_EQ(totals(), c.totals);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LooseItems,
    testing::Values(
        LooseCase{"BlanksAround",
                  "Milk",
                  " 5 ",
                  "",
                  nullptr,
                  {"Milk", "1", "5.0", "0.0", "0.0"},
                  {"5.00", "0.00", "5.00"}},
        LooseCase{"Exponent",
                  "Milk",
                  "1e3",
                  "5",
                  nullptr,
                  {"Milk", "1", "1000.0", "5.0", "50.0"},
                  {"1000.00", "50.00", "1050.00"}},
        LooseCase{"Underscore",
                  "Milk",
                  "1_000",
                  "",
                  nullptr,
                  {"Milk", "1", "1000.0", "0.0", "0.0"},
                  {"1000.00", "0.00", "1000.00"}},
        LooseCase{"NotANumber",
                  "Milk",
                  "nan",
                  "",
                  nullptr,
                  {"Milk", "1", "nan", "0.0", "nan"},
                  {"nan", "nan", "nan"}},
        LooseCase{
            "EmptyName", "", "2", "10", nullptr, {"", "1", "2.0", "10.0", "0.2"}, {"2.00", "0.20", "2.20"}},
        LooseCase{"Comma", "Milk", "12,5", "", "Price must be a number", {}, {}},
        LooseCase{"NoPrice", "Milk", "", "5", "Loose Item Price must be required", {}, {}},
        LooseCase{"BlankPrice", "Milk", " ", "", "Price must be a number", {}, {}},
        LooseCase{"LetterTax", "Milk", "5", "abc", "Tax must be a number", {}, {}},
        LooseCase{"BadPriceBeforeBadTax", "Milk", "x", "y", "Price must be a number", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cashier, MissingPriceMovesTheFocusToThePriceField) {
    open();
    looseItem("Milk", "", "");
    EXPECT_TRUE(field("txtlooseitemprice")->hasFocus());
}

TEST_F(Cashier, RemoveItemTakesTheUpperSelectedRow) {
    open();
    looseItem("A", "1", "");
    looseItem("B", "2", "10");
    looseItem("C", "4", "");
    selectRows({0, 2});
    const auto output = capture([&] { support::click(button("btnRemoveItem")); });
    EXPECT_EQ(output.out, "The TreeView is not empty\nSelected items: (0, 2)\nThe TreeView is not empty.\n");
    ASSERT_EQ(cart().size(), 2u);
    EXPECT_EQ(cart()[0][0], "B");
    EXPECT_EQ(cart()[1][0], "C");
    EXPECT_EQ(receipt(), "Qty Item Amount\n1 x B 2.0\n1 x C 4.0\n");
    EXPECT_EQ(totals(), QStringList({"6.00", "0.20", "6.20"}));
    // Pay's computation ran with the Cost "0": Change empty and the Cost field ready for cash.
    EXPECT_EQ(field("txtChange")->text(), "");
    EXPECT_EQ(field("txtCost")->text(), "");
    EXPECT_TRUE(seams.dialogs.boxes().empty());
}

TEST_F(Cashier, RemovingTheLastRowLeavesNothingToPay) {
    open();
    looseItem("A", "1", "5");
    support::click(button("btnPrint"));
    receiptBox()->appendPlainText("typed by hand");
    selectRows({0});
    support::click(button("btnRemoveItem"));
    EXPECT_TRUE(cart().empty());
    EXPECT_EQ(receipt(), "Qty Item Amount\n") << "totals and typed text are gone";
    EXPECT_EQ(totals(), QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Please add some items to pay"});
}

TEST_F(Cashier, RemoveItemRefusesAnEmptyCartAndNoSelection) {
    open();
    support::click(button("btnRemoveItem"));
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Nothing to delete"});
    looseItem("A", "1", "5");
    const auto output = capture([&] { support::click(button("btnRemoveItem")); });
    EXPECT_EQ(output.out, "The TreeView is not empty\nNo items are selected.\n");
    EXPECT_EQ(seams.dialogs.lastText(), "Please select an item to delete");
    EXPECT_EQ(cart().size(), 1u);
}

TEST_F(Cashier, SameProductTwiceGivesTwoRows) {
    addCategory("C1", "Drinks");
    addProduct("Tea", "C1", "'12'", "'5'");
    open();
    pressCategory("Drinks");
    pressProduct("Tea\n12");
    pressProduct("Tea\n12");
    ASSERT_EQ(cart().size(), 2u);
    EXPECT_EQ(cart()[0], cart()[1]);
    EXPECT_EQ(totals(), QStringList({"24.00", "1.20", "25.20"}));
}

}  // namespace
