/*
 * Parses the command line into Options, a ready answer or a one-line failure. The parser writes
 * straight into the local options, and the size, which it keeps as plain text, is checked
 * afterwards by ReadSize.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/version.h"
#include "platform/desktop/system_info.h"

namespace dwellmix {
namespace {

constexpr int kMinSide = 160;
constexpr int kMaxSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // The whole text must be a number, so "720x2" fails at the x. Empty or overflowing text leaves
    // side unchanged, and it is refused because side starts at 0, below the minimum.
    return std::from_chars(text.data(), end, side).ptr == end && side >= kMinSide && side <= kMaxSide;
}

bool ReadSize(std::string_view text, Options& options) {
    // Splits at the first small x: "1280x720" gives 1280 and 720.
    const std::size_t cross = text.find('x');
    return cross != text.npos && ReadSide(text.substr(0, cross), options.width) &&
           ReadSide(text.substr(cross + 1), options.height);
}

}  // namespace

Result<Options> ParseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    std::string size;

    CLI::App parser("Merge items, finish tasks and decorate a home.", "dwellmix");
    parser.add_option("--data-dir", options.dataFolder, "Where the save is kept")->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "Settings to lay over the packaged ones")->type_name("FILE");
    const auto* sizeOption = parser.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.set_version_flag("--version", fmt::format("{} {}\n", kGameTitle, GameVersion()));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help and version are ParseErrors too, so they are caught before the general case. They
        // return before the data folder is checked, and so work without one.
        return Options{.answer = parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return Options{.answer = version.what()};
    } catch (const CLI::ParseError& error) {
        return Failure{fmt::format("{} (see --help)", error.what())};
    }

    if (sizeOption->count() > 0 && !ReadSize(size, options)) {
        return Failure{fmt::format("--size takes WxH, such as 1280x720, each from {} to {}", kMinSide, kMaxSide)};
    }
    if (options.dataFolder.empty()) return Failure{"there is no data folder: name one with --data-dir"};
    return options;
}

}  // namespace dwellmix
