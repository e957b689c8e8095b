#include "printer/escpos.h"

#include <algorithm>
#include <stdexcept>

namespace print::escpos {

namespace {

void put16(std::string& out, int value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

}  // namespace

std::string initialize() { return "\x1b@"; }

std::string raster(const Bitmap& bitmap) {
    const int rowBytes = bitmap.rowBytes();
    if (bitmap.bits.size() != static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(bitmap.height))
        throw std::invalid_argument("a bitmap whose bits do not match its size");
    std::string out;
    out.reserve(bitmap.bits.size() + static_cast<std::size_t>(bitmap.height / kBandRows + 1) * 8);
    for (int top = 0; top < bitmap.height; top += kBandRows) {
        const int rows = std::min(kBandRows, bitmap.height - top);
        out += "\x1dv0";
        out += '\0';  // normal density
        put16(out, rowBytes);
        put16(out, rows);
        const auto* first = bitmap.bits.data() + static_cast<std::ptrdiff_t>(top) * rowBytes;
        out.append(reinterpret_cast<const char*>(first), static_cast<std::size_t>(rows) * rowBytes);
    }
    return out;
}

std::string finish(bool cut) {
    std::string out = {'\x1b', 'd', '\x04'};        // ESC d 4: feed four lines
    if (cut) out += {'\x1d', 'V', '\x42', '\x00'};  // GS V 66 0: to the cutter, partial cut
    return out;
}

std::string drawerPulse(int pin) {
    if (pin != 2 && pin != 5) throw std::invalid_argument("a drawer pin other than 2 or 5");
    return {'\x1b', 'p', pin == 2 ? '\x00' : '\x01', static_cast<char>(25), static_cast<char>(250)};
}

std::string statusQueries() { return {'\x10', '\x04', '\x02', '\x10', '\x04', '\x04'}; }

std::string receipt(const Bitmap& bitmap, bool cut) { return initialize() + raster(bitmap) + finish(cut); }

}  // namespace print::escpos
