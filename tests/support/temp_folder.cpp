/*
 * Creates a uniquely named folder on construction and deletes it on destruction, in memory where
 * that can be written to.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dwellmix {

TempFolder::TempFolder() {
    // Every save is synced, which costs nothing in memory.
    constexpr char kInMemory[] = "/dev/shm";
    // A TMPDIR set by the user takes precedence over memory.
    const bool inMemory = !std::getenv("TMPDIR") && access(kInMemory, W_OK) == 0;
    path_ = (inMemory ? kInMemory : std::filesystem::temp_directory_path()) / "dwellmix-test-XXXXXX";
    // Replaces the X's within the string itself, so the path then names the real folder.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dwellmix
