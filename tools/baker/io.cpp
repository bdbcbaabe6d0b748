/*
 * Wraps the file system and child processes for the baker, with failures reported against a file.
 * RunProgram builds on the rest: it sends the child's output to a log in a ScratchFolder, and
 * ReadFile fetches that log before the folder is deleted. WriteFile works through a draft and a
 * rename, so a file under its final name is complete.
 */
#include "tools/baker/io.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace dwellmix::baker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw BakeError(file, error.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) {
        throw BakeError(file, "cannot be read");
    }
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The thread's id keeps threads that write the same file off each other's drafts. The draft
    // lies beside its target, so the rename stays within one folder.
    const Path draft = file.string() + "." + std::to_string(gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a late write error shows before the rename and the old file
    // stays.
    stream.close();
    if (!stream) throw BakeError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The iterator's order is unspecified, and Fingerprint needs the same listing for the same
    // tree.
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "dwellmix-bake-XXXXXX";
    // Fills in the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw BakeError(name, "cannot be made");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string RunProgram(const Path& source, std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // The actions run in order: stdout already points at the log, so stderr joins it there.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refused = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (refused) throw BakeError(source, "needs the program " + command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    // Nonzero covers a death by signal as well as a failed exit.
    if (status != 0) throw BakeError(source, command[0] + " failed: " + ReadFile(log));
    return ReadFile(log);
}

}  // namespace dwellmix::baker
