// The cloud client against the cloud's own local emulators, which scripts/check_emulators.sh starts and names in
// DWELLMIX_AUTH_EMULATOR and, where it could run those too, DWELLMIX_DATABASE_EMULATOR and DWELLMIX_STORAGE_EMULATOR.
// Without them these skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <mutex>

#include "platform/cloud_storage.h"
#include "platform/crypto.h"
#include "platform/desktop/curl_courier.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/standin/test_accounts.h"
#include "platform/url.h"
#include "tests/support/headless_facilities.h"

namespace dwellmix {
namespace {

using namespace std::chrono_literals;

// Gives the base address of the emulator that a variable names, or an empty string when the
// variable is unset, which the tests take as their cue to skip.
std::string Emulator(const char* variable) {
    const char* address = std::getenv(variable);
    return address ? fmt::format("http://{}", address) : "";
}

/// Keeps the last renewal's answer, and the token that the request after it was signed with.
class RenewalWatch final : public ICourier {
public:
    void Carry(HttpRequest request, Answered answered) override {
        // Worked out before the request is moved into the real courier below.
        const bool isRenewal = request.url.find("/v1/token?") != std::string::npos;
        if (const auto auth = request.url.find("auth="); auth != std::string::npos) {
            const std::lock_guard lock(mutex_);
            // Takes everything after "auth=" up to the end of the address, so the token has to be
            // the last parameter. For example, "?ns=x&auth=a%2Eb" yields "a.b".
            signedWith_ = UnescapeUrl(request.url.substr(auth + 5));
        }
        // The status is stored before the answer is passed on, so whatever the client does next
        // already finds the renewal listed. The lock ends with the inner block: the callback may
        // send another request, and Carry would then deadlock on a mutex still held.
        real_.Carry(std::move(request), [this, isRenewal, answered](const HttpResponse& response) {
            if (isRenewal) {
                const std::lock_guard lock(mutex_);
                renewals_.push_back(response.status);
            }
            answered(response);
        });
    }
    void FinishErrands() override { real_.FinishErrands(); }

    std::vector<int> Renewals() const {
        const std::lock_guard lock(mutex_);
        return renewals_;
    }
    std::string SignedWith() const {
        const std::lock_guard lock(mutex_);
        return signedWith_;
    }

private:
    CurlCourier real_;
    mutable std::mutex mutex_;
    // Holds the status of each renewal in order of arrival, so a test can also tell that there was
    // exactly one.
    std::vector<int> renewals_;
    std::string signedWith_;
};

// Names only the keys that are needed from the lookup's reply: {"users":[{"localId":"u1"}]} gives
// one user with the id "u1".
struct LookedUp {
    struct User {
        std::string localId;
        void Fields(JsonFields& field) { field("localId", localId); }
    };
    std::vector<User> users;
    void Fields(JsonFields& field) { field("users", users); }
};

/// The service gives no token to a provider for an e-mail that another provider vouched for first, and the emulator
/// keeps its accounts from test to test: so Sam signs in with Apple alone here, and Alex with Facebook.
class Emulators : public testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test's body from running, so a body can count on the
        // facilities being installed.
        if (auth.empty()) GTEST_SKIP() << "DWELLMIX_AUTH_EMULATOR names no emulator: scripts/check_emulators.sh does";
        facilities.clock = clock;
        facilities.settings = std::make_shared<SettingsTable>();
        const std::string database = Emulator("DWELLMIX_DATABASE_EMULATOR");
        // Without a database emulator, reads go to the auth emulator. That suffices for the
        // renewal test, which needs a signed request to be sent but ignores its answer.
        const ToJsonMap settings{{"authUrl", auth + "/identitytoolkit.googleapis.com"},
                                 {"tokenUrl", auth + "/securetoken.googleapis.com"},
                                 {"databaseUrl", database.empty() ? auth : database + "/?ns=demo-dwellmix"},
                                 {"storageUrl", Emulator("DWELLMIX_STORAGE_EMULATOR")},
                                 {"firebaseApiKey", "dwellmix-placeholder-key"}};
        facilities.storageCourier = std::make_shared<CurlCourier>();
        ASSERT_TRUE(facilities.settings->Overlay(ToJson(settings)));
        installed.emplace(facilities);
    }

    // Turns a call that answers through a callback into one that returns its answer. The loop runs
    // the queue on this thread, since answers posted there would otherwise never arrive. Its 20
    // seconds are real time, untouched by the fixture's virtual clock.
    template <class Answer, class Start>
    Answer Await(Start start) {
        std::optional<Answer> answer;
        start([&](const Answer& given) { answer = given; });
        for (const auto end = std::chrono::steady_clock::now() + 20s; !answer; std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the emulator did not answer");
            queue.RunPosted();
        }
        return *answer;
    }
    Result<CloudUser> SignIn(const CloudCredential& credential) {
        return Await<Result<CloudUser>>([&](auto done) { cloud.SignIn(credential, done); });
    }
    // Folds three outcomes into one string for easy comparison: the record's text, "nothing" when
    // there is no record, or the error.
    std::string Read(const std::string& child) {
        const auto read = Await<Result<CloudClient::Snapshot>>([&](auto done) { cloud.Read(child, done); });
        return read ? read->value_or("nothing") : read.Error();
    }
    /// The user that the emulator knows by this token.
    std::string Owner(const std::string& idToken) {
        // Uses its own courier and waits on a future, so neither the watch nor the queue takes
        // part. An unreadable reply or one without users gives an empty id, which matches no
        // signed-in user.
        CurlCourier courier;
        std::promise<HttpResponse> answer;
        courier.Carry(HttpRequest::PostJson(auth + "/identitytoolkit.googleapis.com/v1/accounts:lookup?key=k",
                                            ToJson(ToJsonMap{{"idToken", idToken}})),
                      [&](const HttpResponse& response) { answer.set_value(response); });
        const auto found = FromJson<LookedUp>(answer.get_future().get().body).ValueOr({});
        return found.users.empty() ? "" : found.users.front().localId;
    }

    using ToJsonMap = std::map<std::string, std::string>;
    const std::string auth = Emulator("DWELLMIX_AUTH_EMULATOR");
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    Platform facilities;
    std::optional<InstalledPlatform> installed;
    MainThreadQueue queue;
    RenewalWatch courier;
    // Declared after the courier and the queue that it is given, so it is built after them and
    // destroyed before them.
    CloudClient cloud{courier, queue};
};

TEST_F(Emulators, TakeTheAppleSheetsTokenWithItsNonceAndRenewIt) {
    const std::string raw = "the raw nonce";
    // The token carries the nonce's SHA-256 in hex, while the sign-in hands over the raw text.
    const std::string token = ProviderToken{FindTestAccount("Sam"), Sha256Hex(raw)}.Text(ProviderToken::kApple);
    const auto sam = SignIn(CloudCredential::Apple(token, raw, "code"));
    ASSERT_TRUE(sam) << sam.Error();
    EXPECT_EQ(sam->Email, "sam@example.com");
    EXPECT_EQ(SignIn(CloudCredential::Apple(token, raw, "code")).ValueOr({}).UserId, sam->UserId);

    // An hour on the virtual clock makes the client's token due for renewal without any waiting.
    // The read's result is dropped, as it serves only to set off the renewal and then a request
    // signed with the new token.
    clock->Advance(kSecondsPerHour);
    Read(sam->UserId);
    EXPECT_EQ(courier.Renewals(), std::vector<int>{200});
    EXPECT_EQ(Owner(courier.SignedWith()), sam->UserId) << "the renewed token";
    EXPECT_EQ(SignIn(CloudCredential::Apple("test-token~apple.com~Sam~", raw, "code")).Error(),
              "HTTP status 400: INVALID_IDP_RESPONSE");
}

TEST_F(Emulators, TakeTheFacebookSheetsToken) {
    const std::string token = ProviderToken{FindTestAccount("Alex")}.Text(ProviderToken::kFacebook);
    const auto alex = SignIn(CloudCredential::Facebook(token));
    ASSERT_TRUE(alex) << alex.Error();
    EXPECT_EQ(alex->Email, "alex@example.com");
}

TEST_F(Emulators, KeepARecordForItsOwnerInTheDatabase) {
    if (Emulator("DWELLMIX_DATABASE_EMULATOR").empty()) {
        GTEST_SKIP() << "DWELLMIX_DATABASE_EMULATOR names no emulator: scripts/check_emulators.sh says why";
    }
    const std::string token = ProviderToken{FindTestAccount("Sam"), Sha256Hex("n")}.Text(ProviderToken::kApple);
    const std::string sam = SignIn(CloudCredential::Apple(token, "n", "code")).ValueOr({}).UserId;
    ASSERT_FALSE(sam.empty());
    // Holds only while the database has no record for Sam; the write below leaves one behind.
    EXPECT_EQ(Read(sam), "nothing");
    // Nothing waits for the write here, so the next read also relies on the client keeping the two
    // in order. The database stores no nulls, which is why "none" is gone when the record comes
    // back.
    cloud.Write(sam, R"({"b":1,"none":null})");
    EXPECT_EQ(Read(sam), R"({"b":1})");
    // Sam is still signed in, so this shows that the rules refuse a record under another user's
    // id.
    EXPECT_EQ(Read("someone"), "HTTP status 401: Permission denied");
}

TEST_F(Emulators, FindNoFileThatWasNotStored) {
    if (Emulator("DWELLMIX_STORAGE_EMULATOR").empty()) {
        GTEST_SKIP() << "DWELLMIX_STORAGE_EMULATOR names no emulator: scripts/check_emulators.sh says why";
    }
    const StorageLookup lookup("gs://demo-dwellmix.appspot.com/bundles/Android/none");
    // The lookup takes neither callback nor queue, so Await cannot serve and it is polled instead.
    // The assertion leaves the test at the deadline, which keeps a silent emulator from hanging
    // it.
    for (const auto end = std::chrono::steady_clock::now() + 20s; !lookup.IsDone(); std::this_thread::sleep_for(1ms)) {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the emulator did not answer";
    }
    EXPECT_EQ(lookup.DownloadUrl().Error(), "HTTP status 404");
}

}  // namespace
}  // namespace dwellmix
