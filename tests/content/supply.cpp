/*
 * Works out what a player must have by the time a task comes up. TasksDoneBefore follows the
 * unlocks between tasks, and the sets it returns are what LevelAfter and RenewableItems take as
 * done tasks. RenewableItems starts from the owned items, which are the leftovers of the opening
 * merges plus the rewards of those tasks and of the levels they reach. LevelAfter reads the home
 * board's tables, whichever board is being examined. Nothing is cached here, so each call does the
 * whole work again.
 */
#include "tests/content/supply.h"

#include "foundation/assets/resource_helper.h"

namespace dwellmix::content {
namespace {

/// What is left in the player's hands after making every merge that the first board offers.
Ids OpeningItems(const BoardContent& board) {
    std::multiset<std::string> loose;
    std::multiset<std::string> cobwebbed;
    for (const auto& placed : board.firstBoard) {
        if (placed.status == ITEM_STATUS::COBWEBBED) {
            cobwebbed.insert(placed.ID);
        } else if (placed.status != ITEM_STATUS::SEAL_CARTON) {
            loose.insert(placed.ID);
        }
    }
    const auto canMerge = [&](const std::string& id) {
        const auto* item = board.items.Find(id);
        return item && item->HasNextLevel() && loose.count(id) + cobwebbed.count(id) >= 2;
    };
    // The search starts over after each merge, because the new item may complete another pair: two
    // loose A make a B, which can then merge with a cobwebbed B. Every merge leaves one piece
    // fewer, so the loop ends.
    for (auto next = loose.end(); (next = std::ranges::find_if(loose, canMerge)) != loose.end();) {
        // The partner comes from the cobwebs if one is there. Extracting by value removes a single
        // copy, where erasing by value would remove all equal ones.
        const std::string id = loose.extract(next).value();
        (cobwebbed.contains(id) ? cobwebbed : loose).extract(id);
        loose.insert(board.items.Find(id)->MergeID);
    }
    // Pieces still under cobwebs are left out, and copies collapse into one id.
    return {loose.begin(), loose.end()};
}

Ids OwnedItems(const BoardContent& board, const Ids& doneTasks) {
    Ids owned = OpeningItems(board);
    for (const auto& task : board.tasks) {
        if (!doneTasks.contains(task.TaskID)) continue;
        for (const auto& reward : task.Rewards) owned.insert(reward.Key);
    }
    // An event's levels pay into the home game, not onto the event's board.
    const int reached = board.IsHome() ? LevelAfter(doneTasks) : 0;
    // Reaching level 3 pays the rows of levels 1 and 2.
    for (const auto& level : board.levels) {
        if (level.Level >= reached) continue;
        for (const auto& reward : level.Rewards) owned.insert(reward.Key);
    }
    return owned;
}

}  // namespace

std::map<std::string, Ids> TasksDoneBefore(const BoardContent& board) {
    std::map<std::string, Ids> before;
    const auto addDone = [&](Ids& done, const std::string& id) {
        done.insert(before[id].begin(), before[id].end());
        done.insert(id);
    };
    std::vector<std::string> finished;
    // The table may list tasks in any order. A pass finishes at least one task as long as one can
    // be finished, so as many passes as tasks are enough.
    for (std::size_t pass = 0; pass < board.tasks.size(); ++pass) {
        for (const auto& task : board.tasks) {
            if (Contains(finished, task.TaskID)) continue;
            const bool unlocksItself = task.TaskType != TaskType::Repeatable && !task.UnlockRequirements.empty() &&
                                       task.ArePrerequisitesDone(finished);
            // A task without requirements, or a repeatable one, has to wait until it has an entry
            // here, which a finished task makes by listing it in TaskUnlock.
            if (!unlocksItself && !before.contains(task.TaskID)) continue;
            Ids& done = before[task.TaskID];
            // The sets carry over: if A unlocks B and C requires B, then B gets {A} and C gets {A,
            // B}.
            for (const auto& [kind, id] : task.UnlockRequirements) {
                if (kind == Requirement::Task) addDone(done, id);
            }
            finished.push_back(task.TaskID);
            for (const auto& id : task.TaskUnlock) {
                if (!before.contains(id)) addDone(before[id], task.TaskID);
            }
        }
    }
    return before;
}

int LevelAfter(const Ids& doneTasks) {
    int experience = 0;
    for (const auto& task : Home().tasks) {
        if (!doneTasks.contains(task.TaskID) || task.OpensRoom()) continue;
        for (const auto& reward : task.Rewards) {
            if (ItemId::Parse(reward.Key).chain != Chain::Experience) continue;
            experience += ResourceHelper::AmountOf(reward.Key) * reward.GetValueToInt();
        }
    }
    int level = 1;
    // With rows of 10, 20 and 30, an experience of 35 leaves 25, then 5, then -25, so the level is
    // 3.
    for (const auto& row : Home().levels) {
        experience -= row.Exp;
        if (experience >= 0) ++level;
    }
    return level;
}

Ids RenewableItems(const BoardContent& board, const Ids& doneTasks) {
    const Ids owned = OwnedItems(board, doneTasks);
    Ids made;
    const auto isMade = [&](const std::string& id) { return made.contains(id); };
    std::size_t known = 0;
    // A pass can add items that earlier rows were waiting for, so passes repeat until one adds
    // nothing. If the table lists C, B, A and then a producer of A, the passes add A, B and C in
    // turn, and the fourth ends the loop.
    do {
        known = made.size();
        for (const auto& item : board.items) {
            if (isMade(item.ID) && item.HasNextLevel()) made.insert(item.MergeID);
            // The producer itself must be owned; being able to make one does not count.
            if (owned.contains(item.ID) && item.ItemType == ItemType::TimedProducer && item.DropItemLastID.empty()) {
                for (const auto& drop : item.DropItem) made.insert(drop.Key);
            }
        }
        for (const auto& item : board.recipeItems) {
            for (const auto& recipe : item.Receipts) {
                if (owned.contains(item.ItemID) && std::ranges::all_of(recipe.Source, isMade))
                    made.insert(recipe.Final);
            }
        }
    } while (made.size() > known);
    return made;
}

}  // namespace dwellmix::content
