#include "receipt/lines.h"

namespace print {

Line itemLine(std::string_view name, std::string_view amount) {
    return Line{true, std::string(1, '1'), std::string(name), std::string(amount), {}};
}

Line textLine(std::string_view text) { return Line{false, {}, {}, {}, std::string(text)}; }

Line barcodeLine(std::string_view text) {
    Line line = textLine(text);
    line.barcode = true;
    return line;
}

std::vector<Line> textLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(textLine(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string onScreen(const Line& line) {
    std::string shown;
    if (line.item) {
        shown.append(line.quantity).append(" x ").append(line.name).append(" ").append(line.amount);
    } else {
        shown.append(line.text);
    }
    shown += '\n';
    return shown;
}

}  // namespace print
