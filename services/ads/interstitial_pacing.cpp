/*
 * Decides whether a requested interstitial may show, first by a count for its kind and then by the
 * play time since the last one shown, whatever its kind.
 */
#include "services/ads/interstitial_pacing.h"

namespace dwellmix {
namespace {

struct KindTraits {
    const char* name;
    int AdsFullCondition::*requestsToSkip;
};

/// In the order of `InterstitialKind`.
constexpr std::array<KindTraits, 4> kKinds{{{"RoomSwitch", &AdsFullCondition::RoomSwitchCount},
                                            {"ToMerge", &AdsFullCondition::ToMergeCount},
                                            {"ShopQuit", &AdsFullCondition::ShopQuitCount},
                                            {"Decor", &AdsFullCondition::DecorCount}}};

}  // namespace

const char* NameOf(InterstitialKind kind) {
    return kKinds[std::size_t(kind)].name;
}

// With a skip count of 2, requests one and two are refused, and the third resets the count and
// goes on to the time test.
bool InterstitialPacing::Admit(InterstitialKind kind, const AdsFullCondition& rule, double playSeconds) {
    int& skipped = skipped_[std::size_t(kind)];
    if (skipped < rule.*kKinds[std::size_t(kind)].requestsToSkip) {
        ++skipped;
        return false;
    }
    skipped = 0;
    return playSeconds - timeStamp > rule.TimeCheck;
}

}  // namespace dwellmix
