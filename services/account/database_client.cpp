/*
 * Converts the cloud's envelope to and from JSON and decides whether its save should replace the
 * local one.
 */
#include "services/account/database_client.h"

#include "platform/clock.h"
#include "platform/json.h"

namespace dwellmix {

DatabaseClient DatabaseClient::Parse(std::string_view json) {
    auto envelope = FromJson<DatabaseClient>(json).ValueOr({});
    if (envelope.IsEmpty()) return {};
    return envelope;
}

std::string DatabaseClient::Write(std::string_view clientId, double dateTime, std::string_view gameDataJson) {
    // Written without spaces, the keys and punctuation take 39 bytes, which leaves 25 for the
    // number.
    constexpr std::size_t kEnvelopeBytes = 64;
    JsonWriter writer;
    writer.Reserve(kEnvelopeBytes + clientId.size() + gameDataJson.size());
    writer.Open('{');
    writer.Key("ClientID");
    writer.String(clientId);
    writer.Key("DateTime");
    writer.Number(dateTime);
    writer.Key("GameData");
    // Copied in unchecked, so the caller must pass one complete JSON value.
    writer.Raw(gameDataJson);
    writer.Close('}');
    return writer.Take();
}

int DatabaseClient::CompareData(const dwellmix::GameData& other) const {
    // A tie counts as a loss: 12 tasks against 12 gives -1, as does an envelope without a save.
    return GameData && GameData->DoneTasks.size() > other.DoneTasks.size() ? 1 : -1;
}

void DatabaseClient::Fields(JsonFields& field) {
    field("ClientID", ClientID);
    field("DateTime", DateTime);
    field("GameData", GameData);
}

bool CloudSaveWins(const DatabaseClient& cloud, const GameData& local) {
    if (cloud.IsEmpty()) return false;
    // A local save bound to no account has no `userID`, which equals no client id, so it is judged
    // by tasks too.
    if (cloud.ClientID != local.userID) return cloud.CompareData(local) == 1;
    return DateTime::FromStamp(local.SaveTime) <= DateTime::FromStamp(cloud.DateTime);
}

}  // namespace dwellmix
