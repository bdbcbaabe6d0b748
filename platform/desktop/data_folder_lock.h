// Keeps a second game, or a second stand-in server, out of its folder. The system lifts the lock when the process
// ends, however it ends.
#pragma once

#include <string>
#include <string_view>

namespace dwellmix {

class DataFolderLock {
public:
    /// Makes the folder when it is missing. Throws std::runtime_error, with one line for the player, when it cannot be
    /// written or another `holder`, such as "game", holds it.
    explicit DataFolderLock(const std::string& folder, std::string_view holder = "game");
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace dwellmix
