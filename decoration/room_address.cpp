#include "decoration/room_address.h"

#include "foundation/assets/haulcraft.h"
#include "platform/cloud_storage.h"

namespace dwellmix {

RoomAddress::RoomAddress(std::string_view storageAddress, std::string bundleName)
    : request_(RequestDownloadUrl(storageAddress)), bundleName_(std::move(bundleName)) {}

std::string RoomAddress::Url() const {
    return DownloadUrlFrom(request_).ValueOr(Haulcraft::CombineForceDownLink(bundleName_));
}

}  // namespace dwellmix
