#pragma once

#include <libpq-fe.h>

namespace bench {

// `result` when its status is `status`; otherwise it is cleared and its message thrown.
PGresult* expect(PGresult* result, ExecStatusType status);

}  // namespace bench
