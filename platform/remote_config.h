// Remote configuration, in Firebase's REST form. Fetched values count once activated, and then outlast the run.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/result.h"

namespace dwellmix {

enum class DependencyStatus { Available, UnavailableOther };

std::string_view ToString(DependencyStatus status);

class RemoteConfigClient {
public:
    /// Starts with the values that an earlier run left in the file at `path`.
    explicit RemoteConfigClient(std::string path);

    /// The cloud services are available when the settings name a project.
    DependencyStatus CheckDependencies() const;
    /// Always asks the server: nothing is cached.
    WebRequest Fetch() const;
    /// Makes the values of a finished fetch the active ones. A failed or malformed fetch changes nothing.
    Outcome Activate(const WebRequest& fetch);
    /// Empty when the key has no active value.
    std::string GetString(std::string_view key) const;

private:
    std::string path_;
    std::map<std::string, std::string, std::less<>> active_;
};

namespace platform {
RemoteConfigClient& RemoteConfig();
}

}  // namespace dwellmix
