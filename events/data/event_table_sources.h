// Where the tables of one event come from.
#pragma once

#include <optional>

#include "foundation/store/table_source.h"

namespace dwellmix {

struct EventTableSources {
    TableSource items;
    /// Not every event has recipes.
    std::optional<TableSource> recipes;
    TableSource tasks;
    TableSource levels;
    TableSource firstBoard;
    TableSource firstDrops;
};

}  // namespace dwellmix
