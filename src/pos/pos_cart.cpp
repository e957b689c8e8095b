// Product selection and the cart: category and product buttons, scanned codes, loose items, Remove Item and
// the totals that follow the cart.

#include <memory>
#include <optional>
#include <vector>

#include "num/number.h"
#include "platform/catch_all.h"
#include "pos/cart.h"
#include "pos/panel.h"
#include "pos/pos.h"
#include "pos/trace.h"
#include "receipt/lines.h"
#include "ui/connected.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "ui/text.h"

using pos::trace;
using ui::qtext;

void posClass::on_button_click(const db::Row& category) {
    trace("Button clicked for item: " + db::literal(category));
    const bool filled = platform::unguarded("Category button", [&] {
        auto products = std::make_shared<const std::vector<db::Row>>(catalogue().productsOf(category));
        std::vector<QString> captions;
        captions.reserve(products->size());
        for (const db::Row& row : *products) {
            const auto value = [&](std::size_t i) {
                return i < row.size() ? qtext(row[i].display()) : QString();
            };
            captions.push_back(value(pos::kProductName) + QLatin1Char('\n') + value(pos::kProductPrice));
        }
        pos::fillPanel(billFrame2, m_measure, captions, ui::look::font({"arial", 10, true}), this,
                       [this, products](std::size_t i) { on_button_click2((*products)[i]); });
    });
    // A category that cannot be read leaves no products of the one before.
    if (!filled) qDeleteAll(billFrame2->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly));
    chainTabs();
}

void posClass::on_button_click2(const db::Row& product) {
    trace("Button clicked for item: " + db::literal(product));
    txtCost->setFocus();
    addLine(pos::productLine(product));
}

void posClass::scanned(const QString& code) {
    std::optional<db::Row> product;
    if (!ui::guard(window, m_context.dialogs, [&] { product = m_till.productByCode(code.toStdString()); }))
        return;
    if (!product) {
        m_context.dialogs.error(window, tr("No product with code %1").arg(code));
        return;
    }
    // Added once the till has let its connection go, exactly as by the product's button.
    on_button_click2(*product);
}

void posClass::insert() {
    trace("insert click");
    if (var_looseitem_price.empty()) {
        m_context.dialogs.error(window, tr("Loose Item Price must be required"));
        txtlooseitemprice->setFocus();
        return;
    }
    const std::optional<double> price = num::read(var_looseitem_price.str());
    if (!price) {
        m_context.dialogs.error(window, tr("Price must be a number"));
        return;
    }
    double rate = 0.0;
    if (!var_looseitem_tax.empty()) {
        const std::optional<double> typed = num::read(var_looseitem_tax.str());
        if (!typed) {
            m_context.dialogs.error(window, tr("Tax must be a number"));
            return;
        }
        rate = *typed;
    }
    addLine(pos::looseLine(var_looseitem.str(), *price, rate));
}

void posClass::delete_() {
    if (is_treeview_empty(POS_record)) {
        m_context.dialogs.error(window, tr("Nothing to delete"));
        return;
    }
    trace("The TreeView is not empty");
    if (!check_selected_items(POS_record)) {
        m_context.dialogs.error(window, tr("Please select an item to delete"));
        return;
    }
    const int row = POS_record->selectedRows().front();
    // The line is kept in the journal before it goes; when it cannot be, the cart stays as it was.
    const pos::CartLine line = m_cart.lines().at(static_cast<std::size_t>(row));
    if (!ui::guard(window, m_context.dialogs, [&] { m_till.recordVoid(line, m_context.clock.now()); }))
        return;
    POS_record->removeRow(row);
    m_cart.remove(static_cast<std::size_t>(row));
    rewriteReceipt();
    recomputeTotals();
    giveChange();
}

bool posClass::check_selected_items(const ui::RecordGrid* grid) {
    const std::vector<int> selected = grid->selectedRows();
    if (selected.empty()) {
        trace("No items are selected.");
        return false;
    }
    // Rows are identified by their zero-based position in the grid.
    db::Row ids;
    for (int row : selected) ids.push_back(db::Value{db::Value::Kind::Integer, row, 0.0, {}});
    trace("Selected items: " + db::literal(ids));
    return true;
}

void posClass::addLine(const pos::CartLine& line) {
    m_cart.add(line);
    POS_record->appendRow(line.cells());
    appendReceipt(print::onScreen(print::itemLine(line.item, line.amount)));
    recomputeTotals();
}

void posClass::recomputeTotals() {
    const pos::Totals shown = pos::totals(m_cart.sums());
    SubTotal_input.set(shown.subTotal);
    Tax_input.set(shown.tax);
    Total_input.set(shown.total);
}
