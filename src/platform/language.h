#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

// The language the program speaks: the POS_LANGUAGE setting, read here for the program, pos_setup and
// pos_print alike. English, the language the texts are written in, needs no translation.
namespace platform {

enum class Language { English, German, French, Spanish, Arabic, Hebrew };

// Every language, English first.
inline constexpr Language kLanguages[] = {Language::English, Language::German, Language::French,
                                          Language::Spanish, Language::Arabic, Language::Hebrew};

// The setting's value of a language: "en", "de", "fr", "es", "ar", "he".
const char* code(Language language);
// The language of a setting's value; none for a value that is not one of the codes above.
std::optional<Language> languageOf(std::string_view code);
// Arabic and Hebrew are read from right to left.
bool rightToLeft(Language language);

// The language POS_LANGUAGE names; unset or empty is English. An unknown value is English too, and
// `warnings` is told so, once for the whole run however often this is asked.
Language languageFromEnvironment(std::ostream& warnings);

// While it lives, the running application (a QCoreApplication or any of its kinds, which must exist
// first) speaks the language: the program's own texts and the toolkit's (the standard buttons, the
// save dialog) are translated. English installs nothing. The program's translations are read from
// the folder installed with the program, or else from the build tree; a language whose file is found
// in neither stays untranslated and says so on standard error.
class Translations {
  public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    Language language() const { return m_language; }
    // Whether the program's own translation was found and installed (English: true).
    bool loaded() const;

  private:
    struct Files;
    Language m_language;
    std::unique_ptr<Files> m_files;
};

}  // namespace platform
