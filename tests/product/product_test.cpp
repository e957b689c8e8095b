#include "product/product.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/workdir.h"

namespace {

using support::pick;
using support::retype;
using support::setIndexToText;

using support::expectBox;
using support::WorkDir;
using Box = ui::ScriptedDialogs::Box;
using Kind = ui::ScriptedDialogs::Kind;
using Rows = std::vector<std::vector<std::string>>;

const char* kStored = "select pd_id,pd_name,pd_category,price,status,qty,tax from product order by id";

void addCategory(const WorkDir& dir, const std::string& code, const std::string& name) {
    dir.connect().execute("insert into category (cat_id,cat_name,status) values (?,?,'Active')",
                          {code, name});
}

void addProduct(const WorkDir& dir, const std::string& code, const std::string& name,
                const std::string& category, const std::string& price = "1.00") {
    dir.connect().execute(
        "insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
        "(?,?,?,?,'Active','5','10')",
        {code, name, category, price});
}

Rows stored(const WorkDir& dir, const char* sql = kStored) {
    Rows rows;
    for (const db::Row& row : dir.connect().fetchAll(sql)) {
        std::vector<std::string> cells;
        for (const db::Value& value : row) cells.push_back(value.display());
        rows.push_back(cells);
    }
    return rows;
}

std::vector<std::string> column(const ui::RecordGrid* grid, int c) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid->rowCount(); ++r) cells.push_back(grid->cell(r, c).toStdString());
    return cells;
}

// What the tests drive and read of a product screen, found by objectName.
struct ProductScreen {
    explicit ProductScreen(QWidget* window)
        : cat_list(window->findChild<productClass*>()->property("cat_list").toStringList()),
          product_Frame(support::child<QFrame>(window, "product_Frame")),
          cmb_cat(support::child<QComboBox>(window, "cmb_cat")),
          txt_code(support::child<QLineEdit>(window, "txt_code")),
          txt_name(support::child<QLineEdit>(window, "txt_name")),
          txt_price(support::child<QLineEdit>(window, "txt_price")),
          txt_qty(support::child<QLineEdit>(window, "txt_qty")),
          txt_tax(support::child<QLineEdit>(window, "txt_tax")),
          cmb_status(support::child<QComboBox>(window, "cmb_status")),
          btn_add(support::child<QPushButton>(window, "btn_add")),
          btn_update(support::child<QPushButton>(window, "btn_update")),
          btn_delete(support::child<QPushButton>(window, "btn_delete")),
          btn_clear(support::child<QPushButton>(window, "btn_clear")),
          SearchFrame(support::child<QGroupBox>(window, "SearchFrame")),
          cmb_search(support::child<QComboBox>(window, "cmb_search")),
          txt_search(support::child<QLineEdit>(window, "txt_search")),
          btn_search(support::child<QPushButton>(window, "btn_search")),
          p_frame(support::child<QFrame>(window, "p_frame")),
          product_table(support::child<ui::RecordGrid>(window, "product_table")),
          var_cat(support::child<ui::StringVar>(window, "var_cat")),
          var_code(support::child<ui::StringVar>(window, "var_code")),
          var_name(support::child<ui::StringVar>(window, "var_name")),
          var_price(support::child<ui::StringVar>(window, "var_price")),
          var_qty(support::child<ui::StringVar>(window, "var_qty")),
          var_tax(support::child<ui::StringVar>(window, "var_tax")),
          var_status(support::child<ui::StringVar>(window, "var_status")),
          var_pid(support::child<ui::StringVar>(window, "var_pid")),
          var_searchby(support::child<ui::StringVar>(window, "var_searchby")),
          var_searchtxt(support::child<ui::StringVar>(window, "var_searchtxt")) {}

    // The Category choice's values, as the screen read them while it was built.
    QStringList cat_list;
    QFrame* product_Frame;
    QComboBox* cmb_cat;
    QLineEdit* txt_code;
    QLineEdit* txt_name;
    QLineEdit* txt_price;
    QLineEdit* txt_qty;
    QLineEdit* txt_tax;
    QComboBox* cmb_status;
    QPushButton* btn_add;
    QPushButton* btn_update;
    QPushButton* btn_delete;
    QPushButton* btn_clear;
    QGroupBox* SearchFrame;
    QComboBox* cmb_search;
    QLineEdit* txt_search;
    QPushButton* btn_search;
    QFrame* p_frame;
    ui::RecordGrid* product_table;
    ui::StringVar* var_cat;
    ui::StringVar* var_code;
    ui::StringVar* var_name;
    ui::StringVar* var_price;
    ui::StringVar* var_qty;
    ui::StringVar* var_tax;
    ui::StringVar* var_status;
    ui::StringVar* var_pid;
    ui::StringVar* var_searchby;
    ui::StringVar* var_searchtxt;
};

enum class State { Opened, Entry, Selected };

void expectState(const ProductScreen* p, State state) {
    EXPECT_EQ(p->txt_code->isReadOnly(), state == State::Selected);
    EXPECT_EQ(p->btn_add->isEnabled(), state != State::Selected);
    EXPECT_EQ(p->btn_update->isEnabled(), state != State::Entry);
    EXPECT_EQ(p->btn_delete->isEnabled(), state != State::Entry);
    EXPECT_TRUE(p->btn_clear->isEnabled());
    EXPECT_TRUE(p->btn_search->isEnabled());
}

QString notFound(const char* name) {
    return QStringLiteral("Error due to : the chosen category \"%1\" was not found").arg(name);
}

struct ProductTest : testing::Test {
    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ProductScreen> screen;
    ProductScreen* p = nullptr;

    void open() {
        window = std::make_unique<QWidget>();
        new productClass(window.get(), dir.context(seams));
        screen = std::make_unique<ProductScreen>(window.get());
        p = screen.get();
        window->show();
    }
    // Category, code, name and price as a user types them.
    void fill(const QString& category, const QString& code, const QString& name, const QString& price) {
        setIndexToText(p->cmb_cat, category);
        retype(p->txt_code, code);
        retype(p->txt_name, name);
        retype(p->txt_price, price);
    }
    void searchFor(const QString& by, const QString& text) {
        setIndexToText(p->cmb_search, by);
        retype(p->txt_search, text);
        support::click(p->btn_search);
    }
};

TEST_F(ProductTest, OpensWithAllButtonsEnabledAndRefusesMissingSelection) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "C02", "Bakery");
    addProduct(dir, "P01", "Cola", "C01");
    open();
    EXPECT_EQ(window->windowTitle(), "Kestrovr Point of Sale");
    EXPECT_EQ(window->size(), QSize(1040, 500));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(220, 130));
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    EXPECT_EQ(p->cat_list, QStringList({"Select", "Drinks", "Bakery"}));
    EXPECT_EQ(p->cmb_cat->count(), 3);
    EXPECT_EQ(p->cmb_cat->currentText(), "Select");
    EXPECT_EQ(p->cmb_status->currentText(), "Active");
    EXPECT_EQ(p->cmb_search->currentText(), "Select");
    EXPECT_EQ(p->cmb_search->count(), 3);
    EXPECT_EQ(p->cmb_search->itemText(2), "pd_name");
    expectState(p, State::Opened);

    const std::pair<QWidget*, const char*> names[] = {
        {p->cmb_cat, "Category"},  {p->txt_code, "Product Code"},    {p->txt_name, "Name"},
        {p->txt_price, "Price"},   {p->txt_qty, "Quantity"},         {p->txt_tax, "Tax"},
        {p->cmb_status, "Status"}, {p->txt_search, "Search Product"}};
    for (const auto& [widget, name] : names) EXPECT_EQ(widget->accessibleName(), name);
    for (const QComboBox* box : {p->cmb_cat, p->cmb_status, p->cmb_search})
        EXPECT_EQ(box->lineEdit()->font().pointSize(), 15) << box->objectName().toStdString();
    EXPECT_EQ(p->txt_tax->y(), p->txt_qty->y() + 60) << "the tax field stands 10 px below its label";
    EXPECT_EQ(p->product_Frame->geometry(), QRect(10, 10, 450, 480));
    EXPECT_EQ(p->SearchFrame->geometry(), QRect(460, 10, 570, 80));
    EXPECT_EQ(p->p_frame->geometry(), QRect(460, 100, 570, 390));
    EXPECT_EQ(p->btn_delete->geometry(), QRect(230, 410, 100, 40));

    EXPECT_EQ(p->product_table->columnIds(),
              QStringList({"id", "pd_id", "pd_name", "pd_category", "price", "status", "qty", "tax"}));
    EXPECT_EQ(p->product_table->model()->headerData(3, Qt::Horizontal).toString(), "Category");
    EXPECT_EQ(p->product_table->columnWidth(0), 10);
    EXPECT_EQ(p->product_table->columnWidth(3), 40);
    EXPECT_EQ(p->product_table->rowValues(0),
              QStringList({"1", "P01", "Cola", "Drinks", "1.00", "Active", "5", "10"}));

    support::click(p->btn_update);
    support::click(p->btn_delete);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", "Please select product from list",
              window.get());
    expectBox(seams.dialogs.boxes()[1], Kind::Error, "Error", "Select Product from the List", window.get());
    expectState(p, State::Opened);
}

TEST_F(ProductTest, WithoutCategoriesTheChoiceHoldsEmpty) {
    open();
    EXPECT_EQ(p->cat_list, QStringList({"Empty"}));
    EXPECT_EQ(p->cmb_cat->currentText(), "Empty");
    fill("Empty", "P01", "Cola", "1.50");
    support::click(p->btn_add);
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", notFound("Empty"), window.get());
    EXPECT_TRUE(stored(dir).empty());

    support::click(p->btn_clear);
    EXPECT_EQ(p->cmb_cat->currentText(), "Select");
    retype(p->txt_code, "P01");
    retype(p->txt_name, "Cola");
    retype(p->txt_price, "1.50");
    support::click(p->btn_add);
    EXPECT_EQ(seams.dialogs.lastText(), "Category, Code, Name and Price fields are required");
    EXPECT_TRUE(stored(dir).empty());
}

struct SaveCase {
    const char* name;
    const char* category;
    const char* code;
    const char* productName;
    const char* price;
    const char* qty;
    const char* tax;
    const char* error;  // nullptr: stored
};
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class Save : public ProductTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(Save, ChecksThenStoresTheTypedTexts) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "C02", "Bakery");
    addProduct(dir, "P01", "Cola", "C01");
    open();
    const SaveCase& sc = GetParam();
    fill(sc.category, sc.code, sc.productName, sc.price);
    retype(p->txt_qty, sc.qty);
    retype(p->txt_tax, sc.tax);
    setIndexToText(p->cmb_status, "Inactive");
    support::click(p->btn_add);

    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    Rows expected = {{"P01", "Cola", "C01", "1.00", "Active", "5", "10"}};
    if (sc.error) {
        expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", sc.error, window.get());
        EXPECT_EQ(p->product_table->rowCount(), 1);
    } else {
        expectBox(seams.dialogs.boxes()[0], Kind::Info, "Success", "Product Added Successfully",
                  window.get());
        const std::string code = std::string(sc.category) == "Drinks" ? "C01" : "C02";
        expected.push_back({sc.code, sc.productName, code, sc.price, "Inactive", sc.qty, sc.tax});
        ASSERT_EQ(p->product_table->rowCount(), 2);
        EXPECT_EQ(p->product_table->rowValues(1), QStringList({"2", sc.code, sc.productName, sc.category,
                                                               sc.price, "Inactive", sc.qty, sc.tax}));
        EXPECT_EQ(stored(dir, "select typeof(qty), typeof(tax), typeof(price) from product where id = 2"),
                  (Rows{{"text", "text", "text"}}));
    }
    EXPECT_EQ(stored(dir), expected);
    EXPECT_EQ(p->var_code->get(), sc.code) << "the form keeps its values";
    EXPECT_EQ(p->var_cat->get(), sc.category);
    expectState(p, State::Opened);
}

const char* kRequired = "Category, Code, Name and Price fields are required";
const char* kPresent = "Product already present, try different";

INSTANTIATE_TEST_SUITE_P(
    Cases, Save,
    testing::Values(SaveCase{"CategoryNotChosen", "Select", "P02", "Tea", "1.20", "1", "5", kRequired},
                    SaveCase{"EmptyCode", "Drinks", "", "Tea", "1.20", "1", "5", kRequired},
                    SaveCase{"EmptyName", "Drinks", "P02", "", "1.20", "1", "5", kRequired},
                    SaveCase{"EmptyPrice", "Drinks", "P02", "Tea", "", "1", "5", kRequired},
                    SaveCase{"StoredCode", "Drinks", "P01", "Tea", "1.20", "1", "5", kPresent},
                    SaveCase{"StoredName", "Bakery", "P02", "Cola", "1.20", "1", "5", kPresent},
                    SaveCase{"NameInOtherCase", "Bakery", "P02", "cola", "1.20", "1", "5", nullptr},
                    SaveCase{"EmptyQuantityAndTax", "Drinks", "P02", "Tea", "1.20", "", "", nullptr},
                    SaveCase{"LeadingAndTrailingZeros", "Bakery", "007", "Bun", "12.50", "010", "5.0",
                             nullptr},
                    SaveCase{"PriceNotANumber", "Drinks", "P03", "Juice", "abc", "x", "y", nullptr},
                    SaveCase{"BlanksOnly", "Drinks", " ", "  ", " ", " ", " ", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProductTest, SavePressedTwiceStoresOnce) {
    addCategory(dir, "C01", "Drinks");
    open();
    fill("Drinks", "P01", "Cola", "1.50");
    support::click(p->btn_add);
    support::click(p->btn_add);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Product Added Successfully");
    EXPECT_EQ(seams.dialogs.boxes()[1].text, kPresent);
    EXPECT_EQ(stored(dir).size(), 1u);
}

TEST_F(ProductTest, SharedCategoryNameFilesUnderTheFirst) {
    addCategory(dir, "C01", "Snacks");
    addCategory(dir, "C02", "Snacks");
    open();
    EXPECT_EQ(p->cat_list, QStringList({"Select", "Snacks", "Snacks"}));
    fill("Snacks", "P01", "Crisps", "1.00");
    support::click(p->btn_add);
    EXPECT_EQ(stored(dir, "select pd_category from product"), (Rows{{"C01"}}));
}

TEST_F(ProductTest, PickedProductIsUpdatedAndDeletedById) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "C02", "Bakery");
    addProduct(dir, "P01", "Cola", "C01");
    addProduct(dir, "P02", "Bun", "C02", "0.50");
    open();
    pick(p->product_table, 0);
    EXPECT_EQ(p->var_pid->get(), "1");
    EXPECT_EQ(p->txt_code->text(), "P01");
    EXPECT_EQ(p->cmb_cat->currentText(), "Drinks");
    EXPECT_EQ(p->txt_tax->text(), "10");
    expectState(p, State::Selected);
    QTest::keyClicks(p->txt_code, "X");
    EXPECT_EQ(p->var_code->get(), "P01") << "the code field is locked";

    setIndexToText(p->cmb_cat, "Select");
    support::click(p->btn_update);
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", notFound("Select"), window.get());

    // Update checks no field and no duplicate name, and leaves the code alone.
    setIndexToText(p->cmb_cat, "Bakery");
    retype(p->txt_name, "Bun");
    retype(p->txt_price, "");
    p->var_code->set("P99");
    support::click(p->btn_update);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    expectBox(seams.dialogs.boxes()[1], Kind::Info, "Success", "Product Updated Successfully", window.get());
    EXPECT_EQ(stored(dir), (Rows{{"P01", "Bun", "C02", "", "Active", "5", "10"},
                                 {"P02", "Bun", "C02", "0.50", "Active", "5", "10"}}));
    EXPECT_EQ(column(p->product_table, 3), (std::vector<std::string>{"Bakery", "Bakery"}));
    expectState(p, State::Selected);

    support::click(p->btn_delete);  // unscripted: No
    EXPECT_EQ(seams.dialogs.boxes().back().kind, Kind::Question);
    EXPECT_EQ(seams.dialogs.lastText(), "Do you really want to delete?");
    EXPECT_EQ(stored(dir).size(), 2u);
    EXPECT_EQ(p->var_pid->get(), "1");
    expectState(p, State::Selected);

    seams.dialogs.answer(true);
    support::click(p->btn_delete);
    expectBox(seams.dialogs.boxes().back(), Kind::Info, "Delete", "Product Deleted Successfully",
              window.get());
    EXPECT_EQ(stored(dir), (Rows{{"P02", "Bun", "C02", "0.50", "Active", "5", "10"}}));
    EXPECT_EQ(p->product_table->rowCount(), 1);
    for (const ui::StringVar* v :
         {p->var_pid, p->var_code, p->var_name, p->var_price, p->var_qty, p->var_tax})
        EXPECT_TRUE(v->empty());
    EXPECT_EQ(p->var_cat->get(), "Select");
    EXPECT_EQ(p->var_status->get(), "Active");
    expectState(p, State::Entry);
}

TEST_F(ProductTest, ProductRemovedElsewhereIsAnInvalidProduct) {
    addCategory(dir, "C01", "Drinks");
    addProduct(dir, "P01", "Cola", "C01");
    open();
    pick(p->product_table, 0);
    dir.connect().execute("delete from product");
    support::click(p->btn_update);
    support::click(p->btn_delete);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Invalid Product");
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Invalid Product");
    EXPECT_TRUE(stored(dir).empty());
}

TEST_F(ProductTest, ProductOfADeletedCategoryKeepsItsRowWithAnEmptyCategory) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "C02", "Bakery");
    addProduct(dir, "P01", "Cola", "C01");
    dir.connect().execute("delete from category where cat_id = 'C01'");
    open();
    ASSERT_EQ(p->product_table->rowCount(), 1);
    EXPECT_EQ(p->product_table->cell(0, 3), "");
    pick(p->product_table, 0);
    EXPECT_EQ(p->cmb_cat->currentText(), "");
    support::click(p->btn_update);
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", notFound(""), window.get());
    EXPECT_EQ(stored(dir, "select pd_category from product"), (Rows{{"C01"}}));

    setIndexToText(p->cmb_cat, "Bakery");
    support::click(p->btn_update);
    EXPECT_EQ(seams.dialogs.lastText(), "Product Updated Successfully");
    EXPECT_EQ(stored(dir, "select pd_category from product"), (Rows{{"C02"}}));
    EXPECT_EQ(p->product_table->cell(0, 3), "Bakery");
}

TEST_F(ProductTest, PickAfterASearchCarriesTheCategoryCode) {
    addCategory(dir, "C01", "Drinks");
    addProduct(dir, "P01", "Cola", "C01");
    open();
    searchFor("pd_name", "col");
    ASSERT_EQ(p->product_table->rowCount(), 1);
    EXPECT_EQ(p->product_table->cell(0, 3), "C01");
    pick(p->product_table, 0);
    EXPECT_EQ(p->cmb_cat->currentText(), "C01");
    retype(p->txt_name, "Cola Zero");
    support::click(p->btn_update);
    EXPECT_EQ(seams.dialogs.lastText(), notFound("C01"));
    EXPECT_EQ(stored(dir, "select pd_name from product"), (Rows{{"Cola"}}));

    support::click(p->btn_clear);
    EXPECT_EQ(p->var_searchby->get(), "Select");
    EXPECT_TRUE(p->var_searchtxt->empty());
    EXPECT_EQ(p->product_table->cell(0, 3), "Drinks") << "Clear brings the joined view back";
    pick(p->product_table, 0);
    retype(p->txt_name, "Cola Zero");
    support::click(p->btn_update);
    EXPECT_EQ(seams.dialogs.lastText(), "Product Updated Successfully");
    EXPECT_EQ(stored(dir, "select pd_name, pd_category from product"), (Rows{{"Cola Zero", "C01"}}));
}

struct SearchCase {
    const char* name;
    const char* by;
    const char* text;
    std::vector<std::string> codes;  // empty: "No record found"
};
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class Search : public ProductTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(Search, MatchesTheTextAsALikePattern) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "CX2", "Bakery");
    addProduct(dir, "P1", "Bob's Tea", "C01");
    addProduct(dir, "P2", "The \"Best\" Cake", "CX2");
    addProduct(dir, "P3", "50% Off", "CX2");
    addProduct(dir, "P4", "a_b", "C01");
    addProduct(dir, "P5", "ab", "C01");
    addProduct(dir, "P6", "Cola", "C01");
    open();
    pick(p->product_table, 0);
    const SearchCase& sc = GetParam();
    searchFor(sc.by, sc.text);
    if (sc.codes.empty()) {
        ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
        expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", "No record found", window.get());
        EXPECT_EQ(column(p->product_table, 3)[1], "Bakery") << "the grid keeps the joined view";
        EXPECT_EQ(p->product_table->rowCount(), 6);
    } else {
        EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
        EXPECT_EQ(column(p->product_table, 1), sc.codes);
        EXPECT_EQ(p->product_table->rowValues(0).size(), 8);
    }
    EXPECT_EQ(p->var_pid->get(), "1") << "search leaves the form and the state";
    expectState(p, State::Selected);
    EXPECT_EQ(stored(dir).size(), 6u);
}

using Codes = std::vector<std::string>;
const Codes kAll{"P1", "P2", "P3", "P4", "P5", "P6"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Search,
    testing::Values(SearchCase{"Apostrophe", "pd_name", "'", {"P1"}},
                    SearchCase{"QuotationMark", "pd_name", "\"", {"P2"}},
                    SearchCase{"AnyLetterCase", "pd_name", "COLA", {"P6"}},
                    SearchCase{"PercentIsAWildcard", "pd_name", "%", kAll},
                    SearchCase{"UnderscoreIsAWildcard", "pd_name", "c_la", {"P6"}},
                    SearchCase{"PercentInside", "pd_name", "0%O", {"P3"}},
                    SearchCase{"TextMeantToChangeTheStatement", "pd_name", "x' OR '1'='1", {}},
                    SearchCase{"CommentMeantToChangeTheStatement", "pd_name", "%' OR 1=1 --", {}},
                    SearchCase{"NothingMatches", "pd_name", "Bread", {}},
                    SearchCase{"CategoryCode", "pd_category", "x2", {"P2", "P3"}},
                    SearchCase{"CategoryNameIsNotItsCode", "pd_category", "Bakery", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProductTest, SearchNeedsAColumnAndAText) {
    addCategory(dir, "C01", "Drinks");
    addProduct(dir, "P1", "Cola", "C01");
    open();
    retype(p->txt_search, "Cola");
    support::click(p->btn_search);
    searchFor("pd_name", "");
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Select Search by option");
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Search input should be required");
    EXPECT_EQ(p->product_table->cell(0, 3), "Drinks");
}

TEST_F(ProductTest, ReleaseWithNoFocusedRowChangesNothing) {
    open();
    QTest::mouseClick(p->product_table->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(p->var_pid->empty());
    expectState(p, State::Opened);
}

struct MissingTable {
    const char* table;
    int boxes;  // each naming the missing table
    QStringList categories;
};
void PrintTo(const MissingTable& c, std::ostream* out) { *out << "without " << c.table; }

class WithoutTable : public testing::TestWithParam<MissingTable> {};

TEST_P(WithoutTable, ShowsTheGuardsBoxAndBuildsTheScreen) {
    WorkDir dir;
    addCategory(dir, "C01", "Drinks");
    dir.connect().execute(std::string("drop table ") + GetParam().table);
    ui::ScriptedContext seams;
    QWidget window;
    new productClass(&window, dir.context(seams));
    const ProductScreen screen(&window);
    const ProductScreen* p = &screen;
    EXPECT_EQ(static_cast<int>(seams.dialogs.boxes().size()), GetParam().boxes);
    for (const Box& box : seams.dialogs.boxes()) {
        EXPECT_EQ(box.owner, &window);
        EXPECT_EQ(box.text, support::missingTableBox(GetParam().table));
    }
    EXPECT_EQ(p->cat_list, GetParam().categories);
    EXPECT_EQ(p->cmb_cat->currentText(), GetParam().categories.first());
    EXPECT_EQ(p->product_table->rowCount(), 0);
    EXPECT_TRUE(p->btn_search->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tables, WithoutTable,
                         testing::Values(MissingTable{"category", 2, {"Empty"}},
                                         MissingTable{"product", 1, {"Select", "Drinks"}}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
