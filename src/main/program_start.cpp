#include "main/program_start.h"

#include <iostream>

#include "ui/activation.h"

ProgramStart::ProgramStart(int& argc, char** argv)
    : m_application(argc, argv),
      m_fontList(m_fonts),
      // POS_LANGUAGE: the program's texts, the toolkit's, and for Arabic and Hebrew every window mirrored.
      m_language(platform::languageFromEnvironment(std::cerr)),
      m_context(ui::environmentContext(m_dialogs, m_clock, m_printer, m_language.language())) {
    // Names the installed desktop entry, whose icon the desktop shows for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrova_pos"));
    // Every window takes the keyboard when it opens, with or without a window manager.
    ui::activateWindowsWhenShown(m_application);
}
