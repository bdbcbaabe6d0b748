// The files that the ads keep in the data folder: a record's JSON in an MS-NRBF envelope, replaced atomically.
#pragma once

#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/nrbf.h"

namespace dwellmix {

inline constexpr char kAdCountersFile[] = "ads_data.dat";
inline constexpr char kCampaignsFile[] = "ads_inhouse_data.dat";

/// Nothing when the file is missing, or, with an error in the log, unreadable.
template <class Record>
std::optional<Record> ReadAdFile(std::string_view name) {
    const std::string path = platform::Files().DataPath(name);
    if (!FileExists(path)) return std::nullopt;
    const auto bytes = ReadFile(path);
    const auto json = bytes ? ReadNrbfString(*bytes) : bytes;
    auto record = json ? FromJson<Record>(*json) : Failure{json.Error()};
    if (record) return std::move(*record);
    LogError("{} cannot be read: {}", name, record.Error());
    return std::nullopt;
}

template <class Record>
void WriteAdFile(std::string_view name, const Record& record) {
    const Outcome written = WriteFile(platform::Files().DataPath(name), WriteNrbfString(ToJson(record)));
    if (!written) LogError("{} was not saved: {}", name, written.Error());
}

}  // namespace dwellmix
