/*
 * Plans the sounds, bundles, campaign media and font cuts, has the oven bake them, and lays the
 * results out in two folders, one packaged and one served. Every write goes through one Output,
 * which remembers the paths it was given so that a last sweep can delete the other files. Planning
 * and baking come before the first write, so a source that fails there stops the run while the old
 * output still stands.
 */
#include "tools/baker/bake.h"

#include <fmt/format.h>
#include <zlib.h>

#include <set>

#include "platform/desktop/han_fonts.h"
#include "tools/baker/bundles.h"
#include "tools/baker/campaign.h"
#include "tools/baker/sound.h"

namespace dwellmix::baker {
namespace {

namespace fs = std::filesystem;

/// The CRC tells one build of a bundle from another, so the version has no need to move.
constexpr int kBundleVersion = 1;

/// The output folders, which end up holding what was put there and nothing else.
class Output {
public:
    explicit Output(const Path& folder) : packaged_(folder / "packaged"), served_(folder / "served") {}

    void Package(const Path& name, std::string_view bytes) { Put(packaged_ / name, bytes); }
    void Serve(const Path& name, std::string_view bytes) { Put(served_ / name, bytes); }

    // Must follow the last Package or Serve, since a file not yet put counts as left over. Paths
    // are compared as they are spelled, not by the file they lead to.
    void DeleteTheRest() const {
        for (const Path& folder : {packaged_, served_}) {
            for (const Path& file : FilesBelow(folder)) {
                if (!kept_.contains(file)) fs::remove(file);
            }
        }
    }

private:
    // Notes the file even when its bytes are unchanged, or the sweep would delete it. An equal
    // file is not rewritten and so keeps its modification time.
    void Put(const Path& file, std::string_view bytes) {
        kept_.insert(file);
        if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
    }

    Path packaged_, served_;
    std::set<Path> kept_;
};

void PutBundles(const BundlePlans& bundles, const Oven& oven, Output& output) {
    std::vector<std::string> versions;
    for (const auto& [name, plan] : bundles) {
        const std::string zip = PackBundle(plan, oven);
        if (IsBuiltIn(name)) {
            output.Package(Path("AndroidBundle") / name, zip);
            continue;
        }
        output.Serve(name, zip);
        // The sum covers the finished zip. PackBundle gives equal bytes for an equal plan, so the
        // CRC moves only when the content does.
        const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(zip.data()), zip.size());
        versions.push_back(fmt::format(R"({{"bundleName":"{}","version":{},"crc":{}}})", name, kBundleVersion, crc));
    }
    output.Package("tables/VersionsAssetBundle.json", fmt::format(R"({{"bundles":[{}]}})", fmt::join(versions, ",")));
}

void PutPlainSources(const Path& data, Output& output) {
    for (const Path& file : FilesBelow(data)) {
        const Path name = file.lexically_relative(data);
        // The first part of the relative path: "art" for art/room_0_0/room.json. For a file right
        // in the data folder it is the file's own name.
        const Path folder = *name.begin();
        const bool isBaked = folder == "art" || folder == "sound" || folder == "campaign";
        if (!isBaked && name.extension() != ".md") output.Package(name, ReadFile(file));
    }
}

}  // namespace

int Bake(const BakeFolders& folders) {
    std::map<std::string, Recipe> sounds;
    for (const Path& file : FilesBelow(folders.data / "sound")) {
        // Sounds are keyed by stem alone, so two files called hit in different sub-folders clash.
        if (IsSoundSource(file) && !sounds.emplace(file.stem(), PlanSound(file)).second) {
            throw BakeError(file, "there already is a sound of this name");
        }
    }
    const BundlePlans bundles = PlanBundles(folders.data / "art");
    const auto campaign = PlanCampaign(folders.data / "campaign", folders.data / "art");
    const auto fonts = PlanHanFonts(folders.data / "texts", folders.hanFaces);

    // These point into the maps above, which must neither change nor go away before the oven is
    // done with them.
    std::vector<const Recipe*> recipes;
    for (const auto& [name, sound] : sounds) recipes.push_back(&sound);
    for (const auto& [name, media] : campaign) recipes.push_back(&media);
    for (const auto& [variant, font] : fonts) recipes.push_back(&font);
    for (const auto& [bundleName, bundle] : bundles) {
        for (const auto& [name, sprite] : bundle.sprites) recipes.push_back(&sprite.pixels);
    }
    const Oven oven(folders.cache);
    const int made = oven.Bake(recipes);

    Output output(folders.output);
    PutBundles(bundles, oven, output);
    for (const auto& [name, sound] : sounds) output.Package(Path("sound") / (name + ".ogg"), oven.Result(sound));
    for (const auto& [name, media] : campaign) output.Serve(Path("campaign") / name, oven.Result(media));
    for (const auto& [variant, font] : fonts) output.Package(han::PackagedFile(variant), oven.Result(font));
    PutPlainSources(folders.data, output);
    output.DeleteTheRest();
    // Comes after the last call of Result, as everything above still reads from the oven.
    oven.ClearStale();
    return made;
}

}  // namespace dwellmix::baker
