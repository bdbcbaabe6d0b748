// Files, programs and errors as the baker needs them. Every failure is an exception that names its file.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dwellmix::baker {

using Path = std::filesystem::path;

class BakeError : public std::runtime_error {
public:
    BakeError(const Path& file, const std::string& problem) : std::runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const Path& file);
/// Makes the folder if need be. Readers see the old file or the new one, never a part.
void WriteFile(const Path& file, std::string_view bytes);
/// Every file below a folder, in alphabetical order; none when the folder is missing.
std::vector<Path> FilesBelow(const Path& folder);

/// A private folder that is deleted with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(std::string_view name) const { return path_ / name; }

private:
    Path path_;
};

/// Runs a program without a shell and gives what it printed. A failure is laid at the door of `source`.
std::string RunProgram(const Path& source, std::vector<std::string> command);

}  // namespace dwellmix::baker
