#include "ui/language.h"

#include <QApplication>

#include "ui/mirror.h"

namespace ui {

ProgramLanguage::ProgramLanguage(platform::Language language)
    : m_before(QGuiApplication::layoutDirection()), m_translations(language) {
    if (!platform::rightToLeft(language)) return;
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    m_mirror = std::make_unique<look::Mirror>();
}

ProgramLanguage::~ProgramLanguage() {
    m_mirror.reset();
    // Also after a language that left the direction alone: its translations may have changed it.
    QGuiApplication::setLayoutDirection(m_before);
}

}  // namespace ui
