// The receipt text, Print, Save and Clear.

#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "platform/catch_all.h"
#include "platform/clock.h"
#include "pos/bill.h"
#include "pos/cart.h"
#include "pos/pos.h"
#include "pos/trace.h"
#include "receipt/lines.h"
#include "receipt/numbered.h"
#include "receipt/window_print.h"
#include "ui/guard.h"
#include "ui/text.h"
#include "ui/waiting.h"

using pos::trace;

void posClass::appendReceipt(const std::string& line) {
    QTextCursor cursor(txtReceipt->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ui::qtext(line));
}

// After a removal: the header "Qty Item Amount" (not the new screen's "Amonut") and one line per
// remaining row.
void posClass::rewriteReceipt() {
    std::string receipt = "Qty Item Amount\n";
    for (const pos::CartLine& line : m_cart.lines())
        receipt += print::onScreen(print::itemLine(line.item, line.amount));
    txtReceipt->setPlainText(ui::qtext(receipt));
}

void posClass::iPrint() {
    if (is_treeview_empty(POS_record)) {
        trace("The TreeView is empty.");
        m_context.dialogs.error(window, tr("Please add some items to print"));
        return;
    }
    trace("The TreeView is not empty.");
    const std::string totals = pos::receiptTotals({SubTotal_input.str(), Tax_input.str(), Total_input.str()});
    appendReceipt(totals);
    // The box's raw text keeps every character as it stands (toPlainText would turn no-break
    // spaces into blanks); its blocks are the lines. QPlainTextEdit keeps no closing line break.
    QString raw = txtReceipt->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const std::string receipt = raw.toStdString();
    std::cout << receipt << std::endl;
    // The file holds the box's text; the printout is laid out from the cart's rows and the totals.
    std::vector<print::Line> lines{print::textLine("Qty Item Amount")};
    for (const pos::CartLine& line : m_cart.lines()) lines.push_back(print::itemLine(line.item, line.amount));
    for (print::Line& line : print::textLines(totals)) lines.push_back(std::move(line));
    print::printLines(window, m_context, receipt, std::move(lines));
}

void posClass::save() {
    // A save that fails shows the guard's box on this window as well as the line on standard error:
    // a cashier who saw nothing happen could clear a bill that was never stored.
    ui::guardAndReport(window, m_context.dialogs, "Save", [&] {
        if (is_treeview_empty(POS_record)) {
            m_context.dialogs.error(window, tr("Nothing to save"));
            return;
        }
        trace("The TreeView is not empty");
        if (!m_context.dialogs.question(window, tr("Please print the bill first before you save this bill?"),
                                        ui::Answer::Yes))
            return;
        const platform::LocalTime now = m_context.clock.now();
        trace("billno = " + std::to_string(pos::billNumber(now)));
        trace("billdate = " + pos::billDate(now));
        // One transaction per bill: a failure part-way stores none of its rows, so saving again
        // cannot store a row twice.
        const pos::Stored stored = m_till.saveBill(
            m_cart.lines(), {choice.str(), pos::totals(m_cart.sums()).total, m_tendered, Change_input.str()},
            now);
        // The drawer opens for cash only, as soon as the bill is stored; its failure box follows.
        if (choice.str() == "Cash") print::openDrawer(window, m_context);
        // On a database with the journal the stored sale prints as its numbered receipt.
        if (stored.record) {
            std::vector<print::Line> items;
            items.reserve(m_cart.lines().size());
            for (const pos::CartLine& line : m_cart.lines())
                items.push_back(print::itemLine(line.item, line.amount));
            print::printNumbered(window, m_context,
                                 print::numberedReceipt(*stored.record, std::move(items), false));
        }

        m_context.dialogs.info(window, tr("Success"), tr("Bill saved Successfully"));
        btnClearDisplay(true);
    });
}

void posClass::noSale() {
    if (!m_context.printing.readable() || m_context.printing.destination().drawerPin == 0) {
        m_context.dialogs.error(window, tr("No cash drawer is set"));
        return;
    }
    if (!approved()) return;
    // Kept before the drawer opens: an opening is never left out of the till's count.
    const bool kept = ui::guardAndReport(window, m_context.dialogs, "No Sale",
                                         [&] { m_till.recordNoSale(m_context.clock.now()); });
    if (kept) print::openDrawer(window, m_context);
}

void posClass::btnClearDisplay(bool datasaved) {
    if (!is_treeview_empty(POS_record) && !datasaved &&
        !m_context.dialogs.question(window, tr("Are you sure you want to clear without saving the bill?"),
                                    ui::Answer::No))
        return;
    // A bill cleared without saving is kept in the journal first; when it cannot be, the cart stays.
    if (!datasaved && !m_cart.lines().empty() && !ui::guard(window, m_context.dialogs, [&] {
            m_till.recordAborted(m_cart.lines(), m_context.clock.now());
        }))
        return;
    operator_.clear();
    m_tendered.clear();
    choice.set(QStringLiteral("Cash"));
    Change_input.set(QStringLiteral("0"));
    Cash_input.set(QStringLiteral("0"));
    Tax_input.set(QString());
    SubTotal_input.set(QString());
    Total_input.set(QString());
    POS_record->clearRows();
    m_cart.clear();
    txtReceipt->clear();
    // The next bill's cash is typed into Cost whichever button ended this one (a scan sells from
    // anywhere); a focused push button would also be pressed by a blank in a scanned code.
    txtCost->setFocus();
}
