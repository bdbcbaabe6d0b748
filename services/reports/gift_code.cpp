/*
 * Turns the server's JSON answer about a gift code into gifts that can be paid, or into a failure
 * whose text the player sees. ReadGiftReply parses the outer reply first and settles a refused
 * code, then reads each gift by itself and keeps those that CanGrant accepts against the item
 * table.
 */
#include "services/reports/gift_code.h"

#include "foundation/records/ids.h"
#include "platform/json.h"
#include "platform/localisation.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr int kValid = 0;

struct GiftCodeData {
    /// Read one by one, so that a bad entry does not cost the player the good ones.
    std::vector<RawJson> gift;
    std::string message;

    void Fields(JsonFields& field) {
        field("gift", gift);
        field("message", message);
    }
};

struct GiftCodeRespone {
    std::optional<int> code;
    std::optional<GiftCodeData> result;

    void Fields(JsonFields& field) {
        field("code", code);
        field("result", result);
    }
};

// A currency is known by the chain of its parsed id and needs no row in the item table; any other
// key does. An amount of 0 or less fails for both.
bool CanGrant(const KeyValue& gift, const ItemTable& items) {
    const ItemId id = ItemId::Parse(gift.Key);
    const bool isCurrency = id.chain == Chain::Coins || id.chain == Chain::Energy || id.chain == Chain::Gems ||
                            id.chain == Chain::Experience;
    return gift.GetValueToInt() > 0 && (isCurrency || items.Find(gift.Key));
}

}  // namespace

void GiftCodeChecking::Fields(JsonFields& field) {
    field("appId", appId);
    field("deviceId", deviceId);
    field("os", os);
    field("code", code);
}

Result<KeyValues> ReadGiftReply(std::string_view body, const ItemTable& items) {
    const Failure unusable{Translate("txt_gift_code_error")};
    const auto reply = FromJson<GiftCodeRespone>(body);
    // Past this line both optionals hold a value, so the code below may dereference them
    // unchecked.
    if (!reply || !reply->code || !reply->result) return unusable;
    if (reply->code != kValid) return reply->result->message.empty() ? unusable : Failure{reply->result->message};

    KeyValues gifts;
    for (const RawJson& entry : reply->result->gift) {
        if (const auto gift = FromJson<KeyValue>(entry.text); gift && CanGrant(*gift, items)) {
            gifts.push_back(*gift);
        } else {
            LogWarning("A gift that cannot be granted is left out: {}", entry.text);
        }
    }
    // A success therefore holds at least one gift, even when other entries were dropped.
    if (gifts.empty()) return unusable;
    return gifts;
}

}  // namespace dwellmix
