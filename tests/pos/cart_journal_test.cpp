// Remove Item and Clear keep what they throw away in the journal first: when that record cannot be
// written, the guard's box shows and the cart, the totals and the receipt stay as they were.

#include "cashier.h"

namespace {

using cashier::Cashier;
using Kind = ui::ScriptedDialogs::Kind;

class CartJournal : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        runClockFrom1430();
        open();
        looseItem("A", "1", "");
        looseItem("B", "2", "10");
        typeCost("5");
    }

    // A trigger that refuses every journal record of `kind`, as a full disk or a broken journal would.
    void refuse(const std::string& kind) {
        db::Connection connection = dir.connect();
        if (connection.engine() == db::Engine::SQLite)
            connection.run("CREATE TRIGGER refuse BEFORE INSERT ON journal WHEN NEW.kind = '" + kind +
                           "' BEGIN SELECT RAISE(ABORT, 'journal refused'); END");
        else
            connection.run(
                "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'journal refused'; "
                "END $$ LANGUAGE plpgsql; CREATE TRIGGER refuse BEFORE INSERT ON journal FOR EACH ROW WHEN "
                "(NEW.kind = '" +
                kind + "') EXECUTE FUNCTION refuse()");
    }
    void allow() {
        db::Connection connection = dir.connect();
        connection.run(connection.engine() == db::Engine::SQLite ? "DROP TRIGGER refuse"
                                                                 : "DROP TRIGGER refuse ON journal");
    }
    // Kind and lines of every journal record, in seq order.
    std::vector<std::pair<std::string, std::string>> records() {
        std::vector<std::pair<std::string, std::string>> kept;
        for (const db::Row& row : dir.connect().fetchAll("select kind, lines from journal order by seq"))
            kept.emplace_back(row[0].text, row[1].text);
        return kept;
    }
    // The screen with both lines, as SetUp left it.
    void expectKept() {
        ASSERT_EQ(cart().size(), 2u);
        EXPECT_EQ(cart()[0][0], "A");
        EXPECT_EQ(cart()[1][0], "B");
        EXPECT_EQ(totals(), QStringList({"3.00", "0.20", "3.20"}));
        EXPECT_EQ(receipt(), "Qty Item Amonut\n1 x A 1.0\n1 x B 2.0\n");
        EXPECT_EQ(field("txtCost")->text(), "5");
    }
    void expectRefusedBox(const ui::ScriptedDialogs::Box& box) {
        EXPECT_EQ(box.kind, Kind::Error);
        EXPECT_EQ(box.owner, screenWindow());
        EXPECT_TRUE(box.text.startsWith("Error due to : ")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("journal refused")) << box.text.toStdString();
    }
};

// The void record of a cart line: its item, qty, amount, rate and tax as netstrings.
const char* const kVoidOfA = "1:A,1:1,3:1.0,3:0.0,3:0.0,";

TEST_F(CartJournal, RemoveItemThatCannotBeKeptLeavesTheCartAsItWas) {
    refuse("void");
    const QString change = field("txtChange")->text();
    selectRows({0});
    support::click(button("btnRemoveItem"));
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u) << "the guard's box alone: no Pay box after it";
    expectRefusedBox(seams.dialogs.boxes()[0]);
    expectKept();
    EXPECT_EQ(field("txtChange")->text(), change) << "Pay's computation did not run";
    EXPECT_TRUE(records().empty());

    // Once the record can be written the same press takes the row out and keeps it.
    allow();
    seams.dialogs.clear();
    support::click(button("btnRemoveItem"));
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    ASSERT_EQ(cart().size(), 1u);
    EXPECT_EQ(cart()[0][0], "B");
    EXPECT_EQ(totals(), QStringList({"2.00", "0.20", "2.20"}));
    EXPECT_EQ(field("txtChange")->text(), "2.80");
    EXPECT_EQ(records(), (std::vector<std::pair<std::string, std::string>>{{"void", kVoidOfA}}));
}

TEST_F(CartJournal, ClearThatCannotBeKeptAsksFirstThenLeavesTheCartAsItWas) {
    refuse("aborted");
    seams.dialogs.answer(true);
    support::click(button("btnReset"));
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].kind, Kind::Question);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Are you sure you want to clear without saving the bill?");
    expectRefusedBox(seams.dialogs.boxes()[1]);
    expectKept();
    EXPECT_TRUE(records().empty());

    // No writes nothing, whether the journal would take it or not.
    allow();
    seams.dialogs.clear();
    support::click(button("btnReset"));
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Are you sure you want to clear without saving the bill?"});
    expectKept();
    EXPECT_TRUE(records().empty());

    seams.dialogs.clear();
    seams.dialogs.answer(true);
    support::click(button("btnReset"));
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Are you sure you want to clear without saving the bill?"});
    EXPECT_TRUE(cart().empty());
    EXPECT_EQ(receipt(), "");
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0], (std::pair<std::string, std::string>{
                                "aborted", std::string(kVoidOfA) + "1:B,1:1,3:2.0,4:10.0,3:0.2,"}));

    // An empty cart is reset without a question and without a record.
    seams.dialogs.clear();
    support::click(button("btnReset"));
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    EXPECT_EQ(records().size(), 1u);
}

}  // namespace
