#include "refund/approval.h"

#include "db/password.h"
#include "db/sql.h"
#include "ui/text.h"
#include "ui/waiting.h"

namespace refund {
namespace {

const db::Sql kFindUser =
    "select utype,pass,status from " + db::table("user") + " where uid = ? order by " + db::insertionOrder();

}  // namespace

bool isApprover(db::Connection& connection, const std::string& uid, const std::string& password) {
    if (uid.empty() || password.empty()) return false;
    for (const db::Row& row : connection.fetchAll(kFindUser, {uid})) {
        if (row[2].display() == "Inactive" || !db::checkPassword(password, row[1].display())) continue;
        // The first row the password opens is the user, as at the login.
        return row[0].display() == "Admin";
    }
    return false;
}

std::optional<std::string> approve(QWidget* owner, const ui::Context& context) {
    if (context.administrator) return context.user;
    const std::optional<ui::Credentials> typed = context.dialogs.approval(owner);
    if (!typed) return std::nullopt;
    const std::string uid = typed->employeeId.toStdString();
    db::Connection connection(context.database, ui::keepPainting());
    if (!isApprover(connection, uid, typed->password.toStdString())) {
        context.dialogs.error(owner, QStringLiteral("Invalid USERNAME / PASSWORD"));
        return std::nullopt;
    }
    return uid;
}

}  // namespace refund
