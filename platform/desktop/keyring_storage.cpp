#include "platform/desktop/keyring_storage.h"

#include <libsecret/secret.h>

#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr char kInstallation[] = "installation";
constexpr char kKey[] = "key";

const SecretSchema kSchema{"com.vantoro.dwellmix.Secret",
                           SECRET_SCHEMA_NONE,
                           {{kInstallation, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Makes a call of libsecret's that `stop` can cut short, and logs its failure.
template <class Call>
void AskKeyring(const std::stop_token& stop, Call call) {
    g_autoptr(GCancellable) cancellable = g_cancellable_new();
    g_autoptr(GError) error = nullptr;
    const std::stop_callback cancel(stop, [cancellable] { g_cancellable_cancel(cancellable); });
    call(cancellable, &error);
    if (error) LogInfo("Without a keyring, secrets last for this run only ({})", error->message);
}

}  // namespace

void KeyringStorage::Write(const std::string& key, const std::string& secret) {
    written_[key] = secret;
    worker_.Run([this, key, secret](const std::stop_token& stop) {
        AskKeyring(stop, [&](GCancellable* cancellable, GError** error) {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Dwellmix: " + key).c_str(),
                                       secret.c_str(), cancellable, error, kInstallation, installation_.c_str(), kKey,
                                       key.c_str(), nullptr);
        });
    });
}

void KeyringStorage::Read(const std::string& key, std::function<void(const std::string&)> done) {
    const auto answer = [this, done](const std::string& secret) { mainThread_.Post([=] { done(secret); }); };
    if (const auto known = written_.find(key); known != written_.end()) return answer(known->second);
    worker_.Run([this, key, answer](const std::stop_token& stop) {
        AskKeyring(stop, [&](GCancellable* cancellable, GError** error) {
            gchar* secret = secret_password_lookup_sync(&kSchema, cancellable, error, kInstallation,
                                                        installation_.c_str(), kKey, key.c_str(), nullptr);
            answer(secret ? secret : "");
            secret_password_free(secret);
        });
    });
}

}  // namespace dwellmix
