#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where receipts go: the POS_PRINTER setting, read once when the program starts.
//
//   (unset) or cups          the default destination of CUPS, sent a PDF page the receipt's size
//   cups:QUEUE               that CUPS queue
//   escpos://HOST[:PORT]     an ESC/POS printer on the network (raw port 9100 by default)
//   escpos:PATH              an ESC/POS printer behind a device file (/dev/usb/lp0, a serial port)
//
// followed by options after "?", joined by "&": width=80 or width=58 (mm of paper), drawer=2 or
// drawer=5 (the cash drawer's pin; no drawer without it), cut=no (no cut after the receipt).
namespace print {

enum class Transport { Cups, Network, Device };

struct Destination {
    Transport transport = Transport::Cups;
    std::string queue;  // Cups: empty for the default destination
    std::string host;   // Network
    int port = 9100;    // Network
    std::string path;   // Device
    int widthMm = 80;
    int drawerPin = 0;  // 2 or 5; 0 when no drawer is set
    bool cut = true;

    // Dots a line at 203 dpi: 576 on 80 mm paper, 384 on 58 mm.
    int dots() const { return widthMm == 58 ? 384 : 576; }
    // "CUPS queue kestrova-pdf", "printer 10.0.0.5:9100", "printer /dev/usb/lp0": where a job went.
    std::string describe() const;
};

// The setting as read: a destination, or what is wrong with the text.
class Setting {
  public:
    // The default: CUPS' default destination at 80 mm.
    Setting() : m_destination(Destination{}) {}
    static Setting parse(std::string_view text);
    // POS_PRINTER; unset or empty is the default.
    static Setting fromEnvironment();

    bool readable() const { return m_destination.has_value(); }
    // The destination; throws std::runtime_error naming POS_PRINTER and its fault when the text
    // could not be read.
    const Destination& destination() const;

  private:
    std::optional<Destination> m_destination;
    std::string m_problem;
};

}  // namespace print
