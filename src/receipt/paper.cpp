#include "receipt/paper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>

namespace print {

namespace {

constexpr const char* kContext = "Printout";

// A method of payment's line in a report, "Cash: 3 12.00": the method shows as the cashier screen's
// choice shows it (context "Payment"); a method stored by an older program prints as stored.
constexpr const char* kMethodLine = QT_TRANSLATE_NOOP("Printout", "%1: %2 %3");
constexpr std::array kMethods{"Cash", "Visa Card", "Master Card"};

// Every line the receipts and the X and Z reports print of their own, and the test page's.
constexpr std::array kWords{
    // The receipts.
    QT_TRANSLATE_NOOP("Printout", "Qty Item Amount"),
    QT_TRANSLATE_NOOP("Printout", "Sub-Total: %1"),
    QT_TRANSLATE_NOOP("Printout", "Tax: %1"),
    QT_TRANSLATE_NOOP("Printout", "Total: %1"),
    QT_TRANSLATE_NOOP("Printout", "Receipt %1"),
    QT_TRANSLATE_NOOP("Printout", "Copy"),
    QT_TRANSLATE_NOOP("Printout", "Tax %1%: %2 %3"),
    // A refund's receipt.
    QT_TRANSLATE_NOOP("Printout", "Refund of Receipt %1"),
    QT_TRANSLATE_NOOP("Printout", "Refund Method: %1"),
    QT_TRANSLATE_NOOP("Printout", "Reason: %1"),
    // The X and Z reports.
    QT_TRANSLATE_NOOP("Printout", "X report"),
    QT_TRANSLATE_NOOP("Printout", "Z report %1"),
    QT_TRANSLATE_NOOP("Printout", "Z report %1 Copy"),
    QT_TRANSLATE_NOOP("Printout", "Till: %1"),
    QT_TRANSLATE_NOOP("Printout", "Closed: %1"),
    QT_TRANSLATE_NOOP("Printout", "User: %1"),
    QT_TRANSLATE_NOOP("Printout", "No payments"),
    QT_TRANSLATE_NOOP("Printout", "From: %1"),
    QT_TRANSLATE_NOOP("Printout", "To: %1"),
    QT_TRANSLATE_NOOP("Printout", "Bills: %1"),
    QT_TRANSLATE_NOOP("Printout", "1 payment could not be read"),
    QT_TRANSLATE_NOOP("Printout", "%1 payments could not be read"),
    QT_TRANSLATE_NOOP("Printout", "No Sale: %1"),
    QT_TRANSLATE_NOOP("Printout", "Opening Float: %1"),
    QT_TRANSLATE_NOOP("Printout", "Expected Cash: %1"),
    QT_TRANSLATE_NOOP("Printout", "Counted Cash: %1"),
    QT_TRANSLATE_NOOP("Printout", "Difference: %1"),
    QT_TRANSLATE_NOOP("Printout", "Journal: %1 to %2"),
    QT_TRANSLATE_NOOP("Printout", "Grand Total Sales: %1"),
    QT_TRANSLATE_NOOP("Printout", "Grand Total Refunds: %1"),
    // The printer's test page (pos_print --test).
    QT_TRANSLATE_NOOP("Printout", "Test receipt for %1"),
    QT_TRANSLATE_NOOP("Printout", "Paper %1 mm, PDF page"),
    QT_TRANSLATE_NOOP("Printout", "Paper %1 mm, %2 dots a line"),
};

// One known line as a whole-line pattern: its literal parts as they stand, each %N any text.
struct Pattern {
    const char* words;
    QRegularExpression match;
    qsizetype literal = 0;  // characters that are not a placeholder: the more, the more particular
};

Pattern compile(const char* words) {
    const QString source = QString::fromUtf8(words);
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QString expression = QStringLiteral("\\A");
    qsizetype literal = 0;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        expression += QRegularExpression::escape(source.mid(from, found.capturedStart() - from));
        literal += found.capturedStart() - from;
        expression += QStringLiteral("(.*)");
        from = found.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(from)) + QStringLiteral("\\z");
    literal += source.size() - from;
    return {words, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), literal};
}

// The patterns, the most particular first, so "Z report 3 Copy" is not read as "Z report %1".
const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> made;
        for (const char* words : kWords) made.push_back(compile(words));
        std::stable_sort(made.begin(), made.end(),
                         [](const Pattern& a, const Pattern& b) { return a.literal > b.literal; });
        made.push_back(compile(kMethodLine));
        return made;
    }();
    return all;
}

// The translation of `words` with each %N put in from `values` in one pass, so a value holding "%2" is
// never filled in again.
QString filled(const char* words, const QStringList& values) {
    const QString text = QCoreApplication::translate(kContext, words);
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int number = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && number >= 1 && number <= values.size()) {
            line += values[number - 1];
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

// Lines whose one value is a stored choice: it prints as its box shows it, in that context (a value no
// box offers prints as stored).
constexpr std::array<std::array<const char*, 2>, 2> kChoiceLines{{
    {"Refund Method: %1", "Payment"},
    {"Reason: %1", "Reason"},
}};

bool isMethod(const QString& value) {
    return std::any_of(kMethods.begin(), kMethods.end(),
                       [&](const char* method) { return value == QLatin1String(method); });
}

}  // namespace

QString onPaper(const std::string& text) {
    const QString line = QString::fromStdString(text);
    // The patterns are shared by the GUI thread (reports) and the printing thread (receipts).
    static std::mutex matching;
    const std::lock_guard lock(matching);
    for (const Pattern& pattern : patterns()) {
        const QRegularExpressionMatch match = pattern.match.match(line);
        if (!match.hasMatch()) continue;
        QStringList values = match.capturedTexts().mid(1);
        if (pattern.words == kMethodLine) {
            if (!isMethod(values[0])) continue;
            values[0] = QCoreApplication::translate("Payment", values[0].toUtf8().constData());
        }
        for (const auto& [words, context] : kChoiceLines)
            if (std::string_view(pattern.words) == words)
                values[0] = QCoreApplication::translate(context, values[0].toUtf8().constData());
        return filled(pattern.words, values);
    }
    return line;
}

std::vector<Line> onPaper(std::vector<Line> lines) {
    for (Line& line : lines)
        if (!line.item && !line.barcode) line.text = onPaper(line.text).toStdString();
    return lines;
}

bool rightToLeftPaper() { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }

std::vector<std::string> paperWords() {
    std::vector<std::string> words(kWords.begin(), kWords.end());
    words.emplace_back(kMethodLine);
    return words;
}

}  // namespace print
