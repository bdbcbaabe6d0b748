// The deployment's settings: data/settings.json, overlaid key by key by the file that `--settings` names.
// A feature adds its keys to that file and reads them here by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace dwellmix {

class SettingsTable {
public:
    /// Adds the keys of a JSON object. Refuses all of them when one would change the kind of a value already held.
    /// `newKeys`, when given, receives those that no value was held for.
    Outcome Overlay(std::string_view json, std::vector<std::string>* newKeys = nullptr);

    /// Any type that "platform/json.h" reads. A missing or unfit value is logged and gives the type's default.
    template <class T>
    T Get(std::string_view key) const {
        auto value = FromJson<T>(Text(key));
        if (!value) ReportUnfit(key, value.Error());
        return std::move(value).ValueOr(T{});
    }
    std::string String(std::string_view key) const;
    int Int(std::string_view key) const;
    double Number(std::string_view key) const;
    bool Bool(std::string_view key) const;

    /// The server address under `key`, or the stand-in server's when it is empty, without a closing '/'.
    std::string Server(std::string_view key) const;
    void SetStandInAddress(std::string address) { standInAddress_ = std::move(address); }

private:
    std::string_view Text(std::string_view key) const;
    static void ReportUnfit(std::string_view key, std::string_view error);

    std::map<std::string, RawJson, std::less<>> values_;
    std::string standInAddress_;
};

namespace platform {
const SettingsTable& Settings();
}

}  // namespace dwellmix
