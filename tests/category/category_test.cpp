#include "category/category.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/workdir.h"

namespace {

using support::pick;
using support::setIndexToText;

using support::expectBox;
using support::WorkDir;
using Box = ui::ScriptedDialogs::Box;
using Kind = ui::ScriptedDialogs::Kind;
using Rows = std::vector<std::vector<std::string>>;

// What the tests drive and read of a category screen, found by objectName.
struct CategoryScreen {
    explicit CategoryScreen(QWidget* window)
        : txt_cat_code(support::child<QLineEdit>(window, "txt_cat_code")),
          txt_name(support::child<QLineEdit>(window, "txt_name")),
          cmb_status(support::child<QComboBox>(window, "cmb_status")),
          btn_add(support::child<QPushButton>(window, "btn_add")),
          btn_update(support::child<QPushButton>(window, "btn_update")),
          btn_delete(support::child<QPushButton>(window, "btn_delete")),
          btn_clear(support::child<QPushButton>(window, "btn_clear")),
          cat_frame(support::child<QFrame>(window, "cat_frame")),
          category_table(support::child<ui::RecordGrid>(window, "category_table")),
          lbl_im1(support::child<QLabel>(window, "lbl_im1")),
          lbl_im2(support::child<QLabel>(window, "lbl_im2")),
          lbl_im3(support::child<QLabel>(window, "lbl_im3")),
          var_cat_id(support::child<ui::StringVar>(window, "var_cat_id")),
          var_name(support::child<ui::StringVar>(window, "var_name")),
          var_status(support::child<ui::StringVar>(window, "var_status")) {}

    QLineEdit* txt_cat_code;
    QLineEdit* txt_name;
    QComboBox* cmb_status;
    QPushButton* btn_add;
    QPushButton* btn_update;
    QPushButton* btn_delete;
    QPushButton* btn_clear;
    QFrame* cat_frame;
    ui::RecordGrid* category_table;
    QLabel* lbl_im1;
    QLabel* lbl_im2;
    QLabel* lbl_im3;
    ui::StringVar* var_cat_id;
    ui::StringVar* var_name;
    ui::StringVar* var_status;
};

// A category window over its own pos.db.
struct Screen {
    explicit Screen(const ui::Context& context) : window(std::make_unique<QWidget>()) {
        new categoryClass(window.get(), context);
        screen = std::make_unique<CategoryScreen>(window.get());
        window->show();
    }
    std::unique_ptr<QWidget> window;
    std::unique_ptr<CategoryScreen> screen;
};

void addCategory(const WorkDir& dir, const std::string& code, const std::string& name,
                 const std::string& status = "Active") {
    dir.connect().execute("insert into category (cat_id,cat_name,status) values (?,?,?)",
                          {code, name, status});
}

Rows stored(const WorkDir& dir, const char* sql = "select cat_id,cat_name,status from category order by id") {
    Rows rows;
    for (const db::Row& row : dir.connect().fetchAll(sql)) {
        std::vector<std::string> cells;
        for (const db::Value& value : row) cells.push_back(value.display());
        rows.push_back(cells);
    }
    return rows;
}

Rows gridRows(const ui::RecordGrid* grid) {
    Rows rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        std::vector<std::string> cells;
        for (const QString& cell : grid->rowValues(r)) cells.push_back(cell.toStdString());
        rows.push_back(cells);
    }
    return rows;
}

void fill(const CategoryScreen* c, const QString& code, const QString& name) {
    c->txt_cat_code->clear();
    c->txt_name->clear();
    support::type(c->txt_cat_code, code);
    support::type(c->txt_name, name);
}

enum class State { Entry, Selected };

void expectState(const CategoryScreen* c, State state) {
    const bool selected = state == State::Selected;
    EXPECT_EQ(c->txt_cat_code->isReadOnly(), selected);
    EXPECT_EQ(c->btn_add->isEnabled(), !selected);
    EXPECT_EQ(c->btn_update->isEnabled(), selected);
    EXPECT_EQ(c->btn_delete->isEnabled(), selected);
    EXPECT_TRUE(c->btn_clear->isEnabled());
}

struct CategoryTest : testing::Test {
    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<Screen> open() { return std::make_unique<Screen>(dir.context(seams)); }
};

TEST_F(CategoryTest, OpensOverAnEmptyTableInTheEntryState) {
    auto s = open();
    CategoryScreen* c = s->screen.get();
    EXPECT_EQ(s->window->windowTitle(), "Kestrova Point of Sales Systen");
    EXPECT_EQ(s->window->size(), QSize(1040, 500));
    EXPECT_EQ(s->window->frameGeometry().topLeft(), QPoint(220, 130));
    EXPECT_EQ(s->window->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    EXPECT_EQ(c->category_table->rowCount(), 0);
    expectState(c, State::Entry);
    EXPECT_EQ(c->var_status->get(), "Active");
    EXPECT_EQ(c->cmb_status->currentText(), "Active");
    EXPECT_EQ(c->cmb_status->count(), 2);
    EXPECT_EQ(c->cmb_status->itemText(1), "Inactive");
    EXPECT_TRUE(c->cmb_status->lineEdit()->isReadOnly());

    EXPECT_EQ(c->txt_cat_code->accessibleName(), "Category Code");
    EXPECT_EQ(c->txt_name->accessibleName(), "Category Name");
    EXPECT_EQ(c->cmb_status->accessibleName(), "Status");
    EXPECT_EQ(c->txt_cat_code->geometry().topLeft(), QPoint(250, 90));
    EXPECT_EQ(c->txt_cat_code->width(), 300);
    EXPECT_EQ(c->btn_add->geometry(), QRect(150, 210, 80, 28));
    EXPECT_EQ(c->btn_clear->geometry(), QRect(410, 210, 80, 28));
    EXPECT_EQ(c->cat_frame->geometry(), QRect(600, 90, 360, 120));

    EXPECT_EQ(c->category_table->columnIds(), QStringList({"id", "cat_id", "cat_name", "status"}));
    const QStringList headings{"id", "Cat Code", "Name", "Status"};
    const int widths[] = {10, 90, 100, 100};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(c->category_table->model()->headerData(col, Qt::Horizontal).toString(), headings[col]);
        EXPECT_EQ(c->category_table->columnWidth(col), widths[col]);
    }
    const QLabel* pictures[] = {c->lbl_im1, c->lbl_im2, c->lbl_im3};
    const QPoint places[] = {{50, 250}, {380, 250}, {700, 250}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i]->pixmap().size(), QSize(300, 200));
        EXPECT_EQ(pictures[i]->pos(), places[i]);
    }
}

TEST_F(CategoryTest, GridShowsEveryStoredRowInStoredOrder) {
    addCategory(dir, "C02", "Bakery");
    addCategory(dir, "C01", "Drinks", "Inactive");
    auto s = open();
    EXPECT_EQ(gridRows(s->screen->category_table),
              (Rows{{"1", "C02", "Bakery", "Active"}, {"2", "C01", "Drinks", "Inactive"}}));
}

struct SaveCase {
    const char* name;
    const char* code;
    const char* catName;
    const char* status;
    const char* error;  // nullptr: the row is stored
};
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class Save : public CategoryTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(Save, ChecksThenStores) {
    addCategory(dir, "C01", "Drinks");
    auto s = open();
    CategoryScreen* c = s->screen.get();
    const SaveCase& sc = GetParam();
    fill(c, sc.code, sc.catName);
    setIndexToText(c->cmb_status, sc.status);
    support::click(c->btn_add);

    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    Rows expected{{"C01", "Drinks", "Active"}};
    if (sc.error) {
        expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", sc.error, s->window.get());
    } else {
        expectBox(seams.dialogs.boxes()[0], Kind::Info, "Success", "Category Added Successfully",
                  s->window.get());
        expected.push_back({sc.code, sc.catName, sc.status});
    }
    EXPECT_EQ(stored(dir), expected);
    EXPECT_EQ(c->category_table->rowCount(), static_cast<int>(expected.size()))
        << "reloaded after a save only";
    if (!sc.error) {
        EXPECT_EQ(c->category_table->cell(1, 3), sc.status);
    }
    EXPECT_EQ(c->var_cat_id->get(), sc.code) << "the form keeps its values";
    EXPECT_EQ(c->var_name->get(), sc.catName);
    EXPECT_EQ(c->var_status->get(), sc.status);
    expectState(c, State::Entry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Save,
    testing::Values(SaveCase{"EmptyCode", "", "Snacks", "Active", "All fields should be required"},
                    SaveCase{"EmptyName", "C02", "", "Active", "All fields should be required"},
                    SaveCase{"StoredCode", "C01", "Other", "Active",
                             "Category already present, try different"},
                    SaveCase{"CodeInOtherCase", "c01", "Other", "Active", nullptr},
                    SaveCase{"CodeWithTrailingSpace", "C01 ", "Other", "Active", nullptr},
                    SaveCase{"NameOfAnotherCategory", "C02", "Drinks", "Active", nullptr},
                    SaveCase{"BlanksOnly", "  ", " ", "Active", nullptr},
                    SaveCase{"Inactive", "C03", "Frozen", "Inactive", nullptr},
                    SaveCase{"QuotesStoredAsTyped", "C'4", "Tom's \"Deli\"", "Active", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CategoryTest, SavePressedTwiceStoresOnce) {
    auto s = open();
    fill(s->screen.get(), "C01", "Drinks");
    support::click(s->screen->btn_add);
    support::click(s->screen->btn_add);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Category Added Successfully");
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Category already present, try different");
    EXPECT_EQ(stored(dir).size(), 1u);
}

TEST_F(CategoryTest, StatusDecidesTheCashierButtons) {
    const char* cashier = "SELECT cat_name FROM category WHERE status = 'Active'";
    addCategory(dir, "C01", "Drinks");
    auto s = open();
    CategoryScreen* c = s->screen.get();
    fill(c, "C02", "Frozen");
    setIndexToText(c->cmb_status, "Inactive");
    support::click(c->btn_add);
    EXPECT_EQ(c->category_table->cell(1, 3), "Inactive");
    EXPECT_EQ(stored(dir, cashier), (Rows{{"Drinks"}}));

    // The picked row's status stays chosen after Clear and goes with the next save.
    pick(c->category_table, 1);
    support::click(c->btn_clear);
    EXPECT_EQ(c->cmb_status->currentText(), "Inactive");
    fill(c, "C03", "Ices");
    support::click(c->btn_add);
    EXPECT_EQ(stored(dir).back(), (std::vector<std::string>{"C03", "Ices", "Inactive"}));

    pick(c->category_table, 1);
    setIndexToText(c->cmb_status, "Active");
    support::click(c->btn_update);
    EXPECT_EQ(seams.dialogs.lastText(), "Category Updated Successfully");
    EXPECT_EQ(stored(dir, cashier), (Rows{{"Drinks"}, {"Frozen"}}));
}

TEST_F(CategoryTest, PickedRowIsUpdatedByItsLockedCode) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "C02", "Bakery");
    auto s = open();
    CategoryScreen* c = s->screen.get();
    pick(c->category_table, 1);
    EXPECT_EQ(c->var_cat_id->get(), "C02");
    EXPECT_EQ(c->txt_name->text(), "Bakery");
    EXPECT_EQ(c->var_status->get(), "Active");
    expectState(c, State::Selected);
    QTest::keyClicks(c->txt_cat_code, "X");
    EXPECT_EQ(c->var_cat_id->get(), "C02") << "the code field is locked";
    EXPECT_TRUE(seams.dialogs.boxes().empty());

    c->txt_name->clear();
    support::click(c->btn_update);
    EXPECT_EQ(seams.dialogs.lastText(), "All fields must be required");

    support::type(c->txt_name, "Breads");
    setIndexToText(c->cmb_status, "Inactive");
    support::click(c->btn_update);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    expectBox(seams.dialogs.boxes()[1], Kind::Info, "Success", "Category Updated Successfully",
              s->window.get());
    EXPECT_EQ(stored(dir), (Rows{{"C01", "Drinks", "Active"}, {"C02", "Breads", "Inactive"}}));
    EXPECT_EQ(c->category_table->cell(1, 2), "Breads");
    expectState(c, State::Selected);
}

TEST_F(CategoryTest, DeleteAsksAndLeavesTheSelectedStateEmpty) {
    addCategory(dir, "C01", "Drinks");
    addCategory(dir, "C02", "Bakery", "Inactive");
    auto s = open();
    CategoryScreen* c = s->screen.get();
    pick(c->category_table, 1);

    support::click(c->btn_delete);  // unscripted: No
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    expectBox(seams.dialogs.boxes()[0], Kind::Question, "Confirm", "Do you really want to delete?",
              s->window.get());
    EXPECT_EQ(seams.dialogs.boxes()[0].byDefault, ui::Answer::No) << "Return keeps the row";
    EXPECT_EQ(stored(dir).size(), 2u);
    EXPECT_EQ(c->category_table->rowCount(), 2);
    EXPECT_EQ(c->var_cat_id->get(), "C02");
    expectState(c, State::Selected);

    seams.dialogs.answer(true);
    support::click(c->btn_delete);
    ASSERT_EQ(seams.dialogs.boxes().size(), 3u);
    expectBox(seams.dialogs.boxes()[2], Kind::Info, "Delete", "Category Deleted Successfully",
              s->window.get());
    EXPECT_EQ(stored(dir), (Rows{{"C01", "Drinks", "Active"}}));
    EXPECT_EQ(c->category_table->rowCount(), 1);
    EXPECT_TRUE(c->var_cat_id->empty());
    EXPECT_TRUE(c->txt_name->text().isEmpty());
    EXPECT_EQ(c->var_status->get(), "Inactive");
    expectState(c, State::Selected);

    support::click(c->btn_update);
    EXPECT_EQ(seams.dialogs.lastText(), "All fields must be required");
    support::click(c->btn_delete);
    EXPECT_EQ(seams.dialogs.lastText(), "Please select category from the list");
    support::click(c->btn_add);
    EXPECT_EQ(seams.dialogs.boxes().size(), 5u) << "Save is disabled until Clear";
    support::click(c->btn_clear);
    expectState(c, State::Entry);
    EXPECT_EQ(stored(dir).size(), 1u);
}

TEST_F(CategoryTest, RowDeletedInAnotherWindowIsRefusedByUpdateAndDelete) {
    addCategory(dir, "C01", "Drinks");
    auto a = open();
    auto b = open();
    pick(a->screen->category_table, 0);
    pick(b->screen->category_table, 0);
    seams.dialogs.answer(true);
    support::click(b->screen->btn_delete);
    ASSERT_TRUE(stored(dir).empty());
    seams.dialogs.clear();

    support::click(a->screen->btn_update);
    support::click(a->screen->btn_delete);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", "Error, please try again", a->window.get());
    expectBox(seams.dialogs.boxes()[1], Kind::Error, "Error", "Error, please try again", a->window.get());
    EXPECT_TRUE(stored(dir).empty());
    EXPECT_EQ(a->screen->category_table->rowCount(), 1) << "a refused action leaves the grid";
}

TEST_F(CategoryTest, SaveOverADatabaseThatCannotBeOpenedShowsTheGuardsBox) {
    if (support::onServer()) GTEST_SKIP() << "a file of the working directory";
    auto s = open();
    std::filesystem::remove("pos.db");
    std::filesystem::create_directory("pos.db");
    fill(s->screen.get(), "C01", "Drinks");
    support::click(s->screen->btn_add);
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", "Error due to : unable to open database file",
              s->window.get());
}

TEST_F(CategoryTest, ReleaseWithNoFocusedRowChangesNothing) {
    auto s = open();
    CategoryScreen* c = s->screen.get();
    QTest::mouseClick(c->category_table->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    expectState(c, State::Entry);

    addCategory(dir, "C01", "Drinks");
    fill(c, "C02", "Bakery");
    support::click(c->btn_add);
    ASSERT_EQ(c->category_table->rowCount(), 2);
    const QRect last = c->category_table->visualRect(c->category_table->model()->index(1, 0));
    const QPoint below(20, last.bottom() + 5);
    ASSERT_LT(below.y(), c->category_table->viewport()->height());
    QTest::mouseClick(c->category_table->viewport(), Qt::LeftButton, {}, below);
    EXPECT_FALSE(c->category_table->focusedRow());
    EXPECT_EQ(c->var_cat_id->get(), "C02");
    expectState(c, State::Entry);
}

TEST(CategoryDatabase, MissingTableShowsTheGuardsBoxAndTheScreenIsBuilt) {
    WorkDir dir(WorkDir::Database::Empty);
    ui::ScriptedContext seams;
    Screen s(dir.context(seams));
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", support::missingTableBox("category"),
              s.window.get());
    EXPECT_EQ(s.screen->category_table->rowCount(), 0);
    fill(s.screen.get(), "C01", "Drinks");
    support::click(s.screen->btn_add);
    EXPECT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.lastText(), support::missingTableBox("category"));
}

TEST(CategoryPictures, MissingPictureLeavesAnEmptyFrameAndAWorkingScreen) {
    WorkDir dir;
    dir.removeImage("kitten2.jpg");
    ui::ScriptedContext seams;
    testing::internal::CaptureStderr();
    Screen s(dir.context(seams));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kitten2.jpg"), std::string::npos) << err;
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    EXPECT_FALSE(s.screen->lbl_im1->pixmap().isNull());
    EXPECT_FALSE(s.screen->lbl_im2->pixmap().isNull());
    EXPECT_TRUE(s.screen->lbl_im3->pixmap().isNull());
    EXPECT_EQ(s.screen->lbl_im3->geometry(), QRect(700, 250, 304, 204));
    fill(s.screen.get(), "C01", "Drinks");
    support::click(s.screen->btn_add);
    EXPECT_EQ(seams.dialogs.lastText(), "Category Added Successfully");
    EXPECT_EQ(s.screen->category_table->rowCount(), 1);
}

}  // namespace
