// Reads any text as each record that comes from a table, a stored preference or a server, and writes back what it
// read: neither may fail in any way but an error.
#include <cstdint>
#include <stdexcept>

#include "events/data/game_season_event_data_controller.h"
#include "events/data/recipes.h"
#include "events/pass/pass_rules.h"
#include "foundation/assets/bundle_versions.h"
#include "foundation/records/deco_catalogue.h"
#include "foundation/records/game_data.h"
#include "foundation/records/item_data_base.h"
#include "foundation/records/key_value.h"
#include "foundation/records/player_tables.h"
#include "foundation/records/shop_tables.h"
#include "platform/json.h"
#include "services/account/database_client.h"
#include "services/ads/ad_quotas.h"
#include "services/ads/campaigns/ads_campaign.h"
#include "services/ads/ladder/free_videos_ads_data.h"
#include "tests/fuzz/fuzzed_device.h"

namespace dwellmix {
namespace {

// Reads the text as one record, writes it, then reads and writes that result again. The second
// text must equal the first, which shows that nothing is lost or altered on the way through.
template <class Record>
void ReadAndWrite(std::string_view text) {
    const auto record = FromJson<Record>(text);
    // Most mutated text is no valid record, so a refusal is an expected outcome and ends the
    // check.
    if (!record) return;
    const std::string written = ToJson(*record);
    const auto again = FromJson<Record>(written);
    // Nothing here catches the exception, so it ends the process and libFuzzer reports the input
    // as a crash.
    if (!again) throw std::logic_error("A record that was read cannot be read back: " + again.Error());
    // Compares with the first written text, not with the input, whose spacing alone could differ.
    if (ToJson(*again) != written) throw std::logic_error("A record changes when it is read back: " + written);
}

// The fold tries the types from left to right on the same text; a type that refuses it does not
// stop the next.
template <class... Records>
void ReadAsEach(std::string_view text) {
    (ReadAndWrite<Records>(text), ...);
}

}  // namespace
}  // namespace dwellmix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dwellmix;
    // Static, so the clock and dice are installed at the first input and stay for the rest. The
    // dice are not reseeded between inputs.
    static const FuzzedDevice device;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAsEach<GameData, std::vector<ItemDataBase>, std::vector<GameTask>, std::vector<HouseData>,
               std::vector<KeyValueMaxLevel>, std::vector<PlayerLevelData>, std::vector<ShopItemConfig>,
               std::vector<InitItemIDs>, std::vector<BattlePassLevelData>, std::vector<BattlePassElementData>,
               std::vector<ItemType8Config>, std::vector<SeasonEventConfig>, VersionDataCollection,
               CurrentDownLoadedBundleInfo, DatabaseClient, AdsDataCollection, AdsCampaignCollection, FreeVideosAdsData,
               std::map<std::string, RawJson>>(text);
    return 0;
}
