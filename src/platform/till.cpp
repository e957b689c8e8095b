#include "platform/till.h"

#include <unistd.h>

#include <array>
#include <cstdlib>

namespace platform {

std::string tillName() {
    if (const char* setting = std::getenv("POS_TILL"); setting && *setting) return setting;
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) != 0) return "till";
    return host.data();
}

}  // namespace platform
