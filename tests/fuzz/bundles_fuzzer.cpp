// Opens any bytes as a bundle file, and reads all that it offers.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/desktop/zip_bundle_reader.h"
#include "platform/files.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once, before the first input.
    dwellmix::EchoLog(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dwellmix;
    // The process id keeps parallel fuzzing processes from overwriting each other's file; within
    // one process each input replaces the last.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("dwellmix-fuzz-bundle-" + std::to_string(getpid()) + ".stow"))
            .string();
    if (!WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    ZipBundleReader reader;
    (void)reader.Crc32(path);
    // The names come from the bundle itself, so lookups follow whatever entries the mutated bytes
    // declare. What they return is ignored.
    if (const auto bundle = reader.Open("fuzzed", path)) {
        for (const std::string& name : bundle->TextNames()) (void)bundle->FindText(name);
        for (const std::string& name : bundle->SpriteNames()) (void)bundle->FindSprite(name);
    }
    return 0;
}
