#include "print/setting.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace print {

namespace {

struct Unreadable {
    std::string problem;
};

int number(std::string_view text, int low, int high, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw Unreadable{what + " \"" + std::string(text) + "\" is not a number from " + std::to_string(low) +
                         " to " + std::to_string(high)};
    return value;
}

void readHost(std::string_view address, Destination& destination) {
    std::string_view port;
    if (address.starts_with('[')) {  // [IPv6 address]:port
        const auto close = address.find(']');
        if (close == std::string_view::npos) throw Unreadable{"the address has no closing \"]\""};
        destination.host = address.substr(1, close - 1);
        const std::string_view rest = address.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            throw Unreadable{"\"" + std::string(rest) + "\" follows the address"};
        if (!rest.empty()) port = rest.substr(1);
        if (rest == ":") throw Unreadable{"the port is empty"};
    } else {
        const auto colon = address.find(':');
        destination.host = address.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = address.substr(colon + 1);
            if (port.empty()) throw Unreadable{"the port is empty"};
        }
    }
    if (destination.host.empty()) throw Unreadable{"it names no host"};
    if (!port.empty()) destination.port = number(port, 1, 65535, "the port");
}

void readOption(std::string_view option, Destination& destination) {
    const auto equals = option.find('=');
    const std::string_view name = option.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : option.substr(equals + 1);
    if (name == "width" && (value == "80" || value == "58"))
        destination.widthMm = value == "80" ? 80 : 58;
    else if (name == "drawer" && (value == "2" || value == "5"))
        destination.drawerPin = value == "2" ? 2 : 5;
    else if (name == "cut" && (value == "no" || value == "yes"))
        destination.cut = value == "yes";
    else if (name == "width" || name == "drawer" || name == "cut")
        throw Unreadable{"\"" + std::string(option) + "\" is not one of " +
                         (name == "width"    ? "width=80, width=58"
                          : name == "drawer" ? "drawer=2, drawer=5"
                                             : "cut=no, cut=yes")};
    else
        throw Unreadable{"the option \"" + std::string(option) + "\" is not width, drawer or cut"};
}

Destination read(std::string_view text) {
    Destination destination;
    std::string_view where = text;
    if (const auto question = text.find('?'); question != std::string_view::npos) {
        where = text.substr(0, question);
        std::string_view options = text.substr(question + 1);
        while (true) {
            const auto amp = options.find('&');
            readOption(options.substr(0, amp), destination);
            if (amp == std::string_view::npos) break;
            options = options.substr(amp + 1);
        }
    }
    if (where == "cups") return destination;
    if (where.starts_with("cups:")) {
        destination.queue = where.substr(5);
        if (destination.queue.empty()) throw Unreadable{"it names no CUPS queue after \"cups:\""};
        return destination;
    }
    if (where.starts_with("escpos://")) {
        destination.transport = Transport::Network;
        readHost(where.substr(9), destination);
        return destination;
    }
    if (where.starts_with("escpos:")) {
        destination.transport = Transport::Device;
        destination.path = where.substr(7);
        if (destination.path.empty()) throw Unreadable{"it names no device file after \"escpos:\""};
        return destination;
    }
    throw Unreadable{"it does not start with cups, cups:, escpos:// or escpos:"};
}

}  // namespace

std::string Destination::describe() const {
    switch (transport) {
        case Transport::Cups:
            return queue.empty() ? "the default CUPS destination" : "CUPS queue " + queue;
        case Transport::Network:
            return "printer " + (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" +
                   std::to_string(port);
        case Transport::Device:
            return "printer " + path;
    }
    return {};
}

Setting Setting::parse(std::string_view text) {
    Setting setting;
    try {
        setting.m_destination = read(text);
    } catch (const Unreadable& unreadable) {
        setting.m_destination.reset();
        setting.m_problem = "POS_PRINTER \"" + std::string(text) + "\" cannot be read: " + unreadable.problem;
    }
    return setting;
}

Setting Setting::fromEnvironment() {
    const char* text = std::getenv("POS_PRINTER");
    return (text && *text) ? parse(text) : Setting();
}

const Destination& Setting::destination() const {
    if (!m_destination) throw std::runtime_error(m_problem);
    return *m_destination;
}

}  // namespace print
