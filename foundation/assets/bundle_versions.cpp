/*
 * Maps version records to and from JSON, and keeps each bundle's version and checksum in two maps
 * whose keys differ by a prefix that Set and Find both apply.
 */
#include "foundation/assets/bundle_versions.h"

#include "platform/json.h"

namespace dwellmix {
namespace {

std::string CrcKey(const std::string& name) {
    return "Android/" + name;
}

}  // namespace

// These names are the keys in the stored and downloaded JSON; renaming one loses the data already
// written under it.
void VersionData::Fields(JsonFields& field) {
    field("bundleName", bundleName);
    field("version", version);
    field("crc", crc);
}

void VersionDataCollection::Fields(JsonFields& field) {
    field("bundles", bundles);
}

void CurrentDownLoadedBundleInfo::Set(const VersionData& bundle) {
    AddVersions(bundle.bundleName, bundle.version);
    AddCRCs(CrcKey(bundle.bundleName), bundle.crc);
}

std::optional<VersionData> CurrentDownLoadedBundleInfo::Find(const std::string& name) const {
    const auto version = Versions.find(name);
    const auto crc = CRCs.find(CrcKey(name));
    // A bundle with only one of its two entries counts as unknown.
    if (version == Versions.end() || crc == CRCs.end()) return std::nullopt;
    return VersionData{name, version->second, crc->second};
}

void CurrentDownLoadedBundleInfo::Fields(JsonFields& field) {
    field("CRCs", CRCs);
    field("Versions", Versions);
}

}  // namespace dwellmix
