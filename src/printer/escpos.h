#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The ESC/POS commands a receipt printer is sent: the receipt as raster images, a feed and a cut,
// and the cash drawer's pulse. Text commands are not used: ESC/POS has no shaping and no right to
// left, so the receipt is drawn by the program and sent as dots.
namespace print::escpos {

// A 1-bit picture: rows of (width + 7) / 8 bytes, the leftmost dot in the high bit, 1 for black.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;

    int rowBytes() const { return (width + 7) / 8; }
};

// The rows of one GS v 0 image: a printer buffers a whole image before it prints it, so a receipt
// goes as bands small enough for a small buffer (at 80 mm, 72 bytes a row, 9 KiB a band).
inline constexpr int kBandRows = 128;

// ESC @: the printer back to its settings at power-on.
std::string initialize();
// The bitmap as GS v 0 images of at most kBandRows rows each, top to bottom.
std::string raster(const Bitmap& bitmap);
// A feed past the cutter, then a partial cut (GS V 66) unless `cut` is false.
std::string finish(bool cut);
// ESC p: the drawer's pulse on pin 2 (m = 0) or pin 5 (m = 1), 25 on, 250 off (units of 2 ms).
std::string drawerPulse(int pin);

// DLE EOT 2 and DLE EOT 4: the printer answers one byte each, why it is off line (its cover open,
// its paper out) and what the roll paper's sensors see. Printers that do not answer ignore them.
std::string statusQueries();

// One whole receipt: initialize, raster, finish.
std::string receipt(const Bitmap& bitmap, bool cut);

}  // namespace print::escpos
