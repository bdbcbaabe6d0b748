// Bundles as the baker writes them: a zip file of PNG and JPEG pictures, text assets, and an index of the pictures.
#pragma once

#include "platform/bundle.h"

namespace dwellmix {

class ZipBundleReader final : public IBundleReader {
public:
    /// Maps each sprite's name to its "file", its "size" and its "slice" (left, top, right, bottom).
    static constexpr const char* kSpriteIndex = "sprites.index";

    std::shared_ptr<IBundle> Open(std::string name, const std::string& path) override;
    std::shared_ptr<IBundle> OpenPackaged(std::string name, const std::string& path) override;
    std::optional<std::uint32_t> Crc32(const std::string& path) override;

private:
    static std::shared_ptr<IBundle> OpenZip(std::string name, const std::string& path, bool checkPictures);
};

}  // namespace dwellmix
