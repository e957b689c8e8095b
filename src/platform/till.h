#pragma once

#include <string>

namespace platform {

// The name this till's payments are kept under: the POS_TILL setting when it is set and not empty,
// otherwise the machine's host name.
std::string tillName();

}  // namespace platform
