#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The receipt's way out of the program: a new temporary text file, handed to the print command.
namespace platform {

// The directory for temporary files: $TMPDIR when it is set and not empty, otherwise /tmp.
std::filesystem::path temporaryDirectory();

// Creates a new file that did not exist before, named prefix + six random characters + suffix, in
// the temporary directory, writes `text` into it unchanged (UTF-8, "\n" line breaks) and closes it.
// The file is left in place. Throws std::runtime_error naming the file and the system's reason.
std::filesystem::path writeTemporaryText(std::string_view text, std::string_view prefix = "receipt-",
                                         std::string_view suffix = ".txt");

// The hand-over of a file to the print command. The command is split into words at blanks, double
// quotes grouping words (no shell is involved), and the file's path is added as its last argument.
class Printer {
  public:
    // The build setting config::printCommand: none by default, where the program prints receipts
    // itself (receipt/window_print.h).
    Printer();
    // Another command, such as a script that records what it was given.
    explicit Printer(std::string command);

    const std::string& command() const { return m_command; }

    // Starts the print command for the file, detached: it returns as soon as the command has
    // started, without waiting for the printing. Throws std::runtime_error when the command cannot
    // be started.
    void print(const std::filesystem::path& file) const;

  private:
    std::string m_command;
};

}  // namespace platform
