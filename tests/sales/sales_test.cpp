#include "sales/sales.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "sheet_reader.h"
#include "support/workdir.h"
#include "work/job.h"

namespace {

using support::WorkDir;
namespace fs = std::filesystem;

struct Line {
    std::string date, item, qty, amount, tax = "5.0";
};

void insertLines(WorkDir& dir, const std::vector<Line>& lines) {
    auto connection = dir.connect();
    db::Transaction transaction(connection);
    std::int64_t billNo = 20261201090000;
    for (const Line& line : lines)
        connection.execute(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values "
            "(?,?,?,?,?,?)",
            {billNo++, line.date, line.item, line.qty, line.amount, line.tax});
    transaction.commit();
}

// What the tests drive and read of a sales window, found by objectName.
struct SalesForm {
    explicit SalesForm(QWidget* window)
        : SearchFrame(support::child<QGroupBox>(window, "SearchFrame")),
          cmb_search(support::child<QComboBox>(window, "cmb_search")),
          txt_search(support::child<QLineEdit>(window, "txt_search")),
          lbl_search_itemname(support::child<QLabel>(window, "lbl_search_itemname")),
          txt_search_itemname(support::child<QLineEdit>(window, "txt_search_itemname")),
          btn_search(support::child<QPushButton>(window, "btn_search")),
          btn_export(support::child<QPushButton>(window, "btn_export")),
          title(support::child<QLabel>(window, "title")),
          emp_frame(support::child<QFrame>(window, "emp_frame")),
          salesTable(support::child<ui::PackedGrid>(window, "salesTable")),
          lbl_tol_qty(support::child<QLabel>(window, "lbl_tol_qty")),
          lbl_tol_billamount(support::child<QLabel>(window, "lbl_tol_billamount")) {}

    QGroupBox* SearchFrame;
    QComboBox* cmb_search;
    QLineEdit* txt_search;
    QLabel* lbl_search_itemname;
    QLineEdit* txt_search_itemname;
    QPushButton* btn_search;
    QPushButton* btn_export;
    QLabel* title;
    QFrame* emp_frame;
    ui::PackedGrid* salesTable;
    QLabel* lbl_tol_qty;
    QLabel* lbl_tol_billamount;
};

// The sales window as the dashboard opens it: a top-level child window of the application's main
// window, which stands for the login window.
struct SalesFixture {
    explicit SalesFixture(WorkDir::Database database = WorkDir::Database::Schema) : dir(database) {}

    void open() {
        root = std::make_unique<QWidget>();
        window = new QWidget(root.get(), Qt::Window);
        screen = new salesClass(window, dir.context(seams));
        widgets = std::make_unique<SalesForm>(window);
        sales = widgets.get();
        window->show();
    }
    void setSearchByDate() { sales->cmb_search->setCurrentIndex(sales->cmb_search->findText("bill_date")); }
    void search(const QString& date, const QString& item, bool byDate = true) {
        if (byDate) setSearchByDate();
        sales->txt_search->clear();
        sales->txt_search_itemname->clear();
        support::type(sales->txt_search, date);
        support::type(sales->txt_search_itemname, item);
        seams.dialogs.clear();
        support::click(sales->btn_search);
        waitForSearch();
    }
    // Lets the window run until its search has ended.
    void waitForSearch() const {
        ASSERT_TRUE(support::runUntil([&] { return !screen->searching(); }));
    }
    // Lets the window run until its export has ended, and the export's worker with it.
    void waitForExport() const {
        ASSERT_TRUE(support::runUntil([&] { return !screen->exporting(); }));
        work::pool().waitForDone();
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (int r = 0; r < sales->salesTable->rowCount(); ++r)
            out.push_back(sales->salesTable->cell(r, 0).toInt());
        return out;
    }
    QString qtyTotal() const { return sales->lbl_tol_qty->text(); }
    QString amountTotal() const { return sales->lbl_tol_billamount->text(); }

    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> root;
    QWidget* window = nullptr;
    salesClass* screen = nullptr;
    std::unique_ptr<SalesForm> widgets;
    SalesForm* sales = nullptr;
};

const QString kQtyStart = "Total Qty\n[00000]";
const QString kAmountStart = "Total Amount\n[00000]";

TEST(SalesWindow, LayoutNamesAndStartingTexts) {
    SalesFixture f;
    f.open();
    EXPECT_EQ(f.window->windowTitle(), "Kestrova Pont of Sale System");
    EXPECT_EQ(f.window->size(), QSize(1040, 500));
    EXPECT_EQ(f.sales->SearchFrame->title(), "Search Sales");
    EXPECT_EQ(f.sales->SearchFrame->geometry(), QRect(50, 20, 980, 70));
    EXPECT_EQ(f.sales->cmb_search->currentText(), "Select");
    EXPECT_EQ(f.sales->cmb_search->count(), 2);
    EXPECT_EQ(f.sales->cmb_search->itemText(1), "bill_date");
    EXPECT_EQ(f.sales->cmb_search->accessibleName(), "Search Sales");
    EXPECT_EQ(f.sales->txt_search->accessibleName(), "bill_date");
    EXPECT_EQ(f.sales->txt_search_itemname->accessibleName(), "Item Name");
    EXPECT_EQ(f.sales->lbl_search_itemname->text(), "Item Name");
    EXPECT_EQ(f.sales->btn_search->text(), "Search");
    EXPECT_EQ(f.sales->btn_export->text(), "Save to Excel");
    EXPECT_EQ(f.sales->title->text(), "Sales Details");
    EXPECT_EQ(f.sales->emp_frame->geometry(), QRect(0, 130, 1040, 280));
    EXPECT_EQ(f.sales->salesTable->columnIds(), QStringList({"id", "bill_no", "bill_date", "item_name",
                                                             "bill_qty", "bill_amount", "bill_tax"}));
    const int widths[] = {50, 90, 100, 100, 100, 100, 100};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(f.sales->salesTable->columnWidth(c), widths[c]);
    EXPECT_EQ(f.sales->salesTable->model()->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(f.sales->salesTable->model()->headerData(6, Qt::Horizontal).toString(), "bill_tax %");
    EXPECT_EQ(f.qtyTotal(), kQtyStart);
    EXPECT_EQ(f.amountTotal(), kAmountStart);
    EXPECT_EQ(f.sales->lbl_tol_qty->pos(), QPoint(10, 420));
    EXPECT_EQ(f.sales->lbl_tol_billamount->pos(), QPoint(130, 420));
    const char* names[] = {"SearchFrame",         "cmb_search", "txt_search",  "lbl_search_itemname",
                           "txt_search_itemname", "btn_search", "btn_export",  "title",
                           "emp_frame",           "salesTable", "lbl_tol_qty", "lbl_tol_billamount"};
    for (const char* name : names) EXPECT_TRUE(support::find<QWidget>(f.window, name)) << name;
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
}

TEST(SalesWindow, OpensOnTheNewest500AndSearchListsAllBeyondThem) {
    SalesFixture f;
    std::vector<Line> lines;
    for (int i = 1; i <= 600; ++i)
        lines.push_back({"202612" + std::to_string(10 + i % 20), "Item", "1", "2.5"});
    insertLines(f.dir, lines);
    f.open();
    const std::vector<int> ids = f.ids();
    ASSERT_EQ(ids.size(), 500u);
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], 600 - static_cast<int>(i));
    EXPECT_EQ(f.sales->salesTable->rowValues(0),
              QStringList({"600", "20261201090599", "20261210", "Item", "1", "2.5", "5.0"}));
    EXPECT_EQ(f.qtyTotal(), kQtyStart);
    EXPECT_EQ(f.amountTotal(), kAmountStart);

    f.search("", "");
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.sales->salesTable->rowCount(), 600);
    EXPECT_EQ(f.qtyTotal(), "Total Qty\n[ 600.0 ]");
    EXPECT_EQ(f.amountTotal(), "Total Amount\n[ 1500.0 ]");
}

TEST(SalesWindow, MissingTableLeavesTheGridEmpty) {
    SalesFixture f(WorkDir::Database::Empty);
    f.open();
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, support::missingTableBox("bill_items"));
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window);
    EXPECT_EQ(f.sales->salesTable->rowCount(), 0);
}

// Lines of the search table; ids are 1 up in this order.
const std::vector<Line> kShop = {
    {"20261201", "Cola", "1", "12.0"},      // 1
    {"20261215", "COCA COLA", "1", "5.5"},  // 2
    {"20260101", "Bread", "1", "0.25"},     // 3
    {"20250112", "Ice Cream", "2", "3"},    // 4
    {"20270301", "Colander", "1", "7.0"},   // 5
    {"", "Loose Item", "1", "1.0"},         // 6: a date of no character
    {"2026_05%", "Odd Date", "1", "1.0"},   // 7
};

struct SearchCase {
    const char* name;
    const char* date;
    const char* item;
    std::vector<int> ids;  // in the order the grid shows them
    const char* qty;
    const char* amount;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class Searches : public testing::TestWithParam<SearchCase> {};

TEST_P(Searches, FindTheMatchingLinesAndTotalThem) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    {
        // A line without a date matches no date pattern, not even "%".
        auto connection = f.dir.connect();
        connection.execute(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
            "values (1,NULL,'No Date','1','1.0','0')");
    }
    f.open();
    const SearchCase& c = GetParam();
    f.search(QString::fromUtf8(c.date), QString::fromUtf8(c.item));
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.ids(), c.ids);
    EXPECT_EQ(f.qtyTotal(), QString("Total Qty\n[ %1 ]").arg(c.qty));
    EXPECT_EQ(f.amountTotal(), QString("Total Amount\n[ %1 ]").arg(c.amount));
    EXPECT_EQ(f.sales->txt_search->text(), QString::fromUtf8(c.date)) << "fields keep their texts";
    EXPECT_EQ(f.sales->txt_search_itemname->text(), QString::fromUtf8(c.item));
    EXPECT_EQ(f.sales->cmb_search->currentText(), "bill_date");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Searches,
    testing::Values(SearchCase{"EmptyFieldsEveryDatedLine", "", "", {1, 2, 3, 4, 5, 6, 7}, "8.0", "29.75"},
                    SearchCase{"YearAndMonth", "202612", "", {1, 2}, "2.0", "17.5"},
                    SearchCase{"ZeroOneAnywhere", "01", "", {1, 3, 4, 5}, "5.0", "22.25"},
                    SearchCase{"ItemIgnoresCase", "", "cola", {1, 2, 5}, "3.0", "24.5"},
                    SearchCase{"BothConditions", "2026", "cola", {1, 2}, "2.0", "17.5"},
                    SearchCase{"SingleBlankItem", "", " ", {2, 4, 6, 7}, "5.0", "10.5"},
                    SearchCase{"PercentIsAWildcard", "%", "", {1, 2, 3, 4, 5, 6, 7}, "8.0", "29.75"},
                    SearchCase{"UnderscoreIsAWildcard", "_", "", {1, 2, 3, 4, 5, 7}, "7.0", "28.75"},
                    SearchCase{"UnderscoreInsideText", "2026_2", "", {1, 2}, "2.0", "17.5"},
                    SearchCase{"PercentInsideText", "2026%5", "", {2, 7}, "2.0", "6.5"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TotalCase {
    const char* name;
    std::vector<std::string> qty, amount;
    const char* qtyTotal;
    const char* amountTotal;
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class Totals : public testing::TestWithParam<TotalCase> {};

TEST_P(Totals, AreReadAsNumbersRoundedAndWrittenShortest) {
    SalesFixture f;
    const TotalCase& c = GetParam();
    std::vector<Line> lines;
    for (std::size_t i = 0; i < c.qty.size(); ++i)
        lines.push_back({"20261201", "Item", c.qty[i], c.amount[i]});
    insertLines(f.dir, lines);
    f.open();
    f.search("2026", "");
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.qtyTotal(), QString("Total Qty\n[ %1 ]").arg(c.qtyTotal));
    EXPECT_EQ(f.amountTotal(), QString("Total Amount\n[ %1 ]").arg(c.amountTotal));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Totals,
    testing::Values(TotalCase{"TenthAndFifth", {"1", "1"}, {"0.1", "0.2"}, "2.0", "0.3"},
                    TotalCase{"ThreeLines", {"1", "1", "1"}, {"12.0", "5.5", "0.25"}, "3.0", "17.75"},
                    TotalCase{"HalfGoesToEven", {"0.125"}, {"1.005"}, "0.12", "1.0"},
                    TotalCase{
                        "SpacesSignsUnderscores", {" +2 ", "1_000"}, {"-1.5", "\t2e1\n"}, "1002.0", "18.5"},
                    TotalCase{"Words", {"inf", "1"}, {"nan", "1"}, "inf", "nan"},
                    TotalCase{"LargeTotalInExponentForm", {"1"}, {"1e16"}, "1.0", "1e+16"},
                    TotalCase{"WideDigitsAndSpaces", {"\u0663"}, {"\u00a012.5\u3000"}, "3.0", "12.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SalesWindow, NumbersStoredAsNumbersAreUsedUnchanged) {
    // A database made outside the program, whose columns have no declared type (or, on a server,
    // number types), can hold numbers.
    SalesFixture f;
    if (support::onServer()) {
        f.dir.connect().run(
            "drop table bill_items; create table bill_items (id bigint generated by default as identity "
            "primary "
            "key, bill_no bigint, bill_date text, item_name text, bill_qty bigint, bill_amount double "
            "precision,"
            " bill_tax double precision);"
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax)"
            " values (1, '20261201', 'Cola', 2, 0.1::float8 + 0.2::float8, 5.0), (1, '20261201', 'Tea', 1, "
            "0.005,"
            " 0)");
    } else {
        f.dir.connect().run(
            "drop table bill_items; create table bill_items (id integer primary key autoincrement, bill_no,"
            " bill_date, item_name, bill_qty, bill_amount, bill_tax);"
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax)"
            " values (1, '20261201', 'Cola', 2, 0.1 + 0.2, 5.0), (1, '20261201', 'Tea', '1', '0.005', '0')");
    }
    f.open();
    EXPECT_EQ(f.sales->salesTable->cell(1, 5), "0.30000000000000004");
    EXPECT_EQ(f.sales->salesTable->cell(1, 4), "2");
    EXPECT_EQ(f.sales->salesTable->cell(1, 6), "5.0");
    f.search("2026", "");
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.qtyTotal(), "Total Qty\n[ 3.0 ]");
    EXPECT_EQ(f.amountTotal(), "Total Amount\n[ 0.31 ]");
}

TEST(SalesWindow, SelectIsRefusedAndChangesNothing) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    f.open();
    f.search("2026", "Cola", false);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Select Search by option");
    EXPECT_EQ(f.seams.dialogs.boxes()[0].title, "Error");
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window);
    EXPECT_EQ(f.ids(), std::vector<int>({7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(f.qtyTotal(), kQtyStart);
}

TEST(SalesWindow, NothingFoundKeepsGridTotalsAndFields) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    f.open();
    f.search("2026", "cola");
    ASSERT_EQ(f.ids(), std::vector<int>({1, 2}));
    // Text meant to change the statement is only ever a pattern.
    for (const char* item : {"zzz", "' or '1'='1", "%' --", "\"; delete from bill_items; --"}) {
        f.search("2026", item);
        ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u) << item;
        EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "No record found");
        EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window);
        EXPECT_EQ(f.ids(), std::vector<int>({1, 2}));
        EXPECT_EQ(f.qtyTotal(), "Total Qty\n[ 2.0 ]");
        EXPECT_EQ(f.amountTotal(), "Total Amount\n[ 17.5 ]");
        EXPECT_EQ(f.sales->txt_search_itemname->text(), item);
    }
    f.search("' or 1=1 --", "");
    EXPECT_EQ(f.seams.dialogs.lastText(), "No record found");
    EXPECT_EQ((*f.dir.connect().fetchFirst("select count(*) from bill_items"))[0].integer, 7);
}

struct BadCase {
    const char* name;
    const char* column;
    const char* value;  // nullptr: NULL
    const char* shown;  // how the message names it
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadNumbers : public testing::TestWithParam<BadCase> {};

TEST_P(BadNumbers, StopTheSearchWithTheLinesBeforeInTheGrid) {
    SalesFixture f;
    insertLines(f.dir, {{"20261201", "Cola", "1", "2.0"},
                        {"20261202", "Cola", "1", "3.0"},
                        {"20261203", "Cola", "1", "4.0"},
                        {"20261204", "Cola", "1", "5.0"},
                        {"20261205", "Bread", "1", "1.0"}});
    const BadCase& c = GetParam();
    {
        auto connection = f.dir.connect();
        const std::string set = std::string("update bill_items set ") + c.column + " = ";
        if (c.value)
            connection.execute(set + "? where id = 3", {std::string(c.value)});
        else
            connection.execute(set + "NULL where id = 3");
    }
    f.open();
    f.search("", "Bread");
    ASSERT_EQ(f.qtyTotal(), "Total Qty\n[ 1.0 ]");

    f.search("2026", "Cola");
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    const QString text = f.seams.dialogs.boxes()[0].text;
    EXPECT_TRUE(text.startsWith("Error due to : ")) << text.toStdString();
    EXPECT_TRUE(text.contains(c.column)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << text.toStdString();
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window);
    EXPECT_EQ(f.ids(), std::vector<int>({1, 2}));
    EXPECT_EQ(f.qtyTotal(), "Total Qty\n[ 1.0 ]");
    EXPECT_EQ(f.amountTotal(), "Total Amount\n[ 1.0 ]");
}

INSTANTIATE_TEST_SUITE_P(Table, BadNumbers,
                         testing::Values(BadCase{"Letters", "bill_amount", "abc", "'abc'"},
                                         BadCase{"Empty", "bill_amount", "", "''"},
                                         BadCase{"Hexadecimal", "bill_amount", "0x10", "'0x10'"},
                                         BadCase{"DoubleUnderscore", "bill_qty", "1__0", "'1__0'"},
                                         BadCase{"MissingQty", "bill_qty", nullptr, "NULL"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SalesWindow, DoubleClickShowsTheLineAndDeletesNothing) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    f.open();
    ui::PackedGrid* grid = f.sales->salesTable;
    const QRect second = grid->visualRect(grid->model()->index(1, 2));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    const auto& box = f.seams.dialogs.boxes()[0];
    EXPECT_EQ(box.kind, ui::ScriptedDialogs::Kind::Info);
    EXPECT_EQ(box.title, "Sales Details");
    EXPECT_EQ(box.owner, f.window);
    EXPECT_EQ(box.text,
              "ID : 6\nbill_no : 20261201090005\nbill_date : \nitem_name : Loose Item\nbill_qty : 1\n"
              "bill_amount : 1.0\nbill_tax % : 5.0");

    f.seams.dialogs.clear();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, grid->viewport()->height() - 5));
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
    EXPECT_EQ((*f.dir.connect().fetchFirst("select count(*) from bill_items"))[0].integer, 7);
    EXPECT_EQ(grid->rowCount(), 7);
}

// ---- Long searches --------------------------------------------------------------------------------

// `count` lines dated 20261201 with quantity 1 and amounts 0.1, 2.5 and 12.25 in turn, written
// fast in one statement; ids 1 up.
void insertManyLines(WorkDir& dir, int count, const std::string& item = "Cola") {
    auto connection = dir.connect();
    db::Transaction transaction(connection);
    db::Statement insert(connection,
                         "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                         "values (?,?,?,?,?,?)");
    const char* amounts[] = {"0.1", "2.5", "12.25"};
    for (int i = 0; i < count; ++i)
        insert.execute({std::int64_t{20261201090000} + i, std::string("20261201"), item, std::string("1"),
                        std::string(amounts[i % 3]), std::string("5.0")});
    transaction.commit();
}

// A search of many lines held part-way: the window's event loop runs only until the first lines
// are shown, after the progress shows (300 ms).
struct HeldSearch : SalesFixture {
    static constexpr int kLines = 60000;
    void open(int lines = kLines) {
        // As the set-up makes pos.db, so that a till saves its bill while the search reads.
        if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
        insertManyLines(dir, lines);
        SalesFixture::open();
        setSearchByDate();
        support::type(sales->txt_search_itemname, "Cola");
        support::click(sales->btn_search);
        waitForSearch();
        ASSERT_EQ(sales->salesTable->rowCount(), lines);
        qty = qtyTotal();
        amount = amountTotal();
        seams.dialogs.clear();
        support::click(sales->btn_search);
        // The worker meanwhile fills its few batches and waits; each turn of the event loop takes
        // them, and shows the first lines.
        cancel = support::child<QPushButton>(window, "btn_search_cancel");
        progress = support::child<QLabel>(window, "lbl_search_progress");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        for (int turn = 0; turn < 2000 && !(cancel->isVisible() && sales->salesTable->rowCount() < lines);
             ++turn) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(screen->searching());
        ASSERT_TRUE(cancel->isVisible());
        ASSERT_TRUE(progress->isVisible());
        shown = sales->salesTable->rowCount();
        ASSERT_GT(shown, 0) << "the first lines are shown as they come";
        ASSERT_LT(shown, lines) << "the worker waits for the window";
    }
    // The grid's first `count` lines are the table's first lines, in order.
    void expectFirstLines(int count) const {
        ASSERT_EQ(sales->salesTable->rowCount(), count);
        for (int r = 0; r < count; r += 997) ASSERT_EQ(sales->salesTable->cell(r, 0).toInt(), r + 1);
        EXPECT_EQ(sales->salesTable->cell(count - 1, 0).toInt(), count);
    }
    QString qty, amount;
    QPushButton* cancel = nullptr;
    QLabel* progress = nullptr;
    int shown = 0;
};

TEST(LongSearch, CancelKeepsTheLinesShownAndTheTotals) {
    HeldSearch f;
    f.open();
    EXPECT_EQ(f.progress->text(), QString("Searching ... %1 lines found").arg(f.shown));
    EXPECT_EQ(f.cancel->text(), "Cancel");
    support::click(f.cancel);
    EXPECT_FALSE(f.screen->searching());
    EXPECT_FALSE(f.cancel->isVisible());
    EXPECT_FALSE(f.progress->isVisible());
    // The lines that came before the click are shown with its end.
    const int kept = f.sales->salesTable->rowCount();
    EXPECT_GE(kept, f.shown);
    EXPECT_LT(kept, HeldSearch::kLines);
    QTest::qWait(200);
    f.expectFirstLines(kept);
    EXPECT_EQ(f.qtyTotal(), f.qty);
    EXPECT_EQ(f.amountTotal(), f.amount);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
}

TEST(LongSearch, ASecondSearchReplacesTheRunningOne) {
    HeldSearch f;
    f.open();
    insertLines(f.dir, {{"20261203", "Bread", "2", "1.5"}, {"20261203", "Bread", "3", "1.25"}});
    f.search("", "Bread");
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.ids(), std::vector<int>({HeldSearch::kLines + 1, HeldSearch::kLines + 2}));
    EXPECT_EQ(f.qtyTotal(), "Total Qty\n[ 5.0 ]");
    EXPECT_EQ(f.amountTotal(), "Total Amount\n[ 2.75 ]");
    QTest::qWait(200);
    EXPECT_EQ(f.sales->salesTable->rowCount(), 2) << "nothing of the first search comes later";
}

TEST(LongSearch, AFailingLinePartWayLeavesTheLinesBeforeIt) {
    SalesFixture f;
    insertManyLines(f.dir, 30000);
    f.dir.connect().execute("update bill_items set bill_amount = 'twelve' where id = 21000");
    f.open();
    f.search("", "nothing at all");  // the totals keep the texts they had
    f.search("", "Cola");
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text,
              "Error due to : bill_amount of the line with id 21000 is not a number: 'twelve'");
    ASSERT_EQ(f.sales->salesTable->rowCount(), 20999);
    EXPECT_EQ(f.sales->salesTable->cell(20998, 0), "20999");
    EXPECT_EQ(f.qtyTotal(), kQtyStart);
    EXPECT_EQ(f.amountTotal(), kAmountStart);
}

TEST(LongSearch, ShowsExactlyTheLinesFoundWithTheirTotals) {
    // Lines saved by another till while the search runs are not among those it found; the grid,
    // read back a block at a time, shows each found line as stored, and the totals are their sums.
    HeldSearch f;
    f.open(HeldSearch::kLines);
    insertLines(f.dir, {{"20261201", "Cola", "1", "1000.0"}});
    f.waitForSearch();
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    // 20,000 each of 0.1, 2.5 and 12.25.
    EXPECT_EQ(f.qtyTotal(), "Total Qty\n[ 60000.0 ]");
    EXPECT_EQ(f.amountTotal(), "Total Amount\n[ 297000.0 ]");
    auto connection = f.dir.connect();
    db::Query stored(
        connection,
        "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where "
        "id <= ? order by id desc",
        {std::int64_t{HeldSearch::kLines}});
    ASSERT_EQ(f.sales->salesTable->rowCount(), HeldSearch::kLines);
    // From the last line up, so that every block is read again after another one.
    for (int r = HeldSearch::kLines - 1; r >= 0; --r) {
        ASSERT_TRUE(stored.step());
        for (int c = 0; c < 7; ++c)
            ASSERT_EQ(f.sales->salesTable->cell(r, c).toStdString(), stored.text(c)) << "row " << r;
    }
}

TEST(LongSearch, ClosingTheWindowEndsTheSearch) {
    HeldSearch f;
    f.open();
    f.window->setAttribute(Qt::WA_DeleteOnClose);  // as the dashboard opens it
    QPointer<QWidget> window(f.window);
    f.window->close();
    QTest::qWait(100);
    EXPECT_FALSE(window);
    work::pool().waitForDone();
}

// ---- Export ---------------------------------------------------------------------------------------

// Cells of the first sheet as an independent reader sees them: "n:7", "s:'12.0'", or "-" for none.
struct Sheet {
    QStringList sheetNames;
    std::vector<QStringList> rows;
};

Sheet readSheet(const QString& path) {
    const char* script = R"py(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print("\t".join(wb.sheetnames))
for row in wb.worksheets[0].iter_rows():
    print("\t".join("-" if c.value is None else c.data_type + ":" + repr(c.value) for c in row))
)py";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, path});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    Sheet sheet;
    if (lines.isEmpty()) return sheet;
    sheet.sheetNames = lines.takeFirst().split('\t');
    for (const QString& line : lines) sheet.rows.push_back(line.split('\t'));
    return sheet;
}

const QStringList kHeaderCells = {"s:'id'",       "s:'bill_no'",     "s:'bill_date'", "s:'item_name'",
                                  "s:'bill_qty'", "s:'bill_amount'", "s:'bill_tax'"};

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "pos.db" && entry.path().filename() != "images")
            files.push_back(entry.path());
    return files;
}

TEST(SalesExport, CellTypesFollowTheWholeNumberRule) {
    struct Cell {
        const char* value;
        const char* cell;
    };
    const Cell cells[] = {
        {"12.0", "s:'12.0'"},
        {"1", "n:1"},
        {"007", "n:7"},
        {"1_000", "n:1000"},
        {"-3", "n:-3"},
        {"+4", "n:4"},
        {"1e3", "s:'1e3'"},
        {"=SUM(A1)", "s:'=SUM(A1)'"},
        {" 5\t", "n:5"},
        {"-0", "n:0"},
        {"1__0", "s:'1__0'"},
        {"_1", "s:'_1'"},
        {"1_", "s:'1_'"},
        {"+", "s:'+'"},
        {" ", "s:' '"},
        {"0x10", "s:'0x10'"},
        {"\u0663\u0664", "n:34"},
        {"9007199254740992", "n:9007199254740992"},
        {"9007199254740993", "s:'9007199254740993'"},
        {"123456789012345678901234567890", "s:'123456789012345678901234567890'"},
        {"", "-"},
    };
    SalesFixture f;
    std::vector<Line> lines;
    for (const Cell& cell : cells) lines.push_back({"20261201", cell.value, "1", cell.value, "0"});
    insertLines(f.dir, lines);
    f.open();
    const QString path = QString::fromStdString((f.dir.path() / "sales.xlsx").string());
    f.seams.dialogs.chooseFile(path);
    support::click(f.sales->btn_export);
    f.waitForExport();

    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u) << f.seams.dialogs.lastText().toStdString();
    const auto& request = f.seams.dialogs.boxes()[0];
    EXPECT_EQ(request.kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(request.title, "Save Treeview Data");
    EXPECT_EQ(request.owner, f.root.get()) << "the main window owns the save dialog";
    EXPECT_EQ(f.seams.dialogs.lastSuffix, "xlsx");
    EXPECT_EQ(f.seams.dialogs.lastFilter, "Excel (*.xlsx)");

    const Sheet sheet = readSheet(path);
    EXPECT_EQ(sheet.sheetNames, QStringList({"Sheet1"}));
    const std::size_t count = std::size(cells);
    ASSERT_EQ(sheet.rows.size(), count + 1);
    EXPECT_EQ(sheet.rows[0], kHeaderCells);
    for (std::size_t i = 0; i < count; ++i) {
        // The grid lists the newest line first.
        const Cell& cell = cells[count - 1 - i];
        const QStringList& row = sheet.rows[i + 1];
        ASSERT_EQ(row.size(), 7) << cell.value;
        EXPECT_EQ(row[0], QString("n:%1").arg(count - i));
        EXPECT_EQ(row[2], "n:20261201");
        EXPECT_EQ(row[3], cell.cell) << "item_name " << cell.value;
        EXPECT_EQ(row[5], cell.cell) << "bill_amount " << cell.value;
        EXPECT_EQ(row[6], "n:0");
    }
    EXPECT_EQ(filesIn(f.dir.path()), std::vector<fs::path>({fs::path(path.toStdString())}))
        << "no temporary left";
}

TEST(SalesExport, WritesTheGridAsShownAfterASearchAndReplacesAFile) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    f.open();
    f.search("2026", "cola");
    const fs::path path = f.dir.path() / "found.xlsx";
    {
        std::ofstream old(path);
        old << "an older file";
    }
    f.seams.dialogs.clear();
    f.seams.dialogs.chooseFile(QString::fromStdString(path.string()));
    support::click(f.sales->btn_export);
    f.waitForExport();
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 1u) << "no message after the save";
    const Sheet sheet = readSheet(QString::fromStdString(path.string()));
    ASSERT_EQ(sheet.rows.size(), 3u);
    EXPECT_EQ(sheet.rows[1], QStringList({"n:1", "n:20261201090000", "n:20261201", "s:'Cola'", "n:1",
                                          "s:'12.0'", "s:'5.0'"}));
    EXPECT_EQ(sheet.rows[2], QStringList({"n:2", "n:20261201090001", "n:20261215", "s:'COCA COLA'", "n:1",
                                          "s:'5.5'", "s:'5.0'"}));
}

TEST(SalesExport, EmptyGridWritesTheHeaderRowOnly) {
    SalesFixture f;
    f.open();
    const QString path = QString::fromStdString((f.dir.path() / "empty.xlsx").string());
    f.seams.dialogs.chooseFile(path);
    support::click(f.sales->btn_export);
    f.waitForExport();
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 1u) << f.seams.dialogs.lastText().toStdString();
    const Sheet sheet = readSheet(path);
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.rows[0], kHeaderCells);
}

TEST(SalesExport, CancelledDialogWritesNothing) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    f.open();
    support::click(f.sales->btn_export);
    f.waitForExport();
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(f.seams.dialogs.boxes()[1].text, "Please choose a location to save the file.");
    EXPECT_EQ(f.seams.dialogs.boxes()[1].owner, f.window);
    EXPECT_TRUE(filesIn(f.dir.path()).empty());
}

class FailedExports : public testing::TestWithParam<const char*> {};

TEST_P(FailedExports, ShowTheReasonLeaveNoFileAndTheWindowWorks) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    fs::create_directory(f.dir.path() / "taken.xlsx");
    f.open();
    const std::string where = GetParam();
    const fs::path target = where.front() == '/' ? fs::path(where) : f.dir.path() / where;
    f.seams.dialogs.chooseFile(QString::fromStdString(target.string()));
    support::click(f.sales->btn_export);
    f.waitForExport();
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 2u);
    const auto& box = f.seams.dialogs.boxes()[1];
    EXPECT_EQ(box.kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(box.owner, f.window);
    EXPECT_TRUE(
        box.text.startsWith(QString("Could not save \"%1\": ").arg(QString::fromStdString(target.string()))))
        << box.text.toStdString();
    EXPECT_FALSE(fs::is_regular_file(target));
    EXPECT_EQ(filesIn(f.dir.path()).size(), 1u) << "only the folder taken.xlsx";

    f.seams.dialogs.clear();
    const fs::path good = f.dir.path() / "good.xlsx";
    f.seams.dialogs.chooseFile(QString::fromStdString(good.string()));
    support::click(f.sales->btn_export);
    f.waitForExport();
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 1u) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(readSheet(QString::fromStdString(good.string())).rows.size(), kShop.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FailedExports,
                         testing::Values("/proc/sales.xlsx", "missing/folder/sales.xlsx", "taken.xlsx"));

TEST(SalesExport, MoreRowsThanASheetHoldsAreRefusedBeforeTheDialog) {
    SalesFixture f;
    insertLines(f.dir, {{"20261201", "Cola", "1", "1.0"},
                        {"20261201", "Cola", "1", "1.0"},
                        {"20261201", "Cola", "1", "1.0"},
                        {"20261201", "Bread", "1", "1.0"}});
    f.open();
    const fs::path path = f.dir.path() / "limit.xlsx";
    f.screen->save_treeview_to_excel(*f.sales->salesTable, 4);
    f.waitForExport();
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text,
              "The grid holds 4 lines, but a worksheet takes at most 3 below its header "
              "row. Narrow the search and save again.");
    EXPECT_TRUE(filesIn(f.dir.path()).empty());

    // Exactly full: header and the three lines of a narrower search.
    f.search("", "cola");
    ASSERT_EQ(f.sales->salesTable->rowCount(), 3);
    f.seams.dialogs.clear();
    f.seams.dialogs.chooseFile(QString::fromStdString(path.string()));
    f.screen->save_treeview_to_excel(*f.sales->salesTable, 4);
    f.waitForExport();
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 1u) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(readSheet(QString::fromStdString(path.string())).rows.size(), 4u);
}

TEST(SalesExport, ASearchWaitingDuringTheExportLeavesTheRowsBeingWritten) {
    SalesFixture f;
    std::vector<Line> lines(20000, Line{"20261201", "Cola", "1", "1.0"});
    lines.push_back({"20261202", "Bread", "1", "2.0"});
    insertLines(f.dir, lines);
    f.open();
    f.search("", "");
    ASSERT_EQ(f.sales->salesTable->rowCount(), 20001);
    const QString path = QString::fromStdString((f.dir.path() / "busy.xlsx").string());
    f.seams.dialogs.clear();
    f.seams.dialogs.chooseFile(path);
    // A click on Search that the export's event processing reaches while rows are being written: it
    // is queued before the export starts, so only the export's own event loop can deliver it.
    bool clicked = false;
    QTimer::singleShot(0, f.screen, [&] {
        f.sales->txt_search_itemname->setText("Bread");
        support::click(f.sales->btn_search);
        clicked = true;
    });
    f.screen->save_treeview_to_excel(*f.sales->salesTable);
    f.waitForExport();
    EXPECT_TRUE(clicked) << "the click reached the window while the export ran";
    EXPECT_EQ(f.sales->salesTable->rowCount(), 20001);
    const Sheet sheet = readSheet(path);
    ASSERT_EQ(sheet.rows.size(), 20002u);
    EXPECT_EQ(sheet.rows.back()[3], "s:'Bread'");
}

TEST(SalesExport, TextsWithBrokenBytesControlsAndEscapeFormsOpenAndKeepTheirText) {
    if (support::onServer()) GTEST_SKIP() << "the server stores no broken UTF-8 and no NUL";
    using namespace std::string_literals;
    SalesFixture f;
    // Lines as another program may have written them, through SQLite directly.
    insertLines(f.dir, {{"20261201", "Caf\xE9", "1", "2.5"},
                        {"20261201", "a\0b"s, "1", "1.0"},
                        {"20261201", "one\r\ntwo\x01", "1", "1.0", "5\xFF"},
                        {"20261201", "_x0041_", "1", "1.0"},
                        {"20250101", "Not found", "1", "1.0"}});
    f.open();
    f.search("2026", "");
    ASSERT_EQ(f.sales->salesTable->rowCount(), 4) << f.seams.dialogs.lastText().toStdString();
    const QString path = QString::fromStdString((f.dir.path() / "odd.xlsx").string());
    f.seams.dialogs.clear();
    f.seams.dialogs.chooseFile(path);
    support::click(f.sales->btn_export);
    f.waitForExport();
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 1u) << f.seams.dialogs.lastText().toStdString();

    const auto cells = sheet::readCells(path);
    ASSERT_EQ(cells.size(), 5u);
    const std::string texts[] = {"Caf\xEF\xBF\xBD", "a\0b"s, "one\r\ntwo\x01", "_x0041_"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        ASSERT_EQ(cells[i + 1].size(), 7u);
        EXPECT_EQ(cells[i + 1][3].type, "s");
        EXPECT_EQ(cells[i + 1][3].decoded, texts[i]) << "item_name of line " << i + 1;
    }
    EXPECT_EQ(cells[2][3].shown, "a_x0000_b") << "openpyxl shows the escape itself";
    EXPECT_EQ(cells[3][6].type, "s");
    EXPECT_EQ(cells[3][6].decoded, "5\xEF\xBF\xBD");
}

// Grid rows made in memory, enough for an export that lasts well beyond the progress dialog's
// 300 ms before it shows.
table::TextTable manyRows(int count) {
    table::TextTable table(7);
    for (int i = 0; i < count; ++i)
        table.addRow({std::to_string(i + 1), "20261201090000", "20261201", "Cola", "1", "12.5", "5.0"});
    return table;
}

TEST(SalesExport, CancelInTheProgressDialogLeavesNoFileAndNoMessage) {
    SalesFixture f;
    insertLines(f.dir, kShop);
    f.open();
    f.sales->salesTable->setRows(manyRows(600000));
    const QString path = QString::fromStdString((f.dir.path() / "cancelled.xlsx").string());
    f.seams.dialogs.chooseFile(path);
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    int rowsWhileShown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = f.window->findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible() || owner) return;
        owner = progress->parentWidget();
        modality = progress->windowModality();
        rowsWhileShown = f.sales->salesTable->rowCount();
        support::click(progress->findChild<QPushButton*>());
    });
    watch.start(5);
    f.screen->save_treeview_to_excel(*f.sales->salesTable);
    f.waitForExport();
    watch.stop();

    EXPECT_EQ(owner, f.window) << "the sales window owns the progress dialog";
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_EQ(rowsWhileShown, 600000);
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 1u) << f.seams.dialogs.lastText().toStdString();
    EXPECT_TRUE(filesIn(f.dir.path()).empty()) << "neither the workbook nor its temporary file";
    EXPECT_FALSE(f.window->findChild<QProgressDialog*>());
    f.search("2026", "cola");
    EXPECT_EQ(f.ids(), std::vector<int>({1, 2})) << "the window works again";
}

TEST(SalesExport, ClosingTheWindowDuringTheExportStopsItAndLeavesNoFile) {
    SalesFixture f;
    f.open();
    f.window->setAttribute(Qt::WA_DeleteOnClose);  // as the dashboard opens it
    f.sales->salesTable->setRows(manyRows(600000));
    f.seams.dialogs.chooseFile(QString::fromStdString((f.dir.path() / "closed.xlsx").string()));
    QPointer<QWidget> window(f.window);
    QTimer::singleShot(100, f.window, [&] { f.window->close(); });
    f.screen->save_treeview_to_excel(*f.sales->salesTable);
    EXPECT_TRUE(support::runUntil([&] { return !window; })) << "the window went while the export ran";
    work::pool().waitForDone();
    EXPECT_TRUE(filesIn(f.dir.path()).empty());
}

TEST(SalesExport, QuittingDuringTheExportLeavesNoFile) {
    // The program quits in a child process: this test's executable, run for this test alone.
    const QString outFolder = qEnvironmentVariable("POS_TEST_QUIT_FOLDER");
    if (!outFolder.isEmpty()) {
        SalesFixture f;
        f.open();
        f.sales->salesTable->setRows(manyRows(600000));
        f.seams.dialogs.chooseFile(outFolder + "/quit.xlsx");
        // Quits once the workbook is being closed, which cannot be interrupted: its temporary file,
        // empty while the rows are written, then fills with the compressed sheet.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            bool closing = false;
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(outFolder.toStdString())) {
                const std::uintmax_t size = entry.file_size(error);
                closing = closing || (!error && size > 0);
            }
            if (!closing) return;
            std::cout << "quit while closing" << std::endl;
            QCoreApplication::quit();
            watch.stop();
        });
        watch.start(1);
        // From the application's event loop, as the Save to Excel button runs it.
        QTimer::singleShot(0, f.screen, [&] { f.screen->save_treeview_to_excel(*f.sales->salesTable); });
        QCoreApplication::exec();
        return;  // the application waits for the export's thread as it ends
    }
    QTemporaryDir out;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("POS_TEST_QUIT_FOLDER", out.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString() << child.readAllStandardError().toStdString();
    EXPECT_TRUE(output.contains("quit while closing")) << output.toStdString();
    EXPECT_TRUE(fs::is_empty(out.path().toStdString()));
}

}  // namespace
