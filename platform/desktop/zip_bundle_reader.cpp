#include "platform/desktop/zip_bundle_reader.h"

#include <zip.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/desktop/file_image_codec.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

/// No entry of an intact bundle comes near this; a damaged one may claim any size.
constexpr zip_uint64_t kLargestEntry = 32 << 20;

/// Stays open, and so stays the file that it was, until the bundle and its last sprite are gone. Pictures may be
/// decoded on other threads, and libzip reads one entry at a time.
struct Archive {
    explicit Archive(std::unique_ptr<zip_t, decltype(&zip_discard)> opened) : zip(std::move(opened)) {}

    std::unique_ptr<zip_t, decltype(&zip_discard)> zip;
    std::mutex reading;
};

std::shared_ptr<Archive> OpenArchive(const std::string& path, bool checkConsistency) {
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | (checkConsistency ? ZIP_CHECKCONS : 0), nullptr);
    if (!zip) throw std::runtime_error("it is missing or no zip file");
    return std::make_shared<Archive>(std::unique_ptr<zip_t, decltype(&zip_discard)>(zip, zip_discard));
}

using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// Null when the entry is missing or claims too much. The archive's lock must be held.
ZipFile OpenEntry(Archive& archive, const std::string& name, zip_stat_t& entry) {
    zip_t& zip = *archive.zip;
    if (zip_stat(&zip, name.c_str(), 0, &entry) != 0 || entry.size > kLargestEntry) return {nullptr, zip_fclose};
    return {zip_fopen_index(&zip, entry.index, 0), zip_fclose};
}

/// Nothing when the entry is missing or fails its checksum.
std::optional<std::string> ReadEntry(Archive& archive, const std::string& name) {
    const std::scoped_lock lock(archive.reading);
    zip_stat_t entry{};
    const ZipFile file = OpenEntry(archive, name, entry);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    // The checksum is only compared on reaching the end.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return std::nullopt;
    }
    return bytes;
}

/// Whether the entry is there and passes its checksum. Through a small buffer, since a bundle that is opened often
/// must not leave the heap strewn with pictures' worth of freed blocks.
bool IsIntact(Archive& archive, const std::string& name) {
    const std::scoped_lock lock(archive.reading);
    zip_stat_t entry{};
    const ZipFile file = OpenEntry(archive, name, entry);
    if (!file) return false;
    std::array<char, 16 << 10> room;
    zip_uint64_t total = 0;
    // Past the end, the checksum has been compared.
    for (zip_int64_t read; (read = zip_fread(file.get(), room.data(), room.size())) != 0; total += zip_uint64_t(read)) {
        if (read < 0 || total + zip_uint64_t(read) > entry.size) return false;
    }
    return total == entry.size;
}

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

class ZipBundle final : public IBundle {
public:
    /// With `checkPictures`, reads every entry once, so that damage shows now, while the file can still be fetched
    /// again. Without, a damaged picture shows only as it is decoded.
    ZipBundle(std::string name, const std::string& path, bool checkPictures)
        : name_(std::move(name)), zip_(OpenArchive(path, checkPictures)) {
        const auto index = nlohmann::json::parse(Require(ZipBundleReader::kSpriteIndex));
        for (const auto& [sprite, row] : index.items()) {
            const std::array<float, 2> size = row.at("size");
            const std::array<float, 4> slice = row.at("slice");
            if (!(size[0] > 0 && size[1] > 0)) throw std::runtime_error(sprite + " has no size");
            sprites_[sprite] = {row.at("file"), {size[0], size[1]}, {slice[0], slice[1], slice[2], slice[3]}};
            if (checkPictures && !IsIntact(*zip_, sprites_[sprite].file)) {
                throw std::runtime_error(sprites_[sprite].file + " is missing or damaged");
            }
        }
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip_->zip.get(), 0); ++i) {
            const char* file = zip_get_name(zip_->zip.get(), i, 0);
            if (file && std::string_view(file).ends_with(".json")) texts_[file] = Require(file);
        }
    }

    const std::string& Name() const override { return name_; }

    Sprite FindSprite(std::string_view name) const override {
        const auto found = sprites_.find(name);
        if (found == sprites_.end()) return nullptr;
        const Entry& entry = found->second;
        if (Sprite held = entry.picture.lock()) return held;

        const auto decode = [zip = zip_, file = entry.file] {
            Bitmap pixels = FileImageCodec().Decode(ReadEntry(*zip, file).value_or(""));
            if (pixels.Empty()) LogError("The picture {} is damaged", file);
            return pixels;
        };
        Sprite sprite = std::make_shared<Picture>(found->first, entry.size, entry.slice, decode);
        entry.picture = sprite;
        return sprite;
    }

    std::optional<std::string> FindText(std::string_view fileName) const override {
        const auto found = texts_.find(fileName);
        return found != texts_.end() ? std::optional(found->second) : std::nullopt;
    }

    std::vector<std::string> SpriteNames() const override { return Keys(sprites_); }
    std::vector<std::string> TextNames() const override { return Keys(texts_); }

private:
    struct Entry {
        std::string file;
        Vec2 size;
        Insets slice;
        mutable std::weak_ptr<const Picture> picture;
    };

    std::string Require(const std::string& file) const {
        auto bytes = ReadEntry(*zip_, file);
        if (!bytes) throw std::runtime_error(file + " is missing or damaged");
        return std::move(*bytes);
    }

    std::string name_;
    std::shared_ptr<Archive> zip_;
    std::map<std::string, Entry, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace

std::shared_ptr<IBundle> ZipBundleReader::Open(std::string name, const std::string& path) {
    return OpenZip(std::move(name), path, true);
}

std::shared_ptr<IBundle> ZipBundleReader::OpenPackaged(std::string name, const std::string& path) {
    return OpenZip(std::move(name), path, false);
}

std::shared_ptr<IBundle> ZipBundleReader::OpenZip(std::string name, const std::string& path, bool checkPictures) {
    try {
        return std::make_shared<ZipBundle>(std::move(name), path, checkPictures);
    } catch (const std::exception& failure) {
        LogWarning("Cannot open the bundle {}: {}", path, failure.what());
        return nullptr;
    }
}

std::optional<std::uint32_t> ZipBundleReader::Crc32(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 1 << 16> block{};
    uLong crc = 0;
    while (file) {
        file.read(block.data(), block.size());
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(block.data()), file.gcount());
    }
    return file.eof() ? std::optional(std::uint32_t(crc)) : std::nullopt;
}

}  // namespace dwellmix
