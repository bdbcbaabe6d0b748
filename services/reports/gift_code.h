// The question about a gift code, and what the server's answer grants.
#pragma once

#include <string>
#include <string_view>

#include "foundation/records/key_value.h"
#include "foundation/store/table.h"
#include "platform/result.h"

namespace dwellmix {

struct GiftCodeChecking {
    std::string appId;
    std::string deviceId;
    std::string os;
    std::string code;

    void Fields(JsonFields& field);
};

/// The gifts, without any entry that is not a positive amount of a currency or of one of `items`. The failure's text
/// is for the player: the server's own for a refused code, else ours.
Result<KeyValues> ReadGiftReply(std::string_view body, const ItemTable& items);

}  // namespace dwellmix
