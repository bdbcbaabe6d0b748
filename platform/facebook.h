// Facebook's login and Graph. Callbacks run on the main thread, never before the call has returned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace dwellmix {

class IFacebook {
public:
    virtual ~IFacebook() = default;

    virtual bool IsInitialized() const = 0;
    /// `onHideGame` hears whenever Facebook's own screens cover the game or leave it.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;

    /// A login outlasts the run.
    virtual bool IsLoggedIn() const = 0;
    /// Afterwards, `IsLoggedIn` says how it went.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual void LogOut() = 0;
    /// A secret; empty while not logged in.
    virtual std::string AccessToken() const = 0;

    /// `query` is a path with its parameters, such as "/me?fields=name".
    virtual WebRequest GraphGet(const std::string& query) = 0;
};

namespace platform {
IFacebook& Facebook();
}

}  // namespace dwellmix
