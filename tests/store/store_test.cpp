#include "store/store.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/workdir.h"

namespace {

using support::WorkDir;
using Kind = ui::ScriptedDialogs::Kind;

struct Store {
    std::string sid, name, license, address;
};

// What the tests drive and read of a store screen, found by objectName.
struct StoreForm {
    explicit StoreForm(QWidget* window)
        : txt_search(support::child<QLineEdit>(window, "txt_search")),
          btn_search(support::child<QPushButton>(window, "btn_search")),
          title(support::child<QLabel>(window, "title")),
          txt_store_id(support::child<QLineEdit>(window, "txt_store_id")),
          txt_name(support::child<QLineEdit>(window, "txt_name")),
          txt_license(support::child<QLineEdit>(window, "txt_license")),
          txt_store_address(support::child<QPlainTextEdit>(window, "txt_store_address")),
          btn_update(support::child<QPushButton>(window, "btn_update")),
          btn_clear(support::child<QPushButton>(window, "btn_clear")),
          StoreTable(support::child<ui::RecordGrid>(window, "StoreTable")),
          var_searchtxt(support::child<ui::StringVar>(window, "var_searchtxt")),
          var_store_id(support::child<ui::StringVar>(window, "var_store_id")),
          var_name(support::child<ui::StringVar>(window, "var_name")),
          var_license(support::child<ui::StringVar>(window, "var_license")) {}

    QLineEdit* txt_search;
    QPushButton* btn_search;
    QLabel* title;
    QLineEdit* txt_store_id;
    QLineEdit* txt_name;
    QLineEdit* txt_license;
    QPlainTextEdit* txt_store_address;
    QPushButton* btn_update;
    QPushButton* btn_clear;
    ui::RecordGrid* StoreTable;
    ui::StringVar* var_searchtxt;
    ui::StringVar* var_store_id;
    ui::StringVar* var_name;
    ui::StringVar* var_license;
};

// The store screen in a window of its own over a real pos.db (seeded with store "1"); more rows
// are added before `open`.
struct StoreScreen {
    explicit StoreScreen(WorkDir::Database database = WorkDir::Database::Schema) : dir(database) {}

    void open() {
        window = std::make_unique<QWidget>();
        new storeClass(window.get(), dir.context(seams));
        widgets = std::make_unique<StoreForm>(window.get());
        screen = widgets.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void insert(const Store& s) const {
        dir.connect().execute("insert into storeinfo (sid,store_name,license,address) values (?,?,?,?)",
                              {s.sid, s.name, s.license, s.address});
    }
    std::vector<Store> stored() const {
        std::vector<Store> stores;
        for (const db::Row& r : dir.connect().fetchAll("select * from storeinfo order by rowid"))
            stores.push_back({r[0].display(), r[1].display(), r[2].display(), r[3].display()});
        return stores;
    }
    std::string addressOf(const std::string& sid) const {
        return (*dir.connect().fetchFirst("select address from storeinfo where sid = ?", {sid}))[0].display();
    }
    QStringList gridIds() const {
        QStringList ids;
        for (int r = 0; r < screen->StoreTable->rowCount(); ++r) ids << screen->StoreTable->cell(r, 0);
        return ids;
    }
    void pick(const QString& sid) {
        ui::RecordGrid* grid = screen->StoreTable;
        const int row = static_cast<int>(gridIds().indexOf(sid));
        ASSERT_GE(row, 0) << sid.toStdString();
        support::pick(grid, row);
    }
    // Replaces the whole address as typed: '\n' is Return, '\v' is Shift+Return.
    void typeAddress(const QString& text) {
        QPlainTextEdit* box = screen->txt_store_address;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        for (QChar ch : text) {
            if (ch == '\n')
                QTest::keyClick(box, Qt::Key_Return);
            else if (ch == '\v')
                QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(box, QString(ch));
        }
    }
    QStringList form() const {
        return {screen->var_store_id->get(), screen->var_name->get(), screen->var_license->get(),
                screen->txt_store_address->toPlainText(), screen->var_searchtxt->get()};
    }

    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<StoreForm> widgets;
    StoreForm* screen = nullptr;
};

TEST(StoreScreen, WindowWidgetsAndGrid) {
    StoreScreen f;
    f.open();
    StoreForm& s = *f.screen;
    EXPECT_EQ(f.window->windowTitle(), "Kestrova Pont of Sale System");
    EXPECT_EQ(f.window->size(), QSize(1040, 500));
    EXPECT_EQ(s.title->text(), "Store Details");
    const struct {
        const char* name;
        const char* accessible;
    } named[] = {{"txt_search", "Store ID"},
                 {"txt_store_id", "Store ID"},
                 {"txt_name", "Name"},
                 {"txt_license", "License No"},
                 {"txt_store_address", "Address"}};
    for (const auto& n : named) {
        const QWidget* widget = support::find<QWidget>(f.window.get(), n.name);
        ASSERT_NE(widget, nullptr) << n.name;
        EXPECT_EQ(widget->accessibleName(), n.accessible) << n.name;
    }
    EXPECT_NE(s.txt_search->accessibleDescription(), s.txt_store_id->accessibleDescription());
    for (const char* name : {"lbl_search", "btn_search", "title", "lbl_store_id", "lbl_name", "lbl_license",
                             "lbl_desc", "btn_update", "btn_clear", "emp_frame", "StoreTable"})
        EXPECT_NE(support::find<QWidget>(f.window.get(), name), nullptr) << name;
    EXPECT_TRUE(s.txt_store_id->isReadOnly());
    EXPECT_TRUE(s.btn_update->isEnabled());
    EXPECT_TRUE(s.btn_clear->isEnabled());

    QStringList headings;
    for (int c = 0; c < 4; ++c) headings << s.StoreTable->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, QStringList({"Store ID.", "Store Name", "Store License", "Address"}));
    EXPECT_EQ(s.StoreTable->columnIds(), QStringList({"sid", "store_name", "license", "address"}));
    EXPECT_EQ(s.StoreTable->columnWidth(0), 90);
    EXPECT_EQ(s.StoreTable->rowValues(0),
              QStringList({"1", "Kestrova Corner Shop", "TL-0001", "1 Market Street\nOld Town"}));
    EXPECT_EQ(f.form(), QStringList({"", "", "", "", ""}));
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
}

TEST(StoreScreen, StoreIdIsFilledOnlyByPickingAndEmptiedByClear) {
    StoreScreen f;
    f.open();
    support::type(f.screen->txt_store_id, "7");
    EXPECT_EQ(f.screen->var_store_id->get(), "");
    f.pick("1");
    EXPECT_EQ(f.form(),
              QStringList({"1", "Kestrova Corner Shop", "TL-0001", "1 Market Street\nOld Town", ""}));
    support::click(f.screen->btn_clear);
    EXPECT_EQ(f.form(), QStringList({"", "", "", "", ""}));
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
}

struct AddressCase {
    const char* name;
    QString stored;  // the address the row holds before
    QString typed;   // typed over the whole box; null: left as picked
    QString expected;
};
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class AddressRoundTrip : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressRoundTrip, StoresWhatTheBoxShows) {
    const AddressCase& c = GetParam();
    StoreScreen f;
    f.dir.connect().execute("update storeinfo set address = ?", {c.stored.toStdString()});
    f.insert({"2", "Second", "TL-2", "Other\nplace"});
    f.open();
    f.pick("1");
    if (!c.typed.isNull()) f.typeAddress(c.typed);
    support::click(f.screen->btn_update);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].title, "Success");
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Store Info Updated Successfully");
    EXPECT_EQ(QString::fromStdString(f.addressOf("1")), c.expected);
    EXPECT_EQ(f.addressOf("2"), "Other\nplace");

    // Picked again from the reloaded grid and updated unedited: the same text once more.
    f.pick("1");
    support::click(f.screen->btn_update);
    EXPECT_EQ(QString::fromStdString(f.addressOf("1")), c.expected);
    EXPECT_EQ(f.screen->StoreTable->cell(0, 3), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressRoundTrip,
    testing::Values(
        AddressCase{"TwoLinesUnedited", "1 Market Street\nOld Town", {}, "1 Market Street\nOld Town"},
        AddressCase{"TypedTwoLines", "x", "12 High Street\nNewtown", "12 High Street\nNewtown"},
        AddressCase{"TypedShiftReturn", "x", "12 High Street\vNewtown", "12 High Street\nNewtown"},
        AddressCase{"TypedClosingReturnIsKept", "x", "Dock 4\n", "Dock 4\n"},
        AddressCase{"ClosingLineFeedUnedited", "Dock 4\n", {}, "Dock 4\n"},
        AddressCase{"BlankLinesUnedited", "\n\nDock 4\n\n", {}, "\n\nDock 4\n\n"},
        AddressCase{"CarriageReturnsUnedited", "Unit 1\r\nQuay", {}, "Unit 1\r\nQuay"},
        AddressCase{"NoBreakSpaceAndTab",
                    QString("No.") + QChar(0xA0) + "5\tMill",
                    {},
                    QString("No.") + QChar(0xA0) + "5\tMill"},
        AddressCase{"TypedNoBreakSpace", "x", QString("No.") + QChar(0xA0) + "5",
                    QString("No.") + QChar(0xA0) + "5"},
        AddressCase{"EmptyUnedited", "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreScreen, UpdateStoresNameAndLicenseEvenEmpty) {
    StoreScreen f;
    f.open();
    f.pick("1");
    support::retype(f.screen->txt_name, "");
    support::retype(f.screen->txt_license, "");
    const QStringList formBefore = f.form();
    support::click(f.screen->btn_update);
    EXPECT_EQ(f.seams.dialogs.lastText(), "Store Info Updated Successfully");
    const auto stores = f.stored();
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].name, "");
    EXPECT_EQ(stores[0].license, "");
    EXPECT_EQ(stores[0].address, "1 Market Street\nOld Town");
    EXPECT_EQ(f.form(), formBefore);
    EXPECT_EQ(f.screen->StoreTable->rowValues(0), QStringList({"1", "", "", "1 Market Street\nOld Town"}));
}

enum class Before { Opening, Clear, EmptyTable, DeletedElsewhere };

struct RefusedCase {
    const char* name;
    Before before;
    const char* box;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedUpdate : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedUpdate, WritesNothing) {
    const RefusedCase& c = GetParam();
    StoreScreen f;
    f.insert({"2", "Second", "TL-2", "Other"});
    if (c.before == Before::EmptyTable) f.dir.connect().execute("delete from storeinfo");
    f.open();
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
    if (c.before == Before::EmptyTable) {
        EXPECT_EQ(f.screen->StoreTable->rowCount(), 0);
    }
    if (c.before == Before::Clear || c.before == Before::DeletedElsewhere) {
        f.pick("1");
        support::retype(f.screen->txt_name, "Changed");
    }
    if (c.before == Before::Clear) support::click(f.screen->btn_clear);
    if (c.before == Before::DeletedElsewhere)
        f.dir.connect().execute("delete from storeinfo where sid = '1'");
    const auto before = f.stored();
    const QStringList formBefore = f.form();
    const QStringList gridBefore = f.gridIds();

    support::click(f.screen->btn_update);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].kind, Kind::Error);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, c.box);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window.get());
    const auto after = f.stored();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].name, before[i].name);
    EXPECT_EQ(f.form(), formBefore);
    EXPECT_EQ(f.gridIds(), gridBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedUpdate,
    testing::Values(RefusedCase{"RightAfterOpening", Before::Opening, "Store ID. must be required"},
                    RefusedCase{"AfterClear", Before::Clear, "Store ID. must be required"},
                    RefusedCase{"EmptyTable", Before::EmptyTable, "Store ID. must be required"},
                    RefusedCase{"DeletedByAnotherProgram", Before::DeletedElsewhere, "Invalid Store ID."}),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchCase {
    const char* name;
    const char* text;
    const char* found;  // nullptr: `box` is shown and the grid keeps every store
    const char* box;
};
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class Search : public testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsTheWholeIdOnly) {
    const SearchCase& c = GetParam();
    StoreScreen f;
    f.insert({"2", "Second", "TL-2", "Other"});
    f.insert({"A7", "Third", "TL-3", "Far"});
    f.insert({"%", "Percent", "TL-4", "Odd"});
    f.open();
    f.pick("2");
    support::type(f.screen->txt_search, c.text);
    const QStringList formBefore = f.form();
    support::click(f.screen->btn_search);
    EXPECT_EQ(f.form(), formBefore);
    if (!c.found) {
        ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
        EXPECT_EQ(f.seams.dialogs.boxes()[0].text, c.box);
        EXPECT_EQ(f.gridIds(), QStringList({"1", "2", "A7", "%"}));
        return;
    }
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.gridIds(), QStringList({c.found}));
    f.pick(c.found);
    EXPECT_EQ(f.screen->var_store_id->get(), c.found);
    support::click(f.screen->btn_clear);
    EXPECT_EQ(f.gridIds(), QStringList({"1", "2", "A7", "%"}));
    EXPECT_EQ(f.form(), QStringList({"", "", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(Table, Search,
                         testing::Values(SearchCase{"Empty", "", nullptr, "Store ID. should be required"},
                                         SearchCase{"Unknown", "9", nullptr, "No record found"},
                                         SearchCase{"LeadingZero", "01", nullptr, "No record found"},
                                         SearchCase{"LeadingBlank", " 1", nullptr, "No record found"},
                                         SearchCase{"OtherCase", "a7", nullptr, "No record found"},
                                         SearchCase{"PartOfAnId", "A", nullptr, "No record found"},
                                         SearchCase{"MeantAsSql", "1' OR '1'='1", nullptr, "No record found"},
                                         SearchCase{"Found", "2", "2", ""},
                                         SearchCase{"FoundLetters", "A7", "A7", ""},
                                         SearchCase{"PercentIsNoPattern", "%", "%", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreScreen, NumericStoreIdFoundByItsText) {
    if (support::onServer()) GTEST_SKIP() << "the column affinity of a pos.db made by another program";
    // A file whose sid column was declared as a number still finds the row typed or copied.
    StoreScreen f(WorkDir::Database::Empty);
    f.dir.connect().execute(
        "create table storeinfo (sid INTEGER, store_name TEXT, license TEXT, address TEXT)");
    f.dir.connect().execute("insert into storeinfo values (1, 'Shop', 'L', 'A')");
    f.open();
    support::type(f.screen->txt_search, "1");
    support::click(f.screen->btn_search);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    f.pick("1");
    support::retype(f.screen->txt_name, "Shop Two");
    support::click(f.screen->btn_update);
    EXPECT_EQ(f.seams.dialogs.lastText(), "Store Info Updated Successfully");
    EXPECT_EQ(f.stored()[0].name, "Shop Two");
}

TEST(StoreScreen, MissingStoreTableShowsTheGuardBoxAndTheScreenIsBuilt) {
    StoreScreen f(WorkDir::Database::Empty);
    f.open();
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, support::missingTableBox("storeinfo"));
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window.get());
    EXPECT_EQ(f.screen->StoreTable->rowCount(), 0);
    support::type(f.screen->txt_search, "1");
    support::click(f.screen->btn_search);
    EXPECT_EQ(f.seams.dialogs.lastText(), support::missingTableBox("storeinfo"));
}

TEST(StoreScreen, FailedReloadKeepsTheGrid) {
    StoreScreen f;
    f.open();
    f.dir.connect().execute("alter table storeinfo rename to gone");
    support::click(f.screen->btn_clear);
    EXPECT_EQ(f.seams.dialogs.lastText(), support::missingTableBox("storeinfo"));
    EXPECT_EQ(f.gridIds(), QStringList({"1"}));
}

TEST(StoreScreen, ReleaseWithNoFocusedRowChangesNothing) {
    for (bool withRows : {false, true}) {
        StoreScreen f;
        if (!withRows) f.dir.connect().execute("delete from storeinfo");
        f.open();
        support::type(f.screen->txt_name, "typed");
        const QStringList formBefore = f.form();
        ui::RecordGrid* grid = f.screen->StoreTable;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, grid->viewport()->height() - 5));
        EXPECT_FALSE(grid->focusedRow().has_value());
        EXPECT_EQ(f.form(), formBefore) << withRows;
        EXPECT_TRUE(f.seams.dialogs.boxes().empty());
    }
}

}  // namespace
