// Cloud storage, in Firebase's REST form: finds where a stored file can be downloaded.
#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/result.h"

namespace dwellmix {

/// Asks about a storage address, "gs://<bucket>/<path>".
WebRequest RequestDownloadUrl(std::string_view storageAddress);
/// The download address that such a request, once done, has found.
Result<std::string> DownloadUrlFrom(const WebRequest& request);

}  // namespace dwellmix
