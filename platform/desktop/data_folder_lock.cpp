/*
 * Claims a folder for one process through an exclusive flock on a file inside it, held from
 * construction until the descriptor closes.
 */
#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace dwellmix {

DataFolderLock::DataFolderLock(const std::string& folder, std::string_view holder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        // A child process would otherwise inherit the descriptor and keep the lock alive after
        // this one ends.
        descriptor_ = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (descriptor_ < 0) {
        // Without an error from creating the folder, errno still tells why access or open failed.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, error.message()));
    }
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw std::runtime_error(fmt::format("another {} is already running on the data folder {}", holder, folder));
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor_);
}

}  // namespace dwellmix
