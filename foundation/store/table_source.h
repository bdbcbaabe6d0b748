// Where a table's text comes from: remote configuration, or else the copy packaged with the game.
#pragma once

#include <string>

#include "platform/json.h"

namespace dwellmix {

/// Nothing is cached: each read takes the value that is active then.
struct TableSource {
    /// Empty for a table that is only packaged.
    std::string remoteKey;
    /// Below "tables/", without ".json".
    std::string packagedName;

    static TableSource Packaged(std::string name) { return {"", std::move(name)}; }

    /// Empty when there is no remote value, or the test switch is on.
    std::string RemoteText() const;
    std::string PackagedText() const;

    /// A remote text that is no `T` gives way to the packaged one, and that to an empty `T`. Both are logged.
    template <class T>
    T Read() const {
        if (const auto text = RemoteText(); !text.empty()) {
            auto remote = FromJson<T>(text);
            if (remote) return std::move(*remote);
            ReportUnfit("remote", remote.Error());
        }
        auto packaged = FromJson<T>(PackagedText());
        if (!packaged) ReportUnfit("packaged", packaged.Error());
        return std::move(packaged).ValueOr(T{});
    }

    template <class Row>
    std::vector<Row> ReadRows() const {
        return Read<std::vector<Row>>();
    }

private:
    void ReportUnfit(std::string_view copy, std::string_view error) const;
};

}  // namespace dwellmix
