#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Starts the machine's fonts on a thread of its own while the program starts: fontconfig reads its
// configuration and caches as soon as this is made, before the QApplication. Once the
// application exists (see WithApplication) the toolkit's list of the installed fonts is made on the
// FontsAhead's thread. The login window's first text then finds them ready, or waits for the rest
// only, where it would otherwise make them itself after the application and the window's picture.
class FontsAhead {
  public:
    FontsAhead();
    ~FontsAhead();  // waits for the thread
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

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
