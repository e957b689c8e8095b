#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "ui/context.h"

// An administrator's approval of what a cashier may not do alone (a refund, the drawer opened without a
// sale). One approval covers one action: it is asked again for the next.
namespace refund {

// The approver of one action on `owner`: the user logged in to the screen when that is an administrator,
// asked nothing; otherwise whoever the box "Approval" names, when an active administrator with that
// password, checked by the login's own check (main/accounts.h). Nothing when the box was cancelled, or
// when what was typed is not an administrator's (the box "Invalid USERNAME / PASSWORD" then). A failure
// of the database throws.
std::optional<std::string> approve(QWidget* owner, const ui::Context& context);

}  // namespace refund
