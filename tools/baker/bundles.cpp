/*
 * Sorts the files below the art folder into bundles by their top folder, then packs a bundle into
 * a zip of its texts, its baked pictures and an index of its sprites. Planning only collects
 * recipes and texts; PackBundle needs the oven to have baked those recipes first. Names and dates
 * in the zip depend on nothing but the plan, which keeps its bytes repeatable.
 */
#include "tools/baker/bundles.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/zip_bundle_reader.h"
#include "tools/baker/room_pictures.h"

namespace dwellmix::baker {
namespace {

/// 1 January 1980, the first day that a zip file can hold.
constexpr zip_uint16_t kFixedDosDate = 1 << 5 | 1;

// Files with other endings are passed over in silence. JSON is only checked for syntax and is
// stored as written.
void AddSource(BundlePlan& bundle, const Path& file, const DrawingReader& drawings) {
    if (file.extension() == ".svg") {
        bundle.Add(drawings.Plan(file), file);
    } else if (file.extension() == ".json") {
        std::string text = ReadFile(file);
        if (!nlohmann::json::accept(text)) throw BakeError(file, "is not valid JSON");
        if (!bundle.texts.emplace(file.filename(), std::move(text)).second) {
            throw BakeError(file, "the bundle already has a file of this name");
        }
    }
}

std::string Zip(const std::map<std::string, std::string>& files) {
    const ScratchFolder scratch;
    const std::string path = scratch / "bundle";
    // Until it is released, the guard discards the archive on every throw, so nothing half made is
    // written.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_CREATE, nullptr), zip_discard);
    if (!zip) throw BakeError(path, "cannot be made");
    for (const auto& [name, bytes] : files) {
        // The source refers to the bytes without copying or owning them, and libzip reads them
        // only in zip_close, so `files` must live until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw BakeError(name, zip_strerror(zip.get()));
        // The pictures are compressed already.
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        // Without a fixed time libzip would stamp the current one, and each bake would give other
        // bytes and another CRC.
        zip_file_set_dostime(zip.get(), index, 0, kFixedDosDate, 0);
    }
    if (zip_close(zip.get()) != 0) throw BakeError(path, zip_strerror(zip.get()));
    // A successful zip_close has already freed the archive, so the guard must let go of it. After
    // a failed one the archive still exists and the guard discards it.
    std::ignore = zip.release();
    return ReadFile(path);
}

}  // namespace

void BundlePlan::Add(SpritePlan sprite, const Path& origin) {
    // Copied first, because the emplace moves from the sprite and the error message still needs
    // the name.
    const std::string name = sprite.name;
    if (!sprites.emplace(name, std::move(sprite)).second) {
        throw BakeError(origin, "the bundle already has a sprite named " + name);
    }
}

BundlePlans PlanBundles(const Path& artFolder) {
    const DrawingReader drawings(artFolder / "palette.svg");
    BundlePlans bundles;
    std::string failures;
    for (const Path& file : FilesBelow(artFolder)) {
        // Files right in the art folder, such as the palette, belong to no bundle.
        if (file.parent_path() == artFolder) continue;
        try {
            BundlePlan& bundle = bundles[*file.lexically_relative(artFolder).begin()];
            AddSource(bundle, file, drawings);
            // The lookup of "roomavatar" may insert a bundle, but a std::map keeps its references
            // valid, so `bundle` still holds.
            if (file.filename() == "room.json") AddRoomPictures(file, drawings, bundle, bundles["roomavatar"]);
        } catch (const BakeError& failure) {
            failures += (failures.empty() ? "" : "\n") + std::string(failure.what());
        }
    }
    if (!failures.empty()) throw std::runtime_error(failures);
    return bundles;
}

bool IsBuiltIn(std::string_view bundle) {
    // "roomavatar" lacks the underscore and so is built in, like "room_0_0"; "room_1_0" is not.
    return !bundle.starts_with("room_") || bundle == "room_0_0";
}

std::string PackBundle(const BundlePlan& plan, const Oven& oven) {
    auto files = plan.texts;
    auto index = nlohmann::json::object();
    for (const auto& [name, sprite] : plan.sprites) {
        files[sprite.file] = oven.Result(sprite.pixels);
        index[name] = {{"file", sprite.file}, {"size", sprite.size}, {"slice", sprite.slice}};
    }
    // Written even without sprites, as "{}", so Zip never gets an empty map, for which libzip
    // would leave no file to read.
    files[ZipBundleReader::kSpriteIndex] = index.dump();
    return Zip(files);
}

}  // namespace dwellmix::baker
