// Tells a run which purchases the one before it had saved, but not confirmed to the store, when it died.
// The save cannot say so itself, so a preference notes the purchases together with the save file as it was without
// them.
#pragma once

#include <string>
#include <vector>

namespace dwellmix::GrantJournal {

/// The next writing of the save will hold the goods of these transactions.
void Write(std::vector<std::string> transactionIds);
/// The noted transactions if the save has been written since, else none.
std::vector<std::string> Saved();
void Clear();

}  // namespace dwellmix::GrantJournal
