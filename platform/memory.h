// What the process asks of the system's memory.
#pragma once

namespace dwellmix {

/// Gives the system back the pages that the heap holds free, which a scene that has just been torn down leaves many of
/// and which the heap would otherwise keep for good.
void ReturnFreeMemory();

}  // namespace dwellmix
