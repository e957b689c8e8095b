#pragma once

#include <QApplication>

#include "main/fonts_ahead.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "ui/context.h"
#include "ui/dialogs.h"
#include "ui/language.h"

// What the program makes before its login window, in its order: the fonts started ahead, the
// application, the language and the settings read from the environment, windows activated when
// shown, and the screens' context. The program's main and the start-up benchmark both start so.
class ProgramStart {
  public:
    ProgramStart(int& argc, char** argv);
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    QApplication& application() { return m_application; }
    const ui::Context& context() const { return m_context; }

  private:
    FontsAhead m_fonts;  // first: fontconfig starts while the rest is made
    QApplication m_application;
    FontsAhead::WithApplication m_fontList;
    ui::ProgramLanguage m_language;
    ui::QtDialogs m_dialogs;
    platform::SystemClock m_clock;
    platform::Printer m_printer;
    ui::Context m_context;
};
