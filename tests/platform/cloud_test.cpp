// The cloud client over real sockets and threads, against the stand-in server. Worth running under ThreadSanitizer.
#include <gtest/gtest.h>

#include <future>

#include "platform/crypto.h"
#include "platform/desktop/curl_courier.h"
#include "platform/desktop/keyring_storage.h"
#include "platform/desktop/timed_notifications.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/standin/id_tokens.h"
#include "platform/standin/loopback_listener.h"
#include "platform/standin/stand_in_server.h"
#include "platform/standin/test_accounts.h"
#include "tests/support/headless_facilities.h"
#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

using namespace std::chrono_literals;

/// Runs the main thread's queue until the callback that `start` is given has had its answer, on this thread.
template <class Answer, class Start>
Answer Await(MainThreadQueue& queue, Start start) {
    // Empty until the callback has run. The callback writes into this local, so the function must
    // not return earlier, and the wait has no time limit. An answer given before `start` returns
    // ends the loop without a single round.
    std::optional<Answer> answer;
    start([&, main = std::this_thread::get_id()](const Answer& given) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        answer = given;
    });
    for (; !answer; std::this_thread::sleep_for(1ms)) queue.RunPosted();
    return *answer;
}

/// Notes what goes out, and can spoil a request's token as the server's clock would.
class WatchedCourier final : public ICourier {
public:
    // Atomic, because requests are also carried while the main thread is busy elsewhere, and the
    // tests read and set these from their own thread.
    std::atomic<int> renewals = 0;
    std::atomic<bool> spoilNext = false;

    void Carry(HttpRequest request, Answered answered) override {
        if (request.url.find("/v1/token") != std::string::npos) ++renewals;
        // The exchange reads and clears the flag in one step, so setting it spoils exactly one
        // request and a retry goes out unharmed.
        if (spoilNext.exchange(false)) request.url += "spoilt";
        real_.Carry(std::move(request), std::move(answered));
    }
    void FinishErrands() override { real_.FinishErrands(); }

private:
    CurlCourier real_;
};

class Cloud : public testing::Test {
protected:
    Cloud() {
        facilities.clock = clock;
        facilities.settings = std::make_shared<SettingsTable>();
        EXPECT_TRUE(facilities.settings->Overlay(
            R"({"authUrl":"","tokenUrl":"","databaseUrl":"","firebaseApiKey":"test-key"})"));
        facilities.settings->SetStandInAddress(listener.Address());
    }

    Result<CloudUser> SignIn(const CloudCredential& credential) {
        return Await<Result<CloudUser>>(queue, [&](auto done) { cloud.SignIn(credential, done); });
    }
    std::string SignInAs(const char* account) {
        // A refused sign-in gives an empty user id instead of an error.
        const std::string token = ProviderToken{FindTestAccount(account)}.Text(ProviderToken::kFacebook);
        return SignIn(CloudCredential::Facebook(token)).ValueOr({}).UserId;
    }
    // Folds three outcomes into one text that a test can compare: the record, "nothing" when there
    // is none, or the error's message.
    std::string Read(const std::string& child) {
        const auto read = Await<Result<CloudClient::Snapshot>>(queue, [&](auto done) { cloud.Read(child, done); });
        return read ? read->value_or("nothing") : read.Error();
    }

    // The order of these members matters: the server needs the folder, the listener the server,
    // and the client the courier and the queue. Destruction runs the other way, so the client goes
    // first.
    TempFolder folder;
    StandInServer server{folder.Path(), folder.Path()};
    LoopbackListener listener{server};
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    Platform facilities;
    InstalledPlatform installed{facilities};
    MainThreadQueue queue;
    WatchedCourier courier;
    CloudClient cloud{courier, queue};
};

TEST_F(Cloud, GivesARecordToItsOwnerAlone) {
    EXPECT_EQ(Read("anyone"), "nobody is signed in");
    const std::string alex = SignInAs("Alex");
    EXPECT_EQ(Read(alex), "nothing");
    cloud.Write(alex, R"({"b":1,"none":null,"empty":[],"hollow":{"list":[]},"a":[1,null,"x"]})");
    // Null members and empty lists are not kept, and an object left with nothing in it goes too,
    // as "hollow" does. The null inside the array stays, since it holds the place before "x".
    const std::string kept = R"({"b":1,"a":[1,null,"x"]})";
    EXPECT_EQ(Read(alex), kept);

    // A failed sign-in must leave the earlier user signed in.
    EXPECT_FALSE(SignIn(CloudCredential::Facebook("forged")));
    EXPECT_EQ(cloud.CurrentUser()->UserId, alex);
    ASSERT_NE(SignInAs("Sam"), alex);
    // The write hands back no answer here, so its refusal shows only at the end, when the owner
    // reads the old record again.
    cloud.Write(alex, "{\"stolen\":true}");
    EXPECT_EQ(Read(alex), "HTTP status 401: Permission denied");
    EXPECT_EQ(server.Handle(HttpMethod::Get, "/" + alex + ".json", "").status, 401);
    EXPECT_EQ(Read(SignInAs("Alex")), kept);
}

// A record that nests deeper than the readers walk is no snapshot, however deep it goes, and costs no crash.
TEST_F(Cloud, ARecordNestedTooDeeplyIsNoJsonToTheReader) {
    const std::string alex = SignInAs("Alex");
    // The second depth is 2 to the power of 20, or 1,048,576 brackets, enough to exhaust the stack
    // of a reader that recursed once for each.
    for (const std::size_t depth : {std::size_t(100), std::size_t(1) << 20}) {
        // Put straight into the server's folder, so that only the reading side is tried.
        ASSERT_TRUE(WriteFile(folder.Path() + "/database/" + alex + ".json",
                              std::string(depth, '[') + std::string(depth, ']')));
        EXPECT_EQ(Read(alex), "the answer is not JSON") << depth;
    }
}

TEST_F(Cloud, ARefusalNamesTheServicesCodeAndNeverTheToken) {
    const auto refusal = SignIn(CloudCredential::Facebook("forged-secret"));
    // The whole message is compared, so any trace of the token in it would fail the test.
    EXPECT_EQ(refusal.Error(), "HTTP status 400: INVALID_IDP_RESPONSE");
    // The setting changes under a client that has already been used, so the client has to look the
    // key up again and not keep the one it began with.
    ASSERT_TRUE(facilities.settings->Overlay(R"({"firebaseApiKey":""})"));
    EXPECT_EQ(SignIn(CloudCredential::Facebook("forged")).Error(), "HTTP status 403: PERMISSION_DENIED");
}

TEST_F(Cloud, ADatabaseAddressMayHaveAQueryOfItsOwn) {
    // A record's path cannot simply be appended to such an address: it belongs before the question
    // mark, and whatever else the request adds belongs after it.
    ASSERT_TRUE(
        facilities.settings->Overlay(fmt::format(R"({{"databaseUrl":"{}/?ns=demo-dwellmix"}})", listener.Address())));
    const std::string sam = SignInAs("Sam");
    cloud.Write(sam, "[2]");
    EXPECT_EQ(Read(sam), "[2]");
}

TEST(CloudRefusal, NamesTheServicesCodeAlone) {
    // A code is taken from the start of the message, up to the " : " if one follows. A message
    // that is a sentence gives way to the status field, and if that is no code either, only the
    // HTTP status is left. Free text is not passed on, since it may quote a token; "Permission
    // denied" is the one sentence let through. A body that is not JSON also leaves just the
    // status.
    const std::tuple<int, const char*, const char*> cases[] = {
        {400, R"({"error":{"code":400,"message":"INVALID_IDP_RESPONSE : Unable to parse id_token: eyJ"}})",
         "HTTP status 400: INVALID_IDP_RESPONSE"},
        {400, R"({"error":{"message":"MISSING_REQUEST_URI"}})", "HTTP status 400: MISSING_REQUEST_URI"},
        {400, R"({"error":{"message":"API key not valid.","status":"INVALID_ARGUMENT"}})",
         "HTTP status 400: INVALID_ARGUMENT"},
        {403, R"({"error":{"message":"The request is missing a valid API key.","status":"PERMISSION_DENIED"}})",
         "HTTP status 403: PERMISSION_DENIED"},
        {400, R"({"error":{"message":"Bad token eyJ","status":"eyJ"}})", "HTTP status 400"},
        {401, R"({"error" : "Permission denied"})", "HTTP status 401: Permission denied"},
        {401, R"({"error":"Bad token eyJ0"})", "HTTP status 401"},
        {502, "<html>Bad gateway</html>", "HTTP status 502"},
    };
    for (const auto& [status, body, explained] : cases) {
        HttpTransfer transfer{.response = {.body = body}};
        transfer.Finish(status);
        EXPECT_EQ(ExplainRefusal(transfer.response), explained) << body;
    }
}

TEST(CloudSettings, AServerWithoutTheKeyItAsksForIsWarnedOf) {
    // Each call starts from a fresh table, and the second overlay replaces what the first one set.
    // No warning reads as an empty text.
    const auto warning = [](std::string_view json) {
        SettingsTable settings;
        EXPECT_TRUE(settings.Overlay(R"({"authUrl":"","tokenUrl":"","remoteConfigUrl":"","firebaseApiKey":""})"));
        EXPECT_TRUE(settings.Overlay(json));
        return MissingApiKeyWarning(settings).value_or("");
    };
    EXPECT_EQ(warning("{}"), "") << "the stand-in";
    EXPECT_EQ(warning(R"({"authUrl":"http://127.0.0.1:1","firebaseApiKey":"k"})"), "");
    // The warning names the address that was set, so the reader learns which server is meant.
    EXPECT_EQ(warning(R"({"tokenUrl":"http://127.0.0.1:1"})"),
              "The setting \"firebaseApiKey\" is empty, and tokenUrl is set: that server will refuse every request");
}

TEST_F(Cloud, ANewAppleTokenNeedsItsNonce) {
    // The token carries the hash of the nonce, while the caller hands over the nonce itself.
    const std::string token = ProviderToken{FindTestAccount("Sam"), Sha256Hex("raw")}.Text(ProviderToken::kApple);
    EXPECT_FALSE(SignIn(CloudCredential::Apple(token, "other", "code")));
    // Handing over the hash must fail too, or anyone who can read the token could present it.
    EXPECT_FALSE(SignIn(CloudCredential::Apple(token, Sha256Hex("raw"), "code")));
    EXPECT_TRUE(SignIn(CloudCredential::Apple(token, "raw", "code")));
    // The same token has just been accepted, so it is no longer new and the nonce does not count.
    // This check has to follow the successful one, and the two refusals have to come before it.
    EXPECT_TRUE(SignIn(CloudCredential::Apple(token, "other", "code"))) << "a quick login";
}

TEST_F(Cloud, RenewsItsTokenWithoutTheMainThreadAndKeepsItsOrder) {
    const std::string alex = SignInAs("Alex");
    courier.spoilNext = true;
    cloud.Write(alex, "1");
    // The queue is not run between the write and this line, so the renewal and the repeated write
    // got through without the main thread.
    courier.FinishErrands();
    EXPECT_EQ(courier.renewals, 1);
    EXPECT_EQ(ReadFile(folder / ("database/" + alex + ".json")).ValueOr(""), "1");

    // The clock moves on by an hour before each write, a token's whole life, so each of these 19
    // writes needs a new token. With the renewal above that makes the 20 expected at least.
    for (int i = 2; i <= 20; ++i) {
        clock->Advance(kSecondsPerHour);
        cloud.Write(alex, std::to_string(i));
        std::this_thread::sleep_for(3ms);
    }
    // The last value can only win if no earlier write overtook it while tokens were being renewed.
    EXPECT_EQ(Read(alex), "20");
    EXPECT_GE(courier.renewals, 20);
}

TEST(IdTokens, VouchForTheirUserForAnHourAndAreForgottenOnceExpired) {
    // Times are handed in, so hours pass here without any waiting, and the starting point may be
    // any moment.
    const IdTokens::Time start{};
    IdTokens tokens;
    const std::string early = tokens.Issue("alex", start);
    const std::string later = tokens.Issue("alex", start + 30min);
    EXPECT_TRUE(tokens.Vouch(early, "alex", start + 59min));
    EXPECT_FALSE(tokens.Vouch(early, "sam", start + 59min));
    // The hour is over at exactly 60 minutes: the end itself no longer counts.
    EXPECT_FALSE(tokens.Vouch(early, "alex", start + 60min));

    // Issuing a token also clears out expired ones. At minute 61 the early token, good until 60,
    // is gone; the later one lasts until 90 and this one until 121, which leaves two.
    const std::string last = tokens.Issue("sam", start + 61min);
    EXPECT_EQ(tokens.Count(), 2U);
    EXPECT_TRUE(tokens.Vouch(later, "alex", start + 61min));
    EXPECT_TRUE(tokens.Vouch(last, "sam", start + 61min));
    // By minute 200 both of those have expired, so only the token issued here remains.
    tokens.Issue("sam", start + 200min);
    EXPECT_EQ(tokens.Count(), 1U);
}

TEST(KeyringStorage, WithoutAKeyringOrItsLibraryRemembersForTheRunOnly) {
    // Leaves the library no session bus to connect to, so it finds no keyring even on a machine
    // that has one. It has to be set before the first storage is made.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    MainThreadQueue queue;
    const auto read = [&](KeyringStorage& storage) {
        return Await<std::string>(queue, [&](auto done) { storage.Read("key", done); });
    };
    for (const char* library : {"libsecret-1.so.0", "libmissing.so.0"}) {
        // Two storages under one name stand for two runs of the game. What the first wrote must be
        // found by itself and not by the second, which shows that it was held in memory only.
        KeyringStorage thisRun("device", queue, library), nextRun("device", queue, library);
        thisRun.Write("key", "secret");
        EXPECT_EQ(read(thisRun), "secret") << library;
        EXPECT_EQ(read(nextRun), "") << library;
    }
}

TEST(TimedNotifications, ShowsWhatFallsDueUnlessReplacedOrCancelled) {
    const VirtualClock clock;
    // Declared before the notifications, whose callback uses it, so it outlives them. A promise
    // takes one value, which will be the first title shown.
    std::promise<std::string> first;
    TimedNotifications notifications(clock, [&](const Notification& due) { first.set_value(due.title); });
    const auto send = [&](int id, const char* title, double seconds) {
        notifications.Send({.id = id, .title = title, .fireTime = clock.Now().AddSeconds(seconds)});
    };
    send(1, "tomorrow", kSecondsPerDay);
    send(2, "replaced", 0.3);
    send(3, "cancelled", 0.3);
    // Takes the place of the earlier notification with id 2. It falls due at 0.4 seconds, after
    // the 0.3 of the replaced and the cancelled ones, so either of those would have been shown
    // first had it survived.
    send(2, "due", 0.4);
    notifications.Cancel(3);
    // Blocks until something is shown; the one for tomorrow is too far off to be it.
    EXPECT_EQ(first.get_future().get(), "due");
}

}  // namespace
}  // namespace dwellmix
