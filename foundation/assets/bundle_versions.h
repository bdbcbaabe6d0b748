// Which version of each downloadable bundle is current, and which one is stored on the device.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dwellmix {

class JsonFields;

struct VersionData {
    std::string bundleName;
    std::uint32_t version = 0;
    std::uint32_t crc = 0;

    void Fields(JsonFields& field);
};

struct VersionDataCollection {
    std::optional<std::vector<VersionData>> bundles;

    void Fields(JsonFields& field);
};

/// Versions and checksums by bundle: those of the version list, or those of the stored copies.
struct CurrentDownLoadedBundleInfo {
    /// By "Android/" and the bundle's name.
    std::map<std::string, std::uint32_t> CRCs;
    std::map<std::string, std::uint32_t> Versions;

    void AddVersions(const std::string& key, std::uint32_t value) { Versions[key] = value; }
    void AddCRCs(const std::string& key, std::uint32_t value) { CRCs[key] = value; }
    void Set(const VersionData& bundle);
    std::optional<VersionData> Find(const std::string& name) const;
    void Fields(JsonFields& field);
};

}  // namespace dwellmix
