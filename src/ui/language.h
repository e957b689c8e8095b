#pragma once

#include <Qt>
#include <memory>

#include "platform/language.h"

namespace ui {

namespace look {
class Mirror;
}

// While it lives, the application speaks `language`: the program's and the toolkit's translations,
// and for a language read from right to left, the right-to-left layout direction with every window
// mirrored (see look::Mirror). English changes nothing. Made once by `main` for the whole run, and by
// a test for the windows it builds inside its lifetime; made after the QApplication.
class ProgramLanguage {
  public:
    explicit ProgramLanguage(platform::Language language);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    platform::Language language() const { return m_translations.language(); }
    bool loaded() const { return m_translations.loaded(); }

  private:
    // Read before the translations come: the toolkit's own Arabic and Hebrew translations turn the
    // direction to right to left as they are installed.
    Qt::LayoutDirection m_before;
    platform::Translations m_translations;
    std::unique_ptr<look::Mirror> m_mirror;
};

}  // namespace ui
