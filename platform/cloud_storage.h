// Cloud storage, in Firebase's REST form: finds where a stored file can be downloaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace dwellmix {

class ICourier;

/// A question to the storage. The answer arrives on another thread, which only stores it; the asker looks each frame.
class StorageLookup {
public:
    /// `storageAddress` is "gs://<bucket>/<path>".
    explicit StorageLookup(std::string_view storageAddress);

    bool IsDone() const;
    /// Once it is done.
    Result<std::string> DownloadUrl() const;

private:
    struct Answer;

    std::string fileUrl_;
    std::shared_ptr<Answer> answer_;
};

namespace platform {
/// Not the cloud save's, so that neither a save nor a room ever waits for the other.
ICourier& StorageCourier();
}  // namespace platform

}  // namespace dwellmix
