// Secrets that outlast a run where the system can guard them. They never go into a file of the game's.
#pragma once

#include <functional>
#include <string>

namespace dwellmix {

class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;

    virtual void Write(const std::string& key, const std::string& secret) = 0;
    /// Answers on the main thread in a later frame, with an empty text when there is no such secret.
    virtual void Read(const std::string& key, std::function<void(const std::string&)> done) = 0;
};

namespace platform {
ISecureStorage& SecureStorage();
}

}  // namespace dwellmix
