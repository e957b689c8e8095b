#include "platform/receipt_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "pos_config.h"

namespace platform {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

// An open file that is closed when it goes out of scope. Closing a written file is where a late
// write error shows, so the normal path closes it on purpose and looks at the result.
class OpenFile {
  public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return m_fd; }
    // False, with errno telling why, when closing failed.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

  private:
    int m_fd;
};

}  // namespace

std::filesystem::path temporaryDirectory() {
    const char* dir = std::getenv("TMPDIR");
    return (dir && *dir) ? std::filesystem::path(dir) : std::filesystem::path("/tmp");
}

std::filesystem::path writeTemporaryText(std::string_view text, std::string_view prefix,
                                         std::string_view suffix) {
    std::string name = (temporaryDirectory() / std::string(prefix)).string();
    name += "XXXXXX";
    name += suffix;
    // mkstemps creates the file with O_EXCL, so an existing file is never reused.
    OpenFile file(mkstemps(name.data(), static_cast<int>(suffix.size())));
    if (file.fd() < 0) fail("cannot create", name, errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file.fd(), text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", name, errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (!file.close()) fail("cannot write", name, errno);
    return name;
}

Printer::Printer() : m_command(config::printCommand) {}

Printer::Printer(std::string command) : m_command(std::move(command)) {}

void Printer::print(const std::filesystem::path& file) const {
    QStringList words = QProcess::splitCommand(QString::fromStdString(m_command));
    if (words.isEmpty()) throw std::runtime_error("no print command is set");
    const QString program = words.takeFirst();
    words << QString::fromStdString(file.string());
    if (!QProcess::startDetached(program, words))
        throw std::runtime_error("cannot start the print command \"" + m_command + "\" for " + file.string());
}

}  // namespace platform
