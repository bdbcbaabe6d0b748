// dwellmix-bake DATA OUTPUT: the build's step that bakes the game's sources.
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "tools/baker/bake.h"
#include "tools/baker/oven.h"

namespace dwellmix::baker {
namespace {

namespace fs = std::filesystem;

/// The user's cache folder or, where there is none to write to, one in the build tree.
Path CacheFolder(const Path& output) {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const Path base = cacheHome && *cacheHome ? Path(cacheHome) : Path(home ? home : output) / ".cache";
    const Path shared = base / "dwellmix" / "baked";
    std::error_code refused;
    fs::create_directories(shared, refused);
    return access(shared.c_str(), W_OK) == 0 ? shared : output / "bake-cache";
}

/// Changes when the baker, a source or an output does, and is had without reading any of them.
std::string Fingerprint(std::initializer_list<Path> folders, const HanFaces& faces = {}) {
    std::string listing;
    const auto add = [&](const Path& file) {
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
    };
    add("/proc/self/exe");
    for (const Path& folder : folders) {
        for (const Path& file : FilesBelow(folder)) add(file);
    }
    for (const auto& [variant, face] : faces) {
        listing += fmt::format("{} {}\n", variant, face.index);
        add(face.file);
    }
    return Digest(listing);
}

void BakeIfChanged(const Path& data, const Path& output) {
    const Path stamp = output / "bake.stamp";
    HanFaces faces = FindHanFaces();
    const std::string sources = Fingerprint({data}, faces);
    const auto state = [&] { return sources + Fingerprint({output / "packaged", output / "served"}); };
    if (fs::exists(stamp) && ReadFile(stamp) == state()) return;

    const int made = Bake({data, output, CacheFolder(output), std::move(faces)});
    WriteFile(stamp, state());
    if (made > 0) fmt::print("Baked {} pictures, sounds and fonts\n", made);
}

}  // namespace
}  // namespace dwellmix::baker

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: dwellmix-bake DATA OUTPUT\n");
        return 2;
    }
    try {
        dwellmix::baker::BakeIfChanged(argv[1], argv[2]);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
