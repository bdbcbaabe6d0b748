/*
 * Checks that a data folder held by one lock refuses a second, whatever name the second gives, and
 * can be taken again once the first is destroyed.
 */
#include "platform/desktop/data_folder_lock.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;

// An empty result means that the lock was taken; it is let go on return, so one probe does not
// stand in the way of the next.
std::string RefusalOf(const std::string& folder, std::string_view holder = "game") {
    try {
        const DataFolderLock lock(folder, holder);
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
    return {};
}

TEST(DataFolderLock, KeepsOutASecondHolderUntilTheFirstHasGone) {
    const TempFolder folder;
    std::optional<DataFolderLock> first(std::in_place, folder / "state", "stand-in server");
    EXPECT_THAT(RefusalOf(folder / "state", "stand-in server"),
                HasSubstr("another stand-in server is already running"));
    EXPECT_THAT(RefusalOf(folder / "state"), HasSubstr("another game is already running"));
    first.reset();
    EXPECT_EQ(RefusalOf(folder / "state"), "");
    EXPECT_THAT(RefusalOf(folder / "state/lock/below"), HasSubstr("cannot write to the data folder"));
}

}  // namespace
}  // namespace dwellmix
