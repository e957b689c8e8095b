#include "refund/approval.h"

#include <QCoreApplication>

#include "accounts/accounts.h"
#include "ui/text.h"
#include "ui/waiting.h"

namespace refund {
namespace {

// Whether `uid` with `password` is an active administrator: the first active user of that ID whose
// password it is, of the type "Admin".
bool isApprover(const db::Settings& database, const std::string& uid, const std::string& password,
                db::WaitHook wait) {
    const login::Attempt attempt = login::Accounts(database, std::move(wait)).check(uid, password);
    return attempt.result == login::Attempt::Result::In && attempt.utype == "Admin";
}

}  // namespace

std::optional<std::string> approve(QWidget* owner, const ui::Context& context) {
    if (context.administrator) return context.user;
    const std::optional<ui::Credentials> typed = context.dialogs.approval(owner);
    if (!typed) return std::nullopt;
    const std::string uid = typed->employeeId.toStdString();
    if (!isApprover(context.database, uid, typed->password.toStdString(), ui::keepPainting())) {
        context.dialogs.error(owner,
                              QCoreApplication::translate("Login_System", "Invalid USERNAME / PASSWORD"));
        return std::nullopt;
    }
    return uid;
}

}  // namespace refund
