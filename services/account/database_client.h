// The envelope in which the cloud keeps a save, and the rule that says which of two saves is the better.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/records/game_data.h"

namespace dwellmix {

struct DatabaseClient {
    static constexpr char kNobody[] = "null";

    std::string ClientID = kNobody;
    /// The save's `SaveTime`.
    double DateTime = 0;
    std::optional<dwellmix::GameData> GameData;

    /// Empty for a text that is no envelope with a save.
    static DatabaseClient Parse(std::string_view json);
    /// The text of an envelope whose save is already JSON: that of the same envelope written whole.
    static std::string Write(std::string_view clientId, double dateTime, std::string_view gameDataJson);
    bool IsEmpty() const { return ClientID == kNobody || !GameData; }
    /// 1 when its save has more tasks done than `other`, else -1.
    int CompareData(const dwellmix::GameData& other) const;
    void Fields(JsonFields& field);
};

/// Of one account's two saves the later wins, and the cloud's on a tie. A save of no account, or of another, gives way
/// only to one with more tasks done.
bool CloudSaveWins(const DatabaseClient& cloud, const GameData& local);

}  // namespace dwellmix
