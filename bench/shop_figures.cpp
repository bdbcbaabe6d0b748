// What opening the shop costs.
#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "tests/support/prepared_save.h"

namespace dwellmix::bench {
namespace {

const Figure kOpenShop("shop: the slowest frame of opening it", kOpeningFrames, Unit::BareFrames, [] {
    HeadlessGame game;
    StartAtHome(game, PreparedSave("0_1_15"));
    game.Run(3);
    DrawnGame drawn(game);
    // The press comes before the measurement and the release begins it, so the slowest frame is
    // sought only from the release on.
    game.Press("ShopButton");
    return drawn.SlowestFrameAfter([&] { game.Release(); });
});

}  // namespace
}  // namespace dwellmix::bench
