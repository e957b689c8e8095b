#include "support/bare_pq.h"

#include <stdexcept>
#include <string>

namespace bench {

PGresult* expect(PGresult* result, ExecStatusType status) {
    if (PQresultStatus(result) != status) {
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        throw std::runtime_error(message);
    }
    return result;
}

}  // namespace bench
