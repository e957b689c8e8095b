#include "refund/refund.h"

#include <QAbstractItemView>
#include <QCoreApplication>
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

// The methods as the cashier screen's box shows them (context "Payment"), in the language of the moment
// the window is built; the refund stores the stored one.
QList<ui::Choice> methods() {
    return ui::choices("Payment",
                       {QT_TRANSLATE_NOOP("Payment", "Cash"), QT_TRANSLATE_NOOP("Payment", "Visa Card"),
                        QT_TRANSLATE_NOOP("Payment", "Master Card")});
}

bool isMethod(const QString& stored) {
    for (const QString& method :
         {QStringLiteral("Cash"), QStringLiteral("Visa Card"), QStringLiteral("Master Card")})
        if (method == stored) return true;
    return false;
}

// The boxes' texts of refund::message, marked for translation here: the desk itself knows no language.
[[maybe_unused]] constexpr const char* kProblemTexts[] = {
    QT_TRANSLATE_NOOP("refundClass", "No such receipt"),
    QT_TRANSLATE_NOOP("refundClass", "Nothing left to refund"),
    QT_TRANSLATE_NOOP("refundClass", "Please select an item to refund"),
    QT_TRANSLATE_NOOP("refundClass", "A refund cannot be refunded"),
    QT_TRANSLATE_NOOP("refundClass", "This bill was saved before payments were kept"),
    QT_TRANSLATE_NOOP("refundClass", "This item was already refunded"),
    QT_TRANSLATE_NOOP("refundClass", "This database keeps no refunds yet: run pos_setup --upgrade"),
};

}  // namespace

QString refundProblemText(refund::Problem problem) {
    return QCoreApplication::translate("refundClass", refund::message(problem).c_str());
}

refundClass::refundClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      m_window(window),
      m_context(context),
      m_desk(context.database, context.till, context.user, ui::keepPainting()),
      var_receipt("var_receipt", this),
      var_reason("var_reason", this, QStringLiteral("Returned")),
      var_method("var_method", this, QStringLiteral("Cash")) {
    look::recordWindow(window, tr("Kestrova Refund"));
    build();
}

void refundClass::build() {
    look::label(m_window, "title", tr("Refund"), look::kLargeTitleBar, {50, 10, 940, 40});

    look::label(m_window, "lbl_receipt", tr("Receipt No."), look::kRecordLabel, {50, 65});
    QLineEdit* receipt = look::entry(m_window, "txt_receipt", tr("Receipt No."), var_receipt,
                                     look::kRecordEntry, {200, 65, 260});
    QPushButton* findButton =
        look::button(m_window, "btn_find", tr("Find"), look::kSearchButton, {480, 65, 100, 30});
    lbl_bill = look::label(m_window, "lbl_bill", QString(), look::kRecordLabel, {600, 65, 400, 30});

    linesTable = ui::framedGrid(m_window, "lines_frame", {50, 105, 640, 330}, "linesTable",
                                {{QStringLiteral("item"), tr("Item"), 240},
                                 {QStringLiteral("qty"), tr("Qty"), 60},
                                 {QStringLiteral("amount"), tr("Amount"), 110},
                                 {QStringLiteral("tax"), tr("Tax %"), 80},
                                 {QStringLiteral("refunded"), tr("Refunded"), 100}});
    // A click marks a line or takes its mark off; the marked lines are the ones given back.
    linesTable->setSelectionMode(QAbstractItemView::MultiSelection);

    look::label(m_window, "lbl_reason", tr("Reason"), look::kRecordLabel, {710, 105});
    // Each reason shown in the program's language, stored as refund::kReasons holds it.
    look::choice(
        m_window, "cmb_reason", tr("Reason"),
        ui::choices("Reason",
                    {QT_TRANSLATE_NOOP("Reason", "Returned"), QT_TRANSLATE_NOOP("Reason", "Damaged"),
                     QT_TRANSLATE_NOOP("Reason", "Wrong item"), QT_TRANSLATE_NOOP("Reason", "Other")}),
        var_reason, look::kRecordChoice, {850, 105, 150});
    look::label(m_window, "lbl_method", tr("Refund Method"), look::kRecordLabel, {710, 145});
    look::choice(m_window, "cmb_method", tr("Refund Method"), methods(), var_method, look::kRecordChoice,
                 {850, 145, 150});
    QPushButton* refundButton =
        look::button(m_window, "btn_refund", tr("Refund"), look::kDeleteButton, {850, 200, 150, 35});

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
    const QString method = qtext(bill->method);
    lbl_bill->setText(
        tr("Sold %1 at %2, %3")
            .arg(qtext(bill->soldAt), qtext(bill->till),
                 isMethod(method) ? QCoreApplication::translate("Payment", bill->method.c_str()) : method));
    const std::string yes = tr("Yes").toStdString();
    table::TextTable rows(5);
    for (const refund::BillLine& line : bill->lines)
        rows.addRow({line.item, line.qty, line.amount, line.rate, line.refunded ? yes : std::string()});
    linesTable->setRows(std::move(rows));
    var_method.set(isMethod(method) ? method : QStringLiteral("Cash"));
}

void refundClass::find() {
    ui::guardAndReport(m_window, m_context.dialogs, "Refund", [&] {
        showBill(std::nullopt);
        try {
            refund::Bill bill = m_desk.find(var_receipt.str());
            const bool anyLeft = bill.anyLeft();
            showBill(std::move(bill));
            if (!anyLeft) m_context.dialogs.error(m_window, refundProblemText(refund::Problem::NothingLeft));
        } catch (const refund::Refused& refused) {
            m_context.dialogs.error(m_window, refundProblemText(refused.problem()));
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
        m_context.dialogs.error(m_window, refundProblemText(problem));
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
            m_context.dialogs.error(m_window, refundProblemText(refused.problem()));
            if (refused.problem() == refund::Problem::AlreadyRefunded) reload();
        }
    });
    if (!stored) return;
    const std::vector<print::Line> lines = refund::receiptLines(*stored, request.reason);
    print::printLines(m_window, m_context, refund::receiptText(lines), lines);
    if (stored->method == "Cash") print::openDrawer(m_window, m_context);
    m_context.dialogs.info(m_window, tr("Success"), tr("Refund saved"));
    reload();
}
