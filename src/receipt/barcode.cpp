#include "receipt/barcode.h"

#include <zint.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace print {

std::vector<bool> code128(std::string_view text) {
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) throw std::runtime_error("cannot make a barcode");
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = DATA_MODE;
    const int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (result >= ZINT_ERROR)
        throw std::runtime_error("cannot make a barcode of \"" + std::string(text) + "\": " + symbol->errtxt);
    std::vector<bool> modules(static_cast<std::size_t>(symbol->width));
    // A linear symbol's one row, eight modules a byte, the first in the lowest bit.
    for (int x = 0; x < symbol->width; ++x)
        modules[static_cast<std::size_t>(x)] = ((symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1) != 0;
    return modules;
}

}  // namespace print
