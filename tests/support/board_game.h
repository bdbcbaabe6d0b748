// The main board alone on the stage, with stand-ins for the floors above it that remember what they were asked.
#pragma once

#include "board/board_layout.h"
#include "board/ports.h"
#include "foundation/store/data_controller.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {

struct BoardNeighbours final : Component, IHud, IAds, ICloudSave, IBoardCoach {
    /// Such as "shop 6", "coins 3" or "buy energy".
    std::vector<std::string> asked;
    std::string energyCountdown;
    int cloudPushes = 0;
    bool hasVideos = true;
    /// Of the video that was asked for last.
    std::function<void()> reward, close;

    void SpawnRewardCoin(int value, Vec2, bool) override { Note("coins", value); }
    void SpawnRewardGem(int value, Vec2, bool) override { Note("gems", value); }
    void SpawnRewardEnergy(int value, Vec2, bool) override { Note("energy", value); }
    void SpawnRewardEXP(int value, Vec2, bool) override { Note("experience", value); }
    void ShowShop(ShopPage page) override { Note("shop", int(page)); }
    void ShowBuyEnergy() override { asked.emplace_back("buy energy"); }
    void ShowInGameNotification(const std::string& text) override { asked.push_back(text); }
    void UpdateTextEnergyCountTime(bool, const std::string& text) override { energyCountdown = text; }

    int GetRemainQuota(std::string_view) const override { return hasVideos ? 1 : 0; }
    bool HaveRemainQuota(std::string_view, bool) override { return hasVideos; }
    bool CanShowAds(std::string_view, bool) override { return hasVideos; }
    bool CanShowAdsCountDownCompleted(std::string_view, bool) override { return hasVideos; }
    void ShowVideoReward(const std::string& adsName, const Tracked& owner, std::function<void()> onReward,
                         std::function<void()> onClosed, int) override;

    void PostData(std::string_view /*saveJson*/) override { ++cloudPushes; }

    void BlueChestTutorial() override { asked.emplace_back("blue chest"); }
    void ShowBubbleTutorial(IHolder* cell) override { asked.emplace_back(cell ? "bubble" : "no bubble"); }
    void ActivePassiveArrow(Vec2, float, bool) override { asked.emplace_back("arrow"); }
    void DoPassiveInventoryTutorial(Vec2, Vec2) override { asked.emplace_back("inventory hint"); }

private:
    void Note(std::string_view what, int value);
};

class BoardGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    /// A player to whom all of the board is open. `Open` starts on it.
    GameData save = PreparedSave("0_1_12");
    Ref<BoardNeighbours> above;

    ItemRecord Put(std::string id, Point cell, ITEM_STATUS status = ITEM_STATUS::NONE);
    /// Fills every cell that `save` leaves free with an item that merges with nothing.
    void FillBoard();
    void Open();
    /// Closes the game, lets time pass, and opens the board of the save that it left.
    void Reopen(double secondsAway);

    static GamePlayController& Board() { return GamePlayController::Instance(); }
    static GameData& Data() { return DataController::Instance().GetGameData(); }
    static Vec2 Where(Point cell) { return BoardController::InPlay().GetItemHolder(cell)->GetPosition(); }
    /// By the records; null and empty for a free cell.
    static ItemRecord RecordAt(Point cell);
    static std::string IdAt(Point cell);
    static ItemController& ItemAt(Point cell);

    /// Each waits for what it sets flying to land.
    void TapCell(Point cell, int times = 1);
    /// Touches no cell on the way.
    void DragCell(Point from, Point to);
    /// Whole seconds, in few frames.
    void Wait(int seconds) { Run(seconds, 0.25F); }
};

}  // namespace dwellmix
