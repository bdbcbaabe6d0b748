// Files: the player's data folder, the files packaged with the game, and writing that survives a power cut.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace dwellmix {

bool FileExists(const std::string& path);
Result<std::string> ReadFile(const std::string& path);
/// Replaces the file whole or not at all, and makes its folder when that is missing.
Outcome WriteFile(const std::string& path, std::string_view bytes);
/// Does nothing when there is no such file.
void RemoveFile(const std::string& path);
/// Moves a damaged file to a free name beside it, so that nothing overwrites it, and gives that name.
Result<std::string> SetAside(const std::string& path);
/// Whether a name from outside (a server, a table) is one plain file name, which cannot lead out of its folder.
bool IsPlainFileName(std::string_view name);

/// A file written piece by piece beside its place. Only `Commit` puts it there; dropped, it leaves no trace.
class PendingFile {
public:
    /// Where the pieces go until `Commit`.
    enum class Room {
        /// A draft of its own.
        Own,
        /// The file that the last commit replaced, which stays beside it under a draft's name: a file that is
        /// replaced again and again takes no new room each time. Only one writer of the file may ask for it.
        OfTheLast,
    };

    explicit PendingFile(std::string path, Room room = Room::Own);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// False once anything has failed; `Commit` then says what.
    bool Append(std::string_view bytes);
    Outcome Commit();

private:
    void Fail();

    std::string path_;
    std::string draftPath_;
    std::string error_;
    int descriptor_ = -1;
    Room room_ = Room::Own;
    /// How long the draft was before: what of it lies beyond `size_` has not been written over.
    std::size_t leftOver_ = 0;
    std::size_t size_ = 0;
};

/// Removes the drafts of `PendingFile` that a killed process has left. Nobody may be writing to the folder.
void RemoveAbandonedDrafts(const std::string& folder);

/// Where the game's files are. Names are relative, with '/' between folders; a leading '/' is ignored.
class FileStore {
public:
    /// A packaged file is taken from the first of `packagedFolders` that has it.
    FileStore(std::string dataFolder, std::vector<std::string> packagedFolders);

    const std::string& DataFolder() const { return dataFolder_; }
    /// A file of the player's, such as "data.dat". Empty, so that every use fails, for a name with a ".." step.
    std::string DataPath(std::string_view name) const;
    /// A file that came with the game, such as "tables/Item_Data.json". Empty for a name with a ".." step.
    std::string PackagedPath(std::string_view name) const;
    Result<std::string> ReadPackaged(std::string_view name) const { return ReadFile(PackagedPath(name)); }

private:
    std::string dataFolder_;
    std::vector<std::string> packagedFolders_;
};

namespace platform {
FileStore& Files();
}

}  // namespace dwellmix
