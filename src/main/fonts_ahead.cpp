#include "main/fonts_ahead.h"

#include <pthread.h>

#include <QFontDatabase>
#include <QStringList>

#include "ui/font_match.h"

FontsAhead::FontsAhead()
    : m_thread([this] {
          pthread_setname_np(pthread_self(), "fonts ahead");
          ui::look::startFontconfig();
          std::unique_lock lock(m_mutex);
          m_changed.wait(lock, [this] { return m_applicationMade || m_ending; });
          if (m_ending) return;
          lock.unlock();
          // The toolkit fills its font database under a lock of its own, which the window's first
          // text waits for while this runs.
          (void)QFontDatabase::families();
      }) {}

FontsAhead::~FontsAhead() { finish(); }

void FontsAhead::tell(bool FontsAhead::*flag) {
    {
        const std::lock_guard lock(m_mutex);
        this->*flag = true;
    }
    m_changed.notify_all();
}

void FontsAhead::finish() {
    if (!m_thread.joinable()) return;
    // A thread told nothing more than this ends after fontconfig's start.
    tell(&FontsAhead::m_ending);
    m_thread.join();
}

FontsAhead::WithApplication::WithApplication(FontsAhead& fonts) : m_fonts(fonts) {
    m_fonts.tell(&FontsAhead::m_applicationMade);
}

FontsAhead::WithApplication::~WithApplication() { m_fonts.finish(); }
