// The merge board of both event scenes: the home board's rules, over the record and the tables of the current event.
#pragma once

#include "board/board_controller.h"

namespace dwellmix {

class GameplayEventController : public BoardController {
public:
    /// There must be one.
    static GameplayEventController& Instance();

    /// Opens the list of what a slot of a recipe item accepts.
    void ShowListSlotItremRequired(const std::string& itemID, int slot) const;

    const ItemDataBase* GetItemDataBase(std::string_view id) const override;
    bool TaskConditionContainItem(std::string_view id) const override;
    bool CanDropBubble() const override;
    std::string GetFireBaseTrackString(std::string_view name) const override;

    void OnStart() override;
};

}  // namespace dwellmix
