#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <thread>

#include "platform/cloud_storage.h"
#include "platform/desktop/curl_courier.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/standin/loopback_listener.h"
#include "tests/support/headless_facilities.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

using testing::HasSubstr;

// The client is polled here because no frame is played to do it. There is no limit on the wait, so
// a request that never ends hangs the test.
WebRequest Await(WebRequest request) {
    while (!request.IsDone()) {
        platform::Http().Poll(0.1F);
        std::this_thread::yield();
    }
    return request;
}

HttpResponse Exchange(HttpRequest request) {
    return Await(platform::Http().Send(std::move(request))).Response();
}

/// No frame is played meanwhile.
Result<std::string> Resolve(std::string_view storageAddress) {
    // Unlike Await, this does not poll the client: the lookup has to finish without the main
    // thread's help.
    const StorageLookup lookup(storageAddress);
    while (!lookup.IsDone()) std::this_thread::yield();
    return lookup.DownloadUrl();
}

/// The real client and the real listener, over a loopback socket.
class LoopbackTest : public testing::Test {
protected:
    // The client and courier are swapped before any test sends a request, and the settings get the
    // listener's address so that storage lookups go there too.
    LoopbackTest() {
        platform.Facilities().http = std::make_shared<CurlHttpClient>(true);
        platform.Facilities().storageCourier = std::make_shared<CurlCourier>();
        platform.Facilities().settings->SetStandInAddress(address);
    }

    // The order of these members matters, as each is built from earlier ones: the server from the
    // folder, the listener from the server, the address from the listener. They are destroyed in
    // reverse, so the listener goes before the server it refers to.
    HeadlessPlatform platform;
    TempFolder folder;
    StandInServer server{folder / "state", folder / "served"};
    LoopbackListener listener{server};
    std::string address = listener.Address();
};

TEST_F(LoopbackTest, CarriesMethodsPathsQueriesAndBodies) {
    server.On(HttpMethod::Put, "/echo/*.json", [](const ServerRequest& request) {
        return ServerReply{.body = request.captures[0] + '|' + request.Query("auth") + '|' + std::string(request.body)};
    });
    // The path is matched before it is decoded, so a%2Fb is one segment for the star and reaches
    // the handler as a/b. A real slash, as in the first path below, does not match.
    EXPECT_EQ(Exchange(HttpRequest::PutJson(address + "/echo/a%2Fb.json?x&auth=t%26", "[1]")).body, "a/b|t&|[1]");
    EXPECT_TRUE(Exchange(HttpRequest::Get(address)).Ok());
    for (const char* path : {"/echo/a/b.json", "/echo/.json", "/echo/a.jso"}) {
        EXPECT_EQ(Exchange(HttpRequest::PutJson(address + path, "1")).error, "HTTP status 404") << path;
    }
    EXPECT_EQ(Exchange(HttpRequest::PostJson(address + "/echo/a.json", "1")).status, 404);
}

TEST_F(LoopbackTest, BundlesComeFromStorageAndFromTheCdn) {
    const std::string bundle(3 << 20, '\0');
    ASSERT_TRUE(WriteFile(folder / "served/room_0_1", bundle));
    // The doubled slash counts as one: the name in the resulting address has a single %2F there.
    const auto stored = Resolve("gs://bucket/bundles/Android//room_0_1");
    ASSERT_TRUE(stored) << stored.Error();
    EXPECT_THAT(*stored, HasSubstr("/v0/b/bucket/o/bundles%2FAndroid%2Froom_0_1?alt=media&token="));
    for (const std::string& url : {*stored, address + "/r07/Android/room_0_1"}) {
        EXPECT_EQ(Exchange(HttpRequest::Download(url, folder / "rooms/got")).error, "");
        EXPECT_TRUE(ReadFile(folder / "rooms/got").ValueOr("") == bundle);
        // Without this the second address could pass on the file that the first one fetched.
        RemoveFile(folder / "rooms/got");
    }
    EXPECT_FALSE(Resolve("gs://bucket/room_9_9"));
}

TEST_F(LoopbackTest, AFailedDownloadLeavesTheOldFileAlone) {
    ASSERT_TRUE(WriteFile(folder / "served/room", "new"));
    ASSERT_TRUE(WriteFile(folder / "secret", "secret"));
    ASSERT_TRUE(WriteFile(folder / "rooms/got", "old"));
    // In turn: a file that is not there, a path that leads out of the served folder, a wrong token
    // and a scheme other than HTTP. The file "secret" does exist, so a failure cannot be put down
    // to its absence.
    for (const std::string& url : {address + "/r07/Android/missing", address + "/r07/Android/..%2Fsecret",
                                   address + "/v0/b/b/o/room?alt=media&token=wrong", "file://" + folder / "secret"}) {
        EXPECT_FALSE(Exchange(HttpRequest::Download(url, folder / "rooms/got")).Ok()) << url;
    }
    // Here the target cannot be written, since "secret" is a file and not a folder.
    EXPECT_FALSE(Exchange(HttpRequest::Download(address + "/r07/Android/room", folder / "secret/unwritable")).Ok());
    EXPECT_EQ(ReadFile(folder / "rooms/got").ValueOr(""), "old");
    // Only the old file may be in the folder, so no half-written download is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "rooms"), {}), 1);
}

TEST_F(LoopbackTest, WithoutItsLibraryEveryRequestFailsAndSaysWhy) {
    const RecordedLog log;
    platform.Facilities().http = std::make_shared<CurlHttpClient>(true, "libmissing.so.4");
    ASSERT_TRUE(WriteFile(folder / "served/room", "new"));
    ASSERT_TRUE(WriteFile(folder / "rooms/got", "old"));
    for (HttpRequest request : {HttpRequest::Get(address), HttpRequest::PutJson(address + "/x.json", "1"),
                                HttpRequest::Download(address + "/r07/Android/room", folder / "rooms/got")}) {
        EXPECT_THAT(Exchange(request).error, HasSubstr("The network library did not open: libmissing.so.4"));
    }
    EXPECT_EQ(ReadFile(folder / "rooms/got").ValueOr(""), "old");
    // Three requests failed with the reason in their error, but the log says it just once.
    EXPECT_EQ(log.Count("The network library did not open"), 1);
}

TEST_F(LoopbackTest, ASilentServerTimesOut) {
    std::promise<void> gaveUp;
    // The handler blocks until the promise is kept, so the only way for the request to end is its
    // own timeout of 0.05 seconds.
    server.On(HttpMethod::Get, "/slow", [released = gaveUp.get_future().share()](const ServerRequest&) {
        released.wait();
        return ServerReply{};
    });
    EXPECT_THAT(Exchange(HttpRequest::Get(address + "/slow", 0.05F)).error, HasSubstr("Timeout"));
    // The handler must be let go before the fixture is torn down, or it would wait on.
    gaveUp.set_value();
}

TEST_F(LoopbackTest, OnlyUploadsThatAreStillWantedArriveAtTheEnd) {
    server.On(HttpMethod::Put, "/*", [this](const ServerRequest& request) {
        return ServerReply{WriteFile(folder / request.captures[0], request.body) ? 200 : 500};
    });
    (void)platform::Http().Send(HttpRequest::PutJson(address + "/dropped", "1"));
    // Detach lets the upload go on without its handle. The one before lost its handle at once and
    // was not detached, so it is given up.
    platform::Http().Send(HttpRequest::PutJson(address + "/detached", "1")).Detach();
    platform::Http().FinishUploads();
    EXPECT_TRUE(FileExists(folder / "detached"));
    EXPECT_FALSE(FileExists(folder / "dropped"));
}

TEST(RemoteConfigTest, ValuesCountOnceActivatedAndSurviveRestartsAndBadFetches) {
    HeadlessPlatform platform;
    platform.SetRemoteValue("Level_Data", "[1]");
    const WebRequest fetch = Await(platform::RemoteConfig().Fetch());
    // The fetch alone changes nothing; the value can be seen only after Activate.
    EXPECT_EQ(platform::RemoteConfig().GetString("Level_Data"), "");
    EXPECT_TRUE(platform::RemoteConfig().Activate(fetch));

    platform.Reboot();
    RemoteConfigClient& config = platform::RemoteConfig();
    // A body that is not JSON, a good body with an error status, and no answer at all: each must
    // leave the value from before the restart in place.
    for (const auto& [body, status] : {std::pair{"<html>", 200}, {"{}", 500}, {"", 0}}) {
        platform.network.Reply("firebase:fetch", body, status);
        EXPECT_FALSE(config.Activate(Await(config.Fetch()))) << status;
        EXPECT_EQ(config.GetString("Level_Data"), "[1]");
    }

    // This is a proper answer that says there are no values, so unlike the failures above it
    // activates and clears the old one.
    platform.network.Reply("firebase:fetch", R"({"state":"NO_TEMPLATE"})");
    EXPECT_TRUE(config.Activate(Await(config.Fetch())));
    EXPECT_EQ(config.GetString("Level_Data"), "");
}

}  // namespace
}  // namespace dwellmix
