/*
 * Gathers what the environment variables, /sys, /proc and the data folder tell about the machine.
 * A variable that is not set or a file that cannot be read becomes an empty string, for which the
 * callers use a fallback or try the next source. Only the device id is written back, so that later
 * runs find it.
 */
#include "platform/desktop/system_info.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/log.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string FirstLineOf(const std::string& path) {
    const std::string text = ReadFile(path).ValueOr("");
    return text.substr(0, text.find('\n'));
}

std::string DeviceId(const FileStore& files) {
    const std::string path = files.DataPath("device_id");
    std::string id = FirstLineOf(path);
    // An empty line, as from a missing file, or one with anything but letters and digits counts as
    // no id, and a new one replaces it.
    if (!id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); })) return id;
    id = Dice(FreshSeed()).NewGuid();
    if (const auto kept = WriteFile(path, id + '\n'); !kept) LogWarning("The device id is not kept: {}", kept.Error());
    return id;
}

std::string Model() {
    const std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) return locale;
    }
    return {};
}

}  // namespace

DeviceInfo DescribeDevice(const FileStore& files, std::string appVersion) {
    return {DeviceId(files), Model(), "Linux", std::move(appVersion), Locale()};
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string DefaultDataFolder() {
    // A relative path would depend on the working directory, so it is passed over for HOME.
    if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/dwellmix";
    const std::string home = Environment("HOME");
    return home.empty() ? "" : home + "/.local/share/dwellmix";
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace dwellmix
