#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Stand-ins for a receipt printer and what reads its paper back.
namespace printer {

// An ESC/POS printer on the network: a socket on 127.0.0.1 that accepts every connection and keeps
// every byte of each, one job a connection.
class NetworkPrinter {
  public:
    NetworkPrinter();
    ~NetworkPrinter();
    NetworkPrinter(const NetworkPrinter&) = delete;
    NetworkPrinter& operator=(const NetworkPrinter&) = delete;

    int port() const { return m_port; }
    // "escpos://127.0.0.1:PORT" and the options given ("width=58&drawer=2").
    std::string setting(const std::string& options = {}) const;
    // The jobs whose connection has closed, in the order they ended.
    std::vector<std::string> jobs() const;
    // Waits (the event loop running) until `count` jobs have ended or `limit` passed.
    std::vector<std::string> waitForJobs(std::size_t count,
                                         std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
    // When the last byte of the latest job arrived.
    std::chrono::steady_clock::time_point lastByte() const;
    // From now on DLE EOT 2 is answered with `offline` and DLE EOT 4 with `paper` (none by default).
    void answerStatus(char offline, char paper);

  private:
    void serve();

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_jobs;
    std::chrono::steady_clock::time_point m_lastByte;
    std::string m_answers;
    std::thread m_thread;
};

// An address that never answers: a listening socket whose backlog is full, so the kernel drops the
// SYN of every further connection and a client waits for an answer that never comes.
class FullBacklog {
  public:
    FullBacklog();
    ~FullBacklog();
    FullBacklog(const FullBacklog&) = delete;
    FullBacklog& operator=(const FullBacklog&) = delete;
    int port() const { return m_port; }

  private:
    int m_listener = -1;
    int m_port = 0;
    std::vector<int> m_waiting;
};

// A printer that takes a connection and never reads from it.
class NeverReads {
  public:
    NeverReads();
    ~NeverReads();
    NeverReads(const NeverReads&) = delete;
    NeverReads& operator=(const NeverReads&) = delete;
    int port() const { return m_port; }
    std::string setting() const { return "escpos://127.0.0.1:" + std::to_string(m_port); }

  private:
    int m_listener = -1;
    int m_port = 0;
};

// A printer that reads the first `bytes` of each job, then resets the connection.
class ResetsAfter {
  public:
    explicit ResetsAfter(std::size_t bytes);
    ~ResetsAfter();
    ResetsAfter(const ResetsAfter&) = delete;
    ResetsAfter& operator=(const ResetsAfter&) = delete;
    int port() const { return m_port; }
    std::string setting() const { return "escpos://127.0.0.1:" + std::to_string(m_port); }

  private:
    int m_listener = -1;
    int m_port = 0;
    std::size_t m_bytes;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// A port on 127.0.0.1 where nothing listens: a connection is refused.
int refusedPort();

// What an ESC/POS job holds, read back command by command.
struct Paper {
    bool initializedFirst = false;  // ESC @ before anything else
    int bands = 0;                  // GS v 0 images
    int tallestBand = 0;
    int feeds = 0;                            // ESC d
    int cuts = 0;                             // GS V
    int statusQueries = 0;                    // DLE EOT
    std::vector<std::pair<int, int>> pulses;  // ESC p: (m, t1) with t2 checked as 250 in `error`
    QImage image;                             // the bands one under the other, black on white
    std::string error;                        // the first byte the reader did not understand
};
Paper read(const std::string& job);

// The text tesseract reads in the image, in the given languages ("eng", "jpn", "ara+eng", ...).
QString ocr(const QImage& image, const QString& languages);

}  // namespace printer

namespace printer {

// A product name in one of the scripts the screens show, the tesseract language that reads it (none
// where Debian has no such data) and what it reliably reads of it.
struct ScriptName {
    const char* script;
    const char* name;
    const char* language;
    const char* read;
};
inline constexpr ScriptName kScriptNames[] = {
    {"Arabic", "قهوة عربية", "ara", "قهوة عربية"},         {"Devanagari", "मसाला चाय", "hin", "मसाला चाय"},
    {"Thai", "ข้าวเหนียวมะม่วง", "tha", "ข้าวเหนียว"},          {"Chinese", "乌龙茶 绿茶", "chi_sim", "乌龙茶"},
    {"Japanese", "おにぎり・抹茶ラテ", "jpn", "おにぎり"}, {"Korean", "김치찌개", "kor", "김치찌개"},
    {"Emoji", "Pizza 🍕 Cola 🥤", "eng", "Cola"},
};

}  // namespace printer
