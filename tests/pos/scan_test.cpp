// Selling by barcode: a scanner's fast keys ended by Return, wherever the focus is.

#include <QApplication>

#include "cashier.h"
#include "pos/pos_sql.h"
#include "support/keys.h"

namespace {

using cashier::capture;
using cashier::Cashier;

// A cart of Tea and Cake, put in with their buttons (so the focus is in the Cost field, which holds
// 50), a loose item half typed, and products that only a scan can reach: one of an inactive
// category and two that share a code.
class Scans : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        addCategory("C1", "Drinks");
        addCategory("C9", "Old stock", "Inactive");
        addProductWithCode("T0001", "Tea", "C1", "12", "5");
        addProductWithCode("5012345678900", "Cake", "C1", "3", "0");
        addProductWithCode("OLD-77", "Mince Pie", "C9", "2", "5");
        addProductWithCode("DUP7", "Cola", "C1", "1.50", "0");
        addProductWithCode("DUP7", "Cola Zero", "C1", "9", "0");
        open();
        var("var_looseitem").set("Ba");
        var("var_looseitem_price").set("2.50");
        var("Cash_input").set("50");
        pressCategory("Drinks");
        pressProduct("Tea\n12");
        pressProduct("Cake\n3");
    }
    // The Tea and Cake rows as the buttons left them.
    void expectCartUnchanged() {
        EXPECT_EQ(cart(), (std::vector<QStringList>{{"Tea", "1", "12.0", "5.0", "0.6"},
                                                    {"Cake", "1", "3.0", "0.0", "0.0"}}));
        EXPECT_EQ(totals(), QStringList({"15.00", "0.60", "15.60"}));
        EXPECT_EQ(receipt(), kReceipt);
    }
    std::string traceOf(const char* product) {
        const auto row = dir.connect().fetchFirst("select * from product where pd_name = ?", {product});
        return "Button clicked for item: " + db::literal(*row) + "\n";
    }
    static constexpr const char* kReceipt = "Qty Item Amonut\n1 x Tea 12.0\n1 x Cake 3.0\n";
};

// What the focused widget shows: a field's text with its cursor and selection, the receipt's text
// and cursor, the cart's selected rows.
struct Shown {
    QString text;
    int cursor = -1;
    QString selected;
    std::vector<int> rows;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
        *os << '"' << s.text.toStdString() << "\" cursor " << s.cursor << " selected \""
            << s.selected.toStdString() << "\" rows " << testing::PrintToString(s.rows);
    }
};

Shown shown(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return {line->text(), line->cursorPosition(), line->selectedText(), {}};
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return {box->toPlainText(), box->textCursor().position(), box->textCursor().selectedText(), {}};
    if (auto* grid = qobject_cast<ui::RecordGrid*>(widget)) return {{}, -1, {}, grid->selectedRows()};
    return {};
}

struct ScanCase {
    const char* name;
    const char* focus;  // the widget given the focus before the keys; nullptr: none, keys go to the window
    const char* keys;   // typed, then Return; "~" is a pause of 100 ms
    quint64 gapMs;      // between the keys
    quint64 returnGapMs;
    QStringList sold;    // the cart row a scan adds; empty when none is added
    QStringList totals;  // the totals then
    const char* typed;   // a field's text when the keys are typing (nothing sold), else nullptr
    const char* box;     // the error box, if any
    const char* setUp;   // a statement run before the keys, if any
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
};

class Scanning : public Scans, public testing::WithParamInterface<ScanCase> {
  protected:
    // The focus as the case starts it; the Cost field has it from the product button.
    QWidget* focus(const char* name) {
        QWidget* window = screenWindow();
        if (!name) {
            if (QWidget* focused = window->focusWidget()) focused->clearFocus();
            return nullptr;
        }
        const QString which = QString::fromLatin1(name);
        if (which == "POS_record") {
            selectRows({1});
            return grid();
        }
        auto* widget = find<QWidget>(name);
        widget->setFocus();
        if (which == "txtlooseitem") field(name)->setCursorPosition(1);
        if (which == "txtlooseitemprice") field(name)->selectAll();
        if (which == "txtReceipt") receiptBox()->moveCursor(QTextCursor::Start);
        return widget;
    }
};

constexpr const char* kNoProductTable = "Error due to : no such table: product";

TEST_P(Scanning, SellsTheProductOrLeavesTheKeysAsTyped) {
    const ScanCase& c = GetParam();
    if (c.setUp) sql(c.setUp);
    QWidget* focused = focus(c.focus);
    ASSERT_EQ(screenWindow()->focusWidget(), focused);
    const Shown before = shown(focused);
    seams.dialogs.clear();

    support::Keyboard keyboard(screenWindow());
    const auto output = capture([&] {
        const QStringList parts = QString::fromLatin1(c.keys).split('~');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) keyboard.wait(100);
            keyboard.type(parts[i], c.gapMs);
        }
        keyboard.enter(c.returnGapMs);
    });

    // The engine names a missing table in its own words.
    const QString box = c.box && std::string_view(c.box) == kNoProductTable
                            ? support::missingTableBox("product")
                            : QString(c.box);
    EXPECT_EQ(boxTexts(), c.box ? std::vector<QString>{box} : std::vector<QString>{});
    if (c.sold.isEmpty()) {
        EXPECT_EQ(output.out, "");
        expectCartUnchanged();
    } else {
        EXPECT_EQ(output.out, traceOf(c.sold[0].toUtf8().constData())) << "the product button's trace line";
        std::vector<QStringList> rows = cart();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2], c.sold);
        EXPECT_EQ(totals(), c.totals);
        EXPECT_EQ(receipt(), QString(kReceipt) + "1 x " + c.sold[0] + " " + c.sold[2] + "\n");
        EXPECT_EQ(screenWindow()->focusWidget(), field("txtCost")) << "the focus goes to the Cost field";
    }
    if (c.typed) {
        EXPECT_EQ(shown(focused).text, c.typed);
    } else if (focused) {
        // The characters of a scan do not stay where the focus was, and neither does a search they
        // started in the cart.
        Shown expected = before;
        if (!c.sold.isEmpty()) {
            expected.selected.clear();  // the focus left the field, which ends its selection
            if (focused == receiptBox()) expected.text = receipt();  // with the sale's line, checked above
        }
        EXPECT_EQ(shown(focused), expected) << focused->objectName().toStdString();
    }
    EXPECT_EQ(field("txtCost")->text(), "50");
}

const QStringList kCake = {"Cake", "1", "3.0", "0.0", "0.0"};
const QStringList kCakeTotals = {"18.00", "0.60", "18.60"};

INSTANTIATE_TEST_SUITE_P(
    Table, Scanning,
    testing::Values(
        ScanCase{"NoFocus", nullptr, "5012345678900", 5, 5, kCake, kCakeTotals, nullptr, nullptr, nullptr},
        ScanCase{"CostFieldAfterAProductButton", "txtCost", "5012345678900", 5, 5, kCake, kCakeTotals,
                 nullptr, nullptr, nullptr},
        ScanCase{"LooseItemField", "txtlooseitem", "5012345678900", 5, 5, kCake, kCakeTotals, nullptr,
                 nullptr, nullptr},
        ScanCase{"OverASelectedPrice", "txtlooseitemprice", "5012345678900", 5, 5, kCake, kCakeTotals,
                 nullptr, nullptr, nullptr},
        ScanCase{"ReceiptText", "txtReceipt", "5012345678900", 5, 5, kCake, kCakeTotals, nullptr, nullptr,
                 nullptr},
        // T selects the Tea row by the grid's keyboard search; the Cake row stays selected.
        ScanCase{"CartGrid",
                 "POS_record",
                 "T0001",
                 5,
                 5,
                 {"Tea", "1", "12.0", "5.0", "0.6"},
                 {"27.00", "1.20", "28.20"},
                 nullptr,
                 nullptr,
                 nullptr},
        ScanCase{"KeypadButton", "btn7", "5012345678900", 5, 5, kCake, kCakeTotals, nullptr, nullptr,
                 nullptr},
        ScanCase{"ProductOfAnInactiveCategory",
                 nullptr,
                 "OLD-77",
                 5,
                 5,
                 {"Mince Pie", "1", "2.0", "5.0", "0.1"},
                 {"17.00", "0.70", "17.70"},
                 nullptr,
                 nullptr,
                 nullptr},
        ScanCase{"RepeatedCodeSellsTheFirstRow",
                 nullptr,
                 "DUP7",
                 5,
                 5,
                 {"Cola", "1", "1.5", "0.0", "0.0"},
                 {"16.50", "0.60", "17.10"},
                 nullptr,
                 nullptr,
                 nullptr},
        ScanCase{"FortyMillisecondsApart",
                 "txtlooseitem",
                 "DUP7",
                 40,
                 40,
                 {"Cola", "1", "1.5", "0.0", "0.0"},
                 {"16.50", "0.60", "17.10"},
                 nullptr,
                 nullptr,
                 nullptr},
        // The keys before a pause were typed by hand and stay; the scan after it does not.
        ScanCase{"AfterTypedKeys",
                 "txtlooseitem",
                 "12~DUP7",
                 5,
                 5,
                 {"Cola", "1", "1.5", "0.0", "0.0"},
                 {"16.50", "0.60", "17.10"},
                 "B12a",
                 nullptr,
                 nullptr},
        ScanCase{"UnknownCode",
                 "txtlooseitem",
                 "9999999",
                 5,
                 5,
                 {},
                 {},
                 nullptr,
                 "No product with code 9999999",
                 nullptr},
        ScanCase{"UnknownCodeOverASelectedPrice",
                 "txtlooseitemprice",
                 "9999999",
                 5,
                 5,
                 {},
                 {},
                 nullptr,
                 "No product with code 9999999",
                 nullptr},
        ScanCase{"CodeInOtherCase",
                 "txtCost",
                 "dup7",
                 5,
                 5,
                 {},
                 {},
                 nullptr,
                 "No product with code dup7",
                 nullptr},
        ScanCase{"UnreadableProducts",
                 "txtlooseitem",
                 "DUP7",
                 5,
                 5,
                 {},
                 {},
                 nullptr,
                 kNoProductTable,
                 "DROP TABLE product"},
        ScanCase{"SlowTypist", "txtlooseitem", "DUP7", 41, 41, {}, {}, "BDUP7a", nullptr, nullptr},
        ScanCase{"SlowReturn", "txtlooseitem", "DUP7", 5, 41, {}, {}, "BDUP7a", nullptr, nullptr},
        ScanCase{"ThreeCharacters", "txtlooseitem", "DUP", 5, 5, {}, {}, "BDUPa", nullptr, nullptr},
        ScanCase{"TooFewAfterAPause", "txtlooseitem", "DU~P7", 5, 5, {}, {}, "BDUP7a", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scans, CodeIsFoundThroughTheIndexWithoutASort) {
    if (support::onServer()) {
        // The server's planner chooses by the table's size; the index is there for it to use.
        EXPECT_TRUE(
            dir.connect().fetchFirst("select indexdef from pg_indexes where schemaname = current_schema() "
                                     "and indexname = 'product_pd_id'"));
        return;
    }
    std::string plan;
    for (const db::Row& row :
         dir.connect().fetchAll(std::string("EXPLAIN QUERY PLAN ") + pos_sql::kProductByCode, {"DUP7"}))
        plan += row.back().display() + "\n";
    EXPECT_NE(plan.find("USING INDEX product_pd_id (pd_id=?)"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("B-TREE"), std::string::npos) << "no sort for order by id: " << plan;
}

TEST_F(Scans, ReturnOfAScanReachesNoWidgetButAHumansReturnDoes) {
    // Return in the receipt starts a new line when a person presses it, and not after a scan.
    receiptBox()->setFocus();
    receiptBox()->moveCursor(QTextCursor::End);
    support::Keyboard keyboard(screenWindow());
    keyboard.type("DUP7", 5);
    keyboard.enter(5);
    EXPECT_EQ(receipt(), QString(kReceipt) + "1 x Cola 1.5\n");
    receiptBox()->setFocus();
    receiptBox()->moveCursor(QTextCursor::End);
    keyboard.wait(500);
    keyboard.type("ok", 150);
    keyboard.enter(150);
    EXPECT_EQ(receipt(), QString(kReceipt) + "1 x Cola 1.5\nok\n");
    EXPECT_EQ(cart().size(), 3u);
}

TEST_F(Scans, EachWindowReadsItsOwnScanner) {
    posClass* second = open();
    support::Keyboard keyboard(screenWindow(second));
    keyboard.type("DUP7", 5);
    keyboard.enter(5);
    EXPECT_EQ(cart().size(), 2u) << "the first window's cart";
    EXPECT_EQ(find<ui::RecordGrid>("POS_record", second)->rowCount(), 1);
}

}  // namespace
