/*
 * Starts the storage lookup on construction; Url then prefers its answer to the link built from
 * the bundle's name.
 */
#include "decoration/room_address.h"

#include "foundation/assets/haulcraft.h"

namespace dwellmix {

RoomAddress::RoomAddress(std::string_view storageAddress, std::string bundleName)
    : lookup_(storageAddress), bundleName_(std::move(bundleName)) {}

std::string RoomAddress::Url() const {
    return lookup_.DownloadUrl().ValueOr(Haulcraft::CombineForceDownLink(bundleName_));
}

}  // namespace dwellmix
