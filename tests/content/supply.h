// What a player can be sure of having at a task, without luck, videos or the shop.
#pragma once

#include <set>

#include "tests/content/shipped_content.h"

namespace dwellmix::content {

using Ids = std::set<std::string>;

/// For each task that can become current, the tasks that are certain to be done by then.
std::map<std::string, Ids> TasksDoneBefore(const BoardContent& board);

/// The player level that the rewards of these home tasks alone reach.
int LevelAfter(const Ids& doneTasks);

/// The items that can be made over and over once these tasks are done.
Ids RenewableItems(const BoardContent& board, const Ids& doneTasks);

}  // namespace dwellmix::content
