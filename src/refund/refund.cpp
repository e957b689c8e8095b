#include "refund/refund.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>

#include "receipt/window_print.h"
#include "refund/approval.h"
#include "refund/refund_receipt.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/text.h"
#include "ui/waiting.h"

namespace look = ui::look;
using ui::qtext;

namespace {

const QStringList kMethods = {QStringLiteral("Cash"), QStringLiteral("Visa Card"),
                              QStringLiteral("Master Card")};

}  // namespace

refundClass::refundClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      m_window(window),
      m_context(context),
      m_desk(context.database, context.till, context.user, ui::keepPainting()),
      var_receipt("var_receipt", this),
      var_reason("var_reason", this, QStringLiteral("Returned")),
      var_method("var_method", this, QStringLiteral("Cash")) {
    look::recordWindow(window, QStringLiteral("Kestrova Refund"));
    build();
}

void refundClass::build() {
    look::label(m_window, "title", QStringLiteral("Refund"), look::kLargeTitleBar, {50, 10, 940, 40});

    look::label(m_window, "lbl_receipt", QStringLiteral("Receipt No."), look::kRecordLabel, {50, 65});
    QLineEdit* receipt = look::entry(m_window, "txt_receipt", QStringLiteral("Receipt No."), var_receipt,
                                     look::kRecordEntry, {200, 65, 260});
    QPushButton* findButton =
        look::button(m_window, "btn_find", QStringLiteral("Find"), look::kSearchButton, {480, 65, 100, 30});
    lbl_bill = look::label(m_window, "lbl_bill", QString(), look::kRecordLabel, {600, 65, 400, 30});

    linesTable = ui::framedGrid(m_window, "lines_frame", {50, 105, 640, 330}, "linesTable",
                                {{QStringLiteral("item"), QStringLiteral("Item"), 240},
                                 {QStringLiteral("qty"), QStringLiteral("Qty"), 60},
                                 {QStringLiteral("amount"), QStringLiteral("Amount"), 110},
                                 {QStringLiteral("tax"), QStringLiteral("Tax %"), 80},
                                 {QStringLiteral("refunded"), QStringLiteral("Refunded"), 100}});
    // A click marks a line or takes its mark off; the marked lines are the ones given back.
    linesTable->setSelectionMode(QAbstractItemView::MultiSelection);

    look::label(m_window, "lbl_reason", QStringLiteral("Reason"), look::kRecordLabel, {710, 105});
    look::choice(m_window, "cmb_reason", QStringLiteral("Reason"),
                 {QStringLiteral("Returned"), QStringLiteral("Damaged"), QStringLiteral("Wrong item"),
                  QStringLiteral("Other")},
                 var_reason, look::kRecordChoice, {850, 105, 150});
    look::label(m_window, "lbl_method", QStringLiteral("Refund Method"), look::kRecordLabel, {710, 145});
    look::choice(m_window, "cmb_method", QStringLiteral("Refund Method"), kMethods, var_method,
                 look::kRecordChoice, {850, 145, 150});
    QPushButton* refundButton = look::button(m_window, "btn_refund", QStringLiteral("Refund"),
                                             look::kDeleteButton, {850, 200, 150, 35});

    connect(receipt, &QLineEdit::returnPressed, this, &refundClass::find);
    connect(findButton, &QPushButton::clicked, this, &refundClass::find);
    connect(refundButton, &QPushButton::clicked, this, &refundClass::refund_);
}

void refundClass::showBill(const std::optional<refund::Bill>& bill) {
    m_bill = bill;
    if (!bill) {
        lbl_bill->clear();
        linesTable->clearRows();
        return;
    }
    lbl_bill->setText(qtext("Sold " + bill->soldAt + " at " + bill->till + ", " + bill->method));
    table::TextTable rows(5);
    for (const refund::BillLine& line : bill->lines)
        rows.addRow({line.item, line.qty, line.amount, line.rate, line.refunded ? "Yes" : ""});
    linesTable->setRows(std::move(rows));
    var_method.set(kMethods.contains(qtext(bill->method)) ? qtext(bill->method) : kMethods.front());
}

void refundClass::find() {
    ui::guardAndReport(m_window, m_context.dialogs, "Refund", [&] {
        showBill(std::nullopt);
        try {
            refund::Bill bill = m_desk.find(var_receipt.str());
            const bool anyLeft = bill.anyLeft();
            showBill(std::move(bill));
            if (!anyLeft)
                m_context.dialogs.error(m_window, qtext(refund::message(refund::Problem::NothingLeft)));
        } catch (const refund::Refused& refused) {
            m_context.dialogs.error(m_window, qtext(refused.what()));
        }
    });
}

void refundClass::reload() {
    if (!m_bill) return;
    const std::string receipt = m_bill->number.text();
    ui::guardAndReport(m_window, m_context.dialogs, "Refund", [&] { showBill(m_desk.find(receipt)); });
}

void refundClass::refund_() {
    const auto refuse = [&](refund::Problem problem) {
        m_context.dialogs.error(m_window, qtext(refund::message(problem)));
    };
    // The bill shown is the one refunded; a number typed since and not yet found is found first, and its
    // lines marked then.
    const auto typed = journal::parseReceiptNumber(var_receipt.str());
    if (!m_bill || !typed || !(*typed == m_bill->number)) {
        find();
        return;
    }
    if (!m_bill->anyLeft()) return refuse(refund::Problem::NothingLeft);
    refund::Request request;
    for (const int row : linesTable->selectedRows())
        request.lineIds.push_back(m_bill->lines.at(static_cast<std::size_t>(row)).id);
    if (request.lineIds.empty()) return refuse(refund::Problem::NothingMarked);
    request.reason = var_reason.str();
    request.method = var_method.str();

    std::optional<refund::Stored> stored;
    ui::guardAndReport(m_window, m_context.dialogs, "Refund", [&] {
        const std::optional<std::string> approver = refund::approve(m_window, m_context);
        if (!approver) return;
        request.approver = *approver;
        try {
            stored = m_desk.refund(m_bill->number, request, m_context.clock.now());
        } catch (const refund::Refused& refused) {
            m_context.dialogs.error(m_window, qtext(refused.what()));
            if (refused.problem() == refund::Problem::AlreadyRefunded) reload();
        }
    });
    if (!stored) return;
    const std::vector<print::Line> lines = refund::receiptLines(*stored, request.reason);
    print::printLines(m_window, m_context, refund::receiptText(lines), lines);
    if (stored->method == "Cash") print::openDrawer(m_window, m_context);
    m_context.dialogs.info(m_window, QStringLiteral("Success"), QStringLiteral("Refund saved"));
    reload();
}
