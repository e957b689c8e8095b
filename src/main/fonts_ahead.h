#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Starts the machine's fonts on threads of their own while the program starts. fontconfig reads its
// configuration and caches as early as the program lets it: from startEarly, which an executable
// runs from its .preinit_array (see FONTS_AHEAD_BEFORE_LIBRARIES) while the dynamic libraries' own
// initialisers run, before main; else when the FontsAhead is made, before the QApplication. Once the
// application exists (see WithApplication) the toolkit's list of the installed fonts is made on the
// FontsAhead's thread. The login window's first text then finds them ready, or waits for the rest
// only, where it would otherwise make them itself after the application and the window's picture.
class FontsAhead {
  public:
    FontsAhead();
    ~FontsAhead();  // waits for the thread
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Starts fontconfig on a thread of its own, which ends when fontconfig has started. It uses
    // POSIX threads only (nothing of the C++ run-time's), so it may run before main; a program that
    // calls it still makes its FontsAhead first thing in main, whose thread waits for this one's
    // fontconfig rather than starting it again.
    static void startEarly();

    // Made right after the QApplication: the toolkit's font list is then made on the thread, and the
    // end of this waits for it, so that the list is never being made while the application ends.
    class WithApplication {
      public:
        explicit WithApplication(FontsAhead& fonts);
        ~WithApplication();
        WithApplication(const WithApplication&) = delete;
        WithApplication& operator=(const WithApplication&) = delete;

      private:
        FontsAhead& m_fonts;
    };

  private:
    void tell(bool FontsAhead::*flag);
    void finish();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_applicationMade = false;
    bool m_ending = false;
    std::thread m_thread;
};

// Declares `function` (void(int argc, char** argv, char** env), called with the program's arguments)
// an entry of the executable's .preinit_array: the dynamic loader runs it before the libraries'
// initialisers and the program's own static objects, so it may use neither.
#define FONTS_AHEAD_BEFORE_LIBRARIES(function)                                                           \
    [[gnu::used, gnu::section(".preinit_array")]] void (*const fontsAheadPreinit)(int, char**, char**) = \
        function
