#include "platform/receipt_file.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "pos_config.h"

namespace platform {

std::filesystem::path temporaryDirectory() {
    const char* dir = std::getenv("TMPDIR");
    return (dir && *dir) ? std::filesystem::path(dir) : std::filesystem::path("/tmp");
}

std::filesystem::path writeTemporaryText(std::string_view text, std::string_view prefix,
                                         std::string_view suffix) {
    const std::string pattern =
        (temporaryDirectory() / (std::string(prefix) + "XXXXXX" + std::string(suffix))).string();
    // QTemporaryFile creates the file anew (O_EXCL), so an existing file is never reused.
    QTemporaryFile file(QString::fromStdString(pattern));
    file.setAutoRemove(false);
    if (!file.open())
        throw std::runtime_error("cannot create " + pattern + ": " + file.errorString().toStdString());
    const std::string name = file.fileName().toStdString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush())
        throw std::runtime_error("cannot write " + name + ": " + file.errorString().toStdString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot write " + name + ": " + file.errorString().toStdString());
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
