// Secrets in the desktop's keyring, through libsecret. Without a keyring they last for the run only.
#pragma once

#include <map>

#include "platform/desktop/worker.h"
#include "platform/main_thread.h"
#include "platform/secure_storage.h"

namespace dwellmix {

class KeyringStorage final : public ISecureStorage {
public:
    /// Each installation has secrets of its own.
    KeyringStorage(std::string installation, MainThreadQueue& mainThread)
        : installation_(std::move(installation)), mainThread_(mainThread) {}

    void Write(const std::string& key, const std::string& secret) override;
    void Read(const std::string& key, std::function<void(const std::string&)> done) override;

private:
    const std::string installation_;
    MainThreadQueue& mainThread_;
    std::map<std::string, std::string> written_;
    /// A locked keyring asks for its password, and takes as long as the player does.
    Worker worker_;
};

}  // namespace dwellmix
