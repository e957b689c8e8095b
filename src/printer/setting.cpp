#include "printer/setting.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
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

// The authority after "escpos://": the host (an IPv6 address in brackets) and an optional port. QUrl
// splits it; the text itself says what is wrong when QUrl cannot.
void readHost(const QUrl& url, std::string_view address, Destination& destination) {
    std::string_view port;
    if (address.starts_with('[')) {  // [IPv6 address]:port
        const auto close = address.find(']');
        if (close == std::string_view::npos) throw Unreadable{"the address has no closing \"]\""};
        const std::string_view rest = address.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            throw Unreadable{"\"" + std::string(rest) + "\" follows the address"};
        if (rest == ":") throw Unreadable{"the port is empty"};
        if (!rest.empty()) port = rest.substr(1);
    } else if (const auto colon = address.rfind(':'); colon != std::string_view::npos) {
        port = address.substr(colon + 1);
        if (port.empty()) throw Unreadable{"the port is empty"};
    }
    if (!port.empty()) destination.port = number(port, 1, 65535, "the port");
    if (!url.isValid()) throw Unreadable{url.errorString().toStdString()};
    destination.host = url.host(QUrl::FullyDecoded).toStdString();
    if (destination.host.empty()) throw Unreadable{"it names no host"};
}

// One option of the query; `seen` keeps the names given so far, as each may be given once.
void readOption(const QString& name, const QString& value, QStringList& seen, Destination& destination) {
    const std::string option = (name + QLatin1Char('=') + value).toStdString();
    if (seen.contains(name)) throw Unreadable{"the option \"" + name.toStdString() + "\" is given twice"};
    seen << name;
    if (name == u"width" && (value == u"80" || value == u"58"))
        destination.widthMm = value == u"80" ? 80 : 58;
    else if (name == u"drawer" && (value == u"2" || value == u"5"))
        destination.drawerPin = value == u"2" ? 2 : 5;
    else if (name == u"cut" && (value == u"no" || value == u"yes"))
        destination.cut = value == u"yes";
    else if (name == u"width" || name == u"drawer" || name == u"cut")
        throw Unreadable{"\"" + option + "\" is not one of " +
                         (name == u"width"    ? "width=80, width=58"
                          : name == u"drawer" ? "drawer=2, drawer=5"
                                              : "cut=no, cut=yes")};
    else
        throw Unreadable{"the option \"" + option + "\" is not width, drawer or cut"};
}

Destination read(std::string_view text) {
    Destination destination;
    const QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::TolerantMode);
    const std::string_view where = text.substr(0, text.find('?'));
    if (url.hasQuery()) {
        QStringList seen;
        for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            readOption(name, value, seen, destination);
    }
    if (where == "cups") return destination;
    if (where.starts_with("cups:") && url.scheme() == u"cups") {
        destination.queue = url.path(QUrl::FullyDecoded).toStdString();
        if (destination.queue.empty()) throw Unreadable{"it names no CUPS queue after \"cups:\""};
        return destination;
    }
    if (where.starts_with("escpos://")) {
        destination.transport = Transport::Network;
        readHost(url, where.substr(9), destination);
        return destination;
    }
    if (where.starts_with("escpos:")) {
        destination.transport = Transport::Device;
        destination.path = url.path(QUrl::FullyDecoded).toStdString();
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
