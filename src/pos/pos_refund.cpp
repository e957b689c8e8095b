// Refunds from the cashier screen, and the approval that No Sale asks of an employee.

#include "pos/pos.h"
#include "refund/approval.h"
#include "refund/desk.h"
#include "refund/refund.h"
#include "ui/guard.h"
#include "ui/text.h"
#include "ui/waiting.h"

void posClass::openRefund() {
    bool keeps = false;
    if (!ui::guard(window, m_context.dialogs, [&] {
            keeps = refund::Desk(m_context.database, m_context.till, m_context.user, ui::keepPainting())
                        .keepsRefunds();
        }))
        return;
    if (!keeps) {
        m_context.dialogs.error(window, refundProblemText(refund::Problem::NoRefundTables));
        return;
    }
    auto* refundWindow = new QWidget(window, Qt::Window);
    refundWindow->setAttribute(Qt::WA_DeleteOnClose);
    refundWindow->setObjectName(QStringLiteral("refund_window"));
    new refundClass(refundWindow, m_context);
    refundWindow->show();
}

bool posClass::approved() {
    std::optional<std::string> approver;
    ui::guardAndReport(window, m_context.dialogs, "Approval",
                       [&] { approver = refund::approve(window, m_context); });
    return approver.has_value();
}
