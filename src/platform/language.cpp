#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

#include "pos_config.h"

namespace platform {

namespace {

struct Entry {
    Language language;
    const char* code;
};
constexpr std::array kCodes{Entry{Language::English, "en"}, Entry{Language::German, "de"},
                            Entry{Language::French, "fr"},  Entry{Language::Spanish, "es"},
                            Entry{Language::Arabic, "ar"},  Entry{Language::Hebrew, "he"}};

// The folders that may hold kestrova_XX.qm: the one installed beside the program, then the build's.
QStringList translationFolders() {
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                            QString::fromUtf8(config::translationsFromProgram)),
            QString::fromUtf8(config::translationsInBuild)};
}

}  // namespace

const char* code(Language language) {
    for (const Entry& entry : kCodes)
        if (entry.language == language) return entry.code;
    return "en";
}

std::optional<Language> languageOf(std::string_view code) {
    for (const Entry& entry : kCodes)
        if (code == entry.code) return entry.language;
    return std::nullopt;
}

bool rightToLeft(Language language) { return language == Language::Arabic || language == Language::Hebrew; }

Language languageFromEnvironment(std::ostream& warnings) {
    const char* value = std::getenv("POS_LANGUAGE");
    if (!value || !*value) return Language::English;
    if (const auto language = languageOf(value)) return *language;
    static std::once_flag once;
    std::call_once(once, [&] {
        warnings << "POS_LANGUAGE \"" << value << "\" is not a language of this program: English is used"
                 << std::endl;
    });
    return Language::English;
}

struct Translations::Files {
    QTranslator program;
    QTranslator toolkit;
    bool programLoaded = false;
    bool toolkitLoaded = false;
};

Translations::Translations(Language language) : m_language(language), m_files(std::make_unique<Files>()) {
    if (language == Language::English) return;
    const QString name = QString::fromLatin1(code(language));
    for (const QString& folder : translationFolders()) {
        if (m_files->program.load(QStringLiteral("kestrova_") + name, folder)) {
            m_files->programLoaded = QCoreApplication::installTranslator(&m_files->program);
            break;
        }
    }
    if (!m_files->programLoaded)
        std::cerr << "The translation kestrova_" << code(language)
                  << ".qm was not found; texts stay in English" << std::endl;
    // The toolkit's own texts; without them its standard buttons stay English, which is no fault.
    if (m_files->toolkit.load(QStringLiteral("qtbase_") + name,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_files->toolkitLoaded = QCoreApplication::installTranslator(&m_files->toolkit);
}

Translations::~Translations() {
    if (m_files->programLoaded) QCoreApplication::removeTranslator(&m_files->program);
    if (m_files->toolkitLoaded) QCoreApplication::removeTranslator(&m_files->toolkit);
}

bool Translations::loaded() const { return m_language == Language::English || m_files->programLoaded; }

}  // namespace platform
