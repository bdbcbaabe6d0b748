// Bundles: files of baked pictures and text assets that ship with the game or are downloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace dwellmix {

/// An opened bundle. Its sprites stay valid after it is closed, and after its file is replaced or deleted.
class IBundle {
public:
    virtual ~IBundle() = default;

    virtual const std::string& Name() const = 0;
    /// The same picture for as long as anybody holds it, decoded when first drawn; null when there is none.
    virtual Sprite FindSprite(std::string_view name) const = 0;
    /// A text asset by its file name, such as "room.json".
    virtual std::optional<std::string> FindText(std::string_view fileName) const = 0;
    /// In alphabetical order.
    virtual std::vector<std::string> SpriteNames() const = 0;
    virtual std::vector<std::string> TextNames() const = 0;
};

class IBundleReader {
public:
    virtual ~IBundleReader() = default;

    /// Null, with the reason in the log, when the file is missing, damaged or no bundle. Every picture is checked now,
    /// while a downloaded file can still be fetched again.
    virtual std::shared_ptr<IBundle> Open(std::string name, const std::string& path) = 0;
    /// For a bundle that ships with the game, and so opens at every start: only its index is read now, and a damaged
    /// picture shows as it is decoded.
    virtual std::shared_ptr<IBundle> OpenPackaged(std::string name, const std::string& path) = 0;
    /// The checksum by which the version list knows a file; nothing when it cannot be read.
    virtual std::optional<std::uint32_t> Crc32(const std::string& path) = 0;
};

namespace platform {
IBundleReader& BundleReader();
}

}  // namespace dwellmix
