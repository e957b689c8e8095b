#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

// What pos_setup and pos_print say to a person, in the program's language (POS_LANGUAGE). A message is
// written in English with %1, %2, ... where a name or a figure stands, marked with QT_TRANSLATE_NOOP
// in its tool's context ("pos_setup", "pos_print"); with no language set it reads exactly as written.
namespace tools {

// The translation of `source` in `context` with the values put in, in order, each as it stands (a value
// holding "%2" is never filled in again).
inline std::string message(const char* context, const char* source,
                           std::initializer_list<std::string> values = {}) {
    const QString text = QCoreApplication::translate(context, source);
    const std::vector<std::string> given(values);
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto number = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && number >= 1 && static_cast<std::size_t>(number) <= given.size()) {
            filled += QString::fromStdString(given[static_cast<std::size_t>(number) - 1]);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled.toStdString();
}

// A message of pos_setup.
inline std::string setupMessage(const char* source, std::initializer_list<std::string> values = {}) {
    return message("pos_setup", source, values);
}

}  // namespace tools
