// What a reward id is worth inside an event, and where it goes.
#pragma once

#include <string_view>

#include "foundation/records/key_value.h"

namespace dwellmix {

struct EventReward {
    enum class To {
        Nowhere,  ///< a currency of a level that has no worth
        Counter,
        EventLevel,
        EventQueue,
        HomeQueue,
    };

    To to = To::Nowhere;
    int amount = 0;

    bool operator==(const EventReward&) const = default;
};

/// One unit of a task's reward or of the event shop's goods.
EventReward ValueOfReward(std::string_view rewardID);
/// The amount counts for coins and gems alone; any other reward is one unit.
EventReward ValueOfPassReward(const KeyValue& reward);

}  // namespace dwellmix
