/*
 * Fetches a table's raw text from either source, for `Read` in the header to parse.
 */
#include "foundation/store/table_source.h"

#include "foundation/startup/firebase_service_controller.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/remote_config.h"

namespace dwellmix {

std::string TableSource::RemoteText() const {
    // An empty text makes `Read` pass over the remote copy without logging an error.
    if (remoteKey.empty() || FirebaseServiceController::Instance().isTestMode) return {};
    return platform::RemoteConfig().GetString(remoteKey);
}

std::string TableSource::PackagedText() const {
    // A failed read becomes empty text, which `Read` still tries to parse.
    return platform::Files().ReadPackaged("tables/" + packagedName + ".json").ValueOr("");
}

void TableSource::ReportUnfit(std::string_view copy, std::string_view error) const {
    LogError("The {} table {} cannot be read: {}", copy, packagedName, error);
}

}  // namespace dwellmix
