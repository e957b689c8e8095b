// The receipt box between bills: emptied by a save as by its own clear().

#include <QImage>
#include <QTextCursor>

#include "cashier.h"

namespace {

using cashier::Cashier;

// What the box shows, drawn.
QImage drawn(QWidget* box) { return box->grab().toImage(); }

TEST_F(Cashier, TheReceiptBoxAfterSavesShowsItsNextLinesAsAClearedBoxDoes) {
    open();
    posClass* unsaved = open();
    // The second save hands over the spare that the event loop made after the first.
    for (const char* item : {"Tea", "Cake"}) {
        looseItem(item, "12", "5");
        seams.dialogs.answer(true);
        support::click(button("btnSaveItem"));
        ASSERT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
        EXPECT_EQ(receipt(), "");
        EXPECT_EQ(receiptBox()->textCursor().position(), 0);
        QCoreApplication::processEvents();
    }
    looseItem("Bun", "1", "");
    looseItem("Jam", "2", "");
    ASSERT_EQ(receipt(), "1 x Bun 1.0\n1 x Jam 2.0\n");
    const QImage shown = drawn(receiptBox());
    const int cursorAt = receiptBox()->textCursor().position();
    EXPECT_EQ(receiptBox()->document()->defaultFont(), receiptBox()->font());

    // The same lines, each added at the end, in a box of a screen that saved nothing, emptied by its
    // clear().
    auto* cleared = find<QPlainTextEdit>("txtReceipt", unsaved);
    cleared->clear();
    for (const char* line : {"1 x Bun 1.0\n", "1 x Jam 2.0\n"}) {
        QTextCursor end(cleared->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QString::fromLatin1(line));
    }
    EXPECT_EQ(cleared->textCursor().position(), cursorAt);
    EXPECT_EQ(drawn(cleared), shown);

    // Typing into it goes where the cursor is put.
    receiptBox()->setFocus();
    receiptBox()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(receiptBox(), "Shop ");
    EXPECT_EQ(receipt(), "Shop 1 x Bun 1.0\n1 x Jam 2.0\n");
}

}  // namespace
