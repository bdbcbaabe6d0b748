#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace dwellmix {
namespace {

std::string LastError(std::string_view verb, const std::string& path) {
    return fmt::format("cannot {} {}: {}", verb, path, std::generic_category().message(errno));
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

/// A rename lasts only once its folder has reached the disk.
void SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::string Join(const std::string& folder, std::string_view name) {
    while (name.starts_with('/')) name.remove_prefix(1);
    if (fmt::format("/{}/", name).find("/../") != std::string::npos || name.find('\0') != name.npos) return {};
    return fmt::format("{}/{}", folder, name);
}

/// Two writers of one file, such as two downloads of a bundle, must not share a draft.
std::string DraftPathFor(const std::string& path) {
    static std::atomic<unsigned> drafts = 0;
    return fmt::format("{}.{}-{}.part", path, getpid(), drafts++);
}

/// One for each file, named as a draft, so that what a killed process leaves goes with the drafts. Not beginning with
/// the file's name and a dot, which is how the copies that are set aside begin.
std::string RoomOfTheLast(const std::string& path) {
    return path.empty() ? path : fmt::format("{}~room.0-0.part", path);
}

bool IsDraft(const std::string& path) {
    return fnmatch("*.+([0-9])-+([0-9]).part", path.c_str(), FNM_EXTMATCH) == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

Result<std::string> ReadFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Failure{LastError("read", path)};
    std::string bytes;
    // Room for the whole file at once, as it stands now, rather than a copy of all read so far at each doubling.
    if (struct stat status{}; fstat(descriptor, &status) == 0 && status.st_size > 0) bytes.reserve(status.st_size);
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block))) > 0) bytes.append(block, count);
    const std::string error = count < 0 ? LastError("read", path) : "";
    close(descriptor);
    if (count < 0) return Failure{error};
    return bytes;
}

Outcome WriteFile(const std::string& path, std::string_view bytes) {
    PendingFile file(path);
    file.Append(bytes);
    return file.Commit();
}

void RemoveFile(const std::string& path) {
    unlink(path.c_str());
}

Result<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int copy = 2; FileExists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return Failure{LastError("set aside", path)};
    return aside;
}

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

PendingFile::PendingFile(std::string path, Room room)
    : path_(std::move(path)), draftPath_(room == Room::Own ? DraftPathFor(path_) : RoomOfTheLast(path_)), room_(room) {
    if (path_.empty()) {
        error_ = "cannot write a file without a valid name";
        return;
    }
    if (room_ == Room::OfTheLast) {
        // Written over from its start: its pages are taken again, where a new file would be given new ones.
        descriptor_ = open(draftPath_.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor_ >= 0) {
            // Unknown, it is taken to be longer than anything that this writes.
            struct stat status {};
            leftOver_ = fstat(descriptor_, &status) == 0 ? std::size_t(status.st_size) : std::size_t(-1);
            return;
        }
    }
    std::error_code reportedByOpen;
    std::filesystem::create_directories(FolderOf(path_), reportedByOpen);
    descriptor_ = open(draftPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor_ < 0) Fail();
}

PendingFile::~PendingFile() {
    if (descriptor_ < 0) return;
    close(descriptor_);
    RemoveFile(draftPath_);
}

bool PendingFile::Append(std::string_view bytes) {
    while (error_.empty() && !bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
        if (count < 0) {
            Fail();
        } else {
            bytes.remove_prefix(count);
            size_ += std::size_t(count);
        }
    }
    return error_.empty();
}

Outcome PendingFile::Commit() {
    // What an older, longer file left beyond the end of this one goes.
    if (error_.empty() && leftOver_ > size_ && ftruncate(descriptor_, off_t(size_)) != 0) Fail();
    if (error_.empty() && fsync(descriptor_) != 0) Fail();
    if (error_.empty()) {
        // The file that this one replaces becomes the room of the next; either stands whole under its name throughout.
        // Whatever else stands in its place is not the file's to take: a rename replaces it or fails, as it would.
        struct stat replaced {};
        const bool exchanged = room_ == Room::OfTheLast && lstat(path_.c_str(), &replaced) == 0 &&
                               S_ISREG(replaced.st_mode) &&
                               renameat2(AT_FDCWD, draftPath_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0;
        if (!exchanged && std::rename(draftPath_.c_str(), path_.c_str()) != 0) Fail();
    }
    if (!error_.empty()) return Failure{error_};
    close(std::exchange(descriptor_, -1));
    SyncFolder(FolderOf(path_));
    return {};
}

void PendingFile::Fail() {
    error_ = LastError("write", path_);
}

void RemoveAbandonedDrafts(const std::string& folder) {
    namespace fs = std::filesystem;
    // The game keeps nothing deeper, and the folder that it was given may hold much else.
    constexpr int kDeepest = 2;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry.depth() == kDeepest) entry.disable_recursion_pending();
        if (IsDraft(entry->path())) RemoveFile(entry->path());
    }
}

FileStore::FileStore(std::string dataFolder, std::vector<std::string> packagedFolders)
    : dataFolder_(std::move(dataFolder)), packagedFolders_(std::move(packagedFolders)) {}

std::string FileStore::DataPath(std::string_view name) const {
    return Join(dataFolder_, name);
}

std::string FileStore::PackagedPath(std::string_view name) const {
    std::string path;
    for (const std::string& folder : packagedFolders_) {
        path = Join(folder, name);
        if (FileExists(path)) break;
    }
    return path;
}

}  // namespace dwellmix
