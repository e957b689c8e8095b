#include "db/unguarded.h"

namespace db {

void reportUnguarded(std::string_view action, const std::exception& failure) {
    std::cerr << action << " failed: " << failure.what() << std::endl;
}

}  // namespace db
