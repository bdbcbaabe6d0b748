// What the maker's campaigns cost while they arrive.
#include <stdexcept>
#include <thread>

#include "bench/figure.h"
#include "bench/measure.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/standin/loopback_listener.h"
#include "services/ads/campaigns/vtr_ads_controller.h"
#include "tests/support/prepared_save.h"

namespace dwellmix::bench {
namespace {

constexpr int kMostFrames = 2000;

bool HasVideo() {
    return VTRAdsController::Instance().Pick({ElementType::LandscapeVideo}).has_value();
}

// Over a real socket and without the drawing, so that the figure is all that the downloads add to a frame.
const Figure kDownload("ads: the slowest update while a campaign downloads", 1, Unit::BareFrames, [] {
    HeadlessGame game;
    game.OfferCampaign();
    const LoopbackListener listener(game.server);
    game.SetSettings(R"({"campaignServerUrl": ")" + listener.Address() + R"("})");
    StartManagersOnly(game, PreparedSave());
    game.Facilities().http = std::make_shared<CurlHttpClient>(true);
    game.Scene().Add<VTRAdsController>();

    double slowest = 0;
    for (int frame = 0; !HasVideo(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the campaign did not arrive");
        slowest = std::max(slowest, SecondsOf([&] { game.Step(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return slowest;
});

}  // namespace
}  // namespace dwellmix::bench
