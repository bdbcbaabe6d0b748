// Secrets in the desktop's keyring, through libsecret, which opens with the first question. Without a keyring, or
// without libsecret, they last for the run only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/desktop/worker.h"
#include "platform/main_thread.h"
#include "platform/secure_storage.h"

namespace dwellmix {

class KeyringStorage final : public ISecureStorage {
public:
    /// Each installation has secrets of its own.
    KeyringStorage(std::string installation, MainThreadQueue& mainThread, std::string library = "libsecret-1.so.0");
    ~KeyringStorage() override;

    void Write(const std::string& key, const std::string& secret) override;
    void Read(const std::string& key, std::function<void(const std::string&)> done) override;

private:
    struct Secrets;
    /// Its calls, or null without it. Only for the worker, which opens it.
    const Secrets* Library();

    const std::string installation_;
    MainThreadQueue& mainThread_;
    std::map<std::string, std::string> written_;
    const std::string library_;
    std::unique_ptr<const Secrets> secrets_;
    /// A locked keyring asks for its password, and takes as long as the player does.
    Worker worker_;
};

}  // namespace dwellmix
