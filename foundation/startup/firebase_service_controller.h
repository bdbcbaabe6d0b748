// The gateway to the cloud's remote configuration and analytics. Its fetch at launch is what sets the game going.
#pragma once

#include <string>
#include <string_view>

#include "foundation/store/table_source.h"
#include "foundation/toolkit/manager.h"
#include "platform/analytics.h"

namespace dwellmix {

// A table getter only describes where a table is found; the rows are read when the caller asks the
// returned TableSource for them. The getters and the analytics calls are static and use neither of
// the two fields declared here, which hold the test switch and the state of the launch.
class FirebaseServiceController : public Manager<FirebaseServiceController> {
public:
    /// Every table comes from its packaged copy.
    bool isTestMode = false;

    /// Has the bundles prepared when the fetch ends or has taken too long, whichever comes first.
    void OnStart() override;

    // Tables: `GetItemData().ReadRows<ItemDataBase>()`.
    static TableSource GetIAPPacksData() { return MainTable("IAP_Config"); }
    static TableSource GetPlayerClassifyData() { return MainTable("Player_Classify_Data"); }
    static TableSource GetInfoMaxLevel() { return MainTable("Info_Max_Level"); }
    static TableSource GetItemData() { return MainTable("Item_Data"); }
    static TableSource GetTaskData() { return MainTable("Task_Data"); }
    static TableSource GetLevelData() { return MainTable("Level_Data"); }
    // The plural "Drops" belongs to the main table alone. The event and season tables of the same
    // kind use "First_Drop_Data".
    static TableSource GetFirstDropsData() { return MainTable("First_Drops_Data"); }
    static TableSource GetFirstBoardData() { return MainTable("First_Board_Data"); }
    // The words of this key have no underscore between them, unlike those of its neighbours.
    // MainTable passes the text on as it stands, so the spelling has to match the stored table
    // exactly.
    static TableSource GetDecorateConfig() { return MainTable("DecorateConfig"); }
    static TableSource GetDoubleBubbleConfig() { return MainTable("Double_Bubble_Config"); }
    static TableSource GetShopItemConfig() { return MainTable("Shop_Item_Config"); }
    // This key is in lower case, where the other main tables start with a capital.
    static TableSource GetVersionApp() { return MainTable("version_data"); }
    /// The remote list of bundle versions, or else the one last used or the packaged one, as text.
    static std::string GetDefaultBundleVersion();

    // The id becomes part of the key, so each event has tables of its own: id 3 gives
    // "EV3_Level_Data" beside the main "Level_Data". No check is made here that such an event
    // exists.
    static TableSource GetEventPlayerLevelData(int eventID) { return EventTable(eventID, "Level_Data"); }
    static TableSource GetEventTaskData(int eventID) { return EventTable(eventID, "Task_Data"); }
    static TableSource GetFirstBoardDataDefault(int eventID) { return EventTable(eventID, "First_Board_Data"); }
    static TableSource GetEventItemType8Config(int eventID) { return EventTable(eventID, "Item_Type_8_Data"); }
    static TableSource GetEventFirstDropDataDefault(int eventID) { return EventTable(eventID, "First_Drop_Data"); }
    // Builds its source as the other event getters do, but also logs the id on each call.
    static TableSource GetEventItemDataDefault(int eventID);

    // The empty folder puts the table directly under "SeasonEvent/".
    static TableSource GetSSFirstBoardDataDefault() { return SeasonTable("", "First_Board_Data"); }
    static TableSource GetSSEventFirstDropDataDefault() { return SeasonTable("", "First_Drop_Data"); }
    static TableSource GetSSEventItemDataDefault() { return SeasonTable("", "Item_Data"); }
    static TableSource GetSSEventItemType8Config() { return SeasonTable("", "Item_Type_8_Data"); }
    static TableSource GetSSEventTaskData() { return SeasonTable("", "Task_Data"); }
    static TableSource GetSSEventPlayerLevelData() { return SeasonTable("", "Level_Data"); }
    // The battle pass tables lie one folder deeper than the other season tables, but their keys
    // carry the same prefix.
    static TableSource GetBattlePassLevelsData() { return SeasonTable("BattlePass/", "BPLevel_Data"); }
    static TableSource GetBattlePassElementsData() { return SeasonTable("BattlePass/", "BPElements_Data"); }

    // Analytics
    static void FASetEvent(std::string_view name, const AnalyticsParameters& parameters);
    static void FALogEvent(std::string_view name);
    static void FASetUserProperty(std::string_view name, std::string_view property);
    static void EarnGold(const std::string& earnSource, int value);
    static void EarnGem(const std::string& earnSource, int value);
    static void SpendGold(const std::string& spentOn, int value);
    static void SpendGem(const std::string& spentOn, int value);
    static void TrackingLevelStart(const std::string& taskID);
    static void TrackingLevelEnd(const std::string& taskID);
    static void TrackingBooster(const std::string& boosterName, const std::string& taskID);
    static void TrackingIAPOnTask(const std::string& packID, const std::string& taskID);
    static void TrackingAdsShow(const std::string& source);
    static void TrackingAdsViewed(const std::string& source);
    static void AdsRewardOffer(const std::string& source);
    static void AdsRewardClick(const std::string& source);
    static void AdsRewardShow(const std::string& source);
    static void AdsRewardFail(const std::string& source, const std::string& errormsg);
    static void AdsRewardComplete(const std::string& source, int value);
    static void AdsInterLoad(const std::string& source);
    static void AdsInterShow(const std::string& source);
    static void AdsInterFail(const std::string& source, const std::string& errormsg);
    static void AdsInterClick(const std::string& source);
    static void TrackingSSEvent(const std::string& status);

    /// "0_1_13" gives "1013".
    static std::string ConvertTaskID2Number(std::string_view taskID);

private:
    // Both texts of the source are the same here, so a main table has neither a prefix nor a
    // folder.
    static TableSource MainTable(const std::string& key) { return {key, key}; }
    static TableSource EventTable(int eventID, std::string_view table);
    // Takes no event id, because the season's prefix is fixed inside the function. Moving to
    // another prefix there moves all the season getters at once.
    static TableSource SeasonTable(std::string_view folder, std::string_view table);

    // Can end without starting the bundles when the Firebase dependencies are not available, and
    // relies on PrepareAfterTimeout to do it then.
    Routine FetchRemoteConfig();
    // The fallback that keeps a slow or silent network from holding up the launch for good.
    Routine PrepareAfterTimeout();

    // True once either routine has claimed the start of the preparation; it does not mean that the
    // bundles are ready. Nothing sets it back, so the preparation is started from here at most
    // once for each object.
    bool isPreparedBundle_ = false;
};

}  // namespace dwellmix
