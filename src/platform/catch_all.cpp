#include "platform/catch_all.h"

#include <iostream>

namespace platform {

void reportUnguarded(std::string_view action, const std::exception& failure) {
    std::cerr << action << " failed: " << failure.what() << std::endl;
}

}  // namespace platform
