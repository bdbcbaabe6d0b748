/*
 * Stores and looks up secrets on a worker, since the keyring may block, and answers reads through
 * the main thread's queue. A write also goes into `written_`, which a read asks first, so a secret
 * of this run is found even without a keyring. That map has no lock, so `Write` and `Read` belong
 * on one thread, while `secrets_` is touched by the worker's tasks alone.
 */
#include "platform/desktop/keyring_storage.h"

#include <libsecret/secret.h>

#include "platform/desktop/late_library.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

// Stored secrets are found again by these names, so changing one would lose sight of them.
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
    // If a stop was already requested, this cancels at once and the call fails rather than waits.
    // It is declared after `cancellable`, and so is gone before that is released.
    const std::stop_callback cancel(stop, [cancellable] { g_cancellable_cancel(cancellable); });
    call(cancellable, &error);
    if (error) LogInfo("Without a keyring, secrets last for this run only ({})", error->message);
}

}  // namespace

// The pointers outlive `library`, which never closes what it opened. `error` has to stay the last
// member, since members are initialised in order and it reports on the lookups before it.
struct KeyringStorage::Secrets {
    explicit Secrets(LateLibrary library)
        : store(library.Find<decltype(&secret_password_store_sync)>("secret_password_store_sync")),
          lookup(library.Find<decltype(&secret_password_lookup_sync)>("secret_password_lookup_sync")),
          free(library.Find<decltype(&secret_password_free)>("secret_password_free")),
          error(library.Error()) {}

    decltype(&secret_password_store_sync) store;
    decltype(&secret_password_lookup_sync) lookup;
    decltype(&secret_password_free) free;
    std::string error;
};

KeyringStorage::KeyringStorage(std::string installation, MainThreadQueue& mainThread, std::string library)
    : installation_(std::move(installation)), mainThread_(mainThread), library_(std::move(library)) {}

KeyringStorage::~KeyringStorage() = default;

// A failure is kept as well, so the library is tried and its absence logged only once.
const KeyringStorage::Secrets* KeyringStorage::Library() {
    if (!secrets_) {
        secrets_ = std::make_unique<const Secrets>(LateLibrary(library_));
        if (!secrets_->error.empty())
            LogInfo("Without a keyring, secrets last for this run only ({})", secrets_->error);
    }
    return secrets_->error.empty() ? secrets_.get() : nullptr;
}

void KeyringStorage::Write(const std::string& key, const std::string& secret) {
    written_[key] = secret;
    worker_.Run([this, key, secret](const std::stop_token& stop) {
        const Secrets* secrets = Library();
        if (!secrets) return;
        AskKeyring(stop, [&](GCancellable* cancellable, GError** error) {
            secrets->store(&kSchema, SECRET_COLLECTION_DEFAULT, ("Dwellmix: " + key).c_str(), secret.c_str(),
                           cancellable, error, kInstallation, installation_.c_str(), kKey, key.c_str(), nullptr);
        });
    });
}

void KeyringStorage::Read(const std::string& key, std::function<void(const std::string&)> done) {
    // Copies the secret and posts it, so `done` never runs inside `Read`, even when the answer is
    // already known.
    const auto answer = [this, done](const std::string& secret) { mainThread_.Post([=] { done(secret); }); };
    if (const auto known = written_.find(key); known != written_.end()) return answer(known->second);
    worker_.Run([this, key, answer](const std::stop_token& stop) {
        const Secrets* secrets = Library();
        if (!secrets) return answer("");
        AskKeyring(stop, [&](GCancellable* cancellable, GError** error) {
            gchar* secret = secrets->lookup(&kSchema, cancellable, error, kInstallation, installation_.c_str(), kKey,
                                            key.c_str(), nullptr);
            // A secret that is missing and a lookup that failed both answer with an empty string.
            // The answer has its own copy before the original is freed.
            answer(secret ? secret : "");
            secrets->free(secret);
        });
    });
}

}  // namespace dwellmix
