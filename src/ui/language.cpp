#include "ui/language.h"

#include <QApplication>

#include "ui/mirror.h"

namespace ui {

ProgramLanguage::ProgramLanguage(platform::Language language)
    : m_translations(language), m_before(QGuiApplication::layoutDirection()) {
    if (!platform::rightToLeft(language)) return;
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    m_mirror = std::make_unique<look::Mirror>();
}

ProgramLanguage::~ProgramLanguage() {
    m_mirror.reset();
    QGuiApplication::setLayoutDirection(m_before);
}

}  // namespace ui
