/*
 * Plays the part of the graph service for the test accounts. The two `/me` routes find the account
 * by the access token in the query and describe it as JSON. The picture route gives only an
 * address, which leads back to the portrait route, where a face is drawn on the account's colour
 * and encoded as a PNG at each request.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/desktop/file_image_codec.h"
#include "platform/json.h"
#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"
#include "platform/standin/test_accounts.h"

namespace dwellmix {
namespace {

constexpr int kPortraitSize = 248;

struct Disc {
    Vec2 centre;
    float radius;
    Colour colour;
};

constexpr Colour kShirt = Colour::Hex(0xFFF4DD), kHair = Colour::Hex(0x7A4220), kSkin = Colour::Hex(0xFFD2A8),
                 kCheek = Colour::Hex(0xFFA994), kFeature = Colour::Hex(0x55301C);
/// A smiling face in pixels, back to front. Skin over the mouth leaves only its lower rim.
constexpr Disc kFace[] = {{{124, 276}, 96, kShirt}, {{124, 104}, 74, kHair},   {{124, 126}, 64, kSkin},
                          {{100, 62}, 28, kHair},   {{142, 60}, 28, kHair},    {{124, 142}, 20, kFeature},
                          {{124, 130}, 26, kSkin},  {{100, 122}, 7, kFeature}, {{148, 122}, 7, kFeature},
                          {{85, 144}, 10, kCheek},  {{163, 144}, 10, kCheek}};

// Goes row by row from the top and appends four bytes a pixel, so the order of the loops is the
// layout of the bitmap.
Bitmap Portrait(Colour background) {
    Bitmap portrait{kPortraitSize, kPortraitSize};
    for (int y = 0; y < kPortraitSize; ++y) {
        for (int x = 0; x < kPortraitSize; ++x) {
            Colour pixel = background;
            for (const Disc& disc : kFace) {
                // How far the pixel lies inside the rim, cut to 0..1, which softens the edge over
                // one pixel. With radius 7, a pixel 4 across and 5 down from the centre is 6.4
                // away and takes 0.6 of the disc's colour.
                const float cover = std::clamp(disc.radius - Distance(Vec2(x, y), disc.centre), 0.0F, 1.0F);
                pixel = Lerp(pixel, disc.colour, cover);
            }
            // The fixed 1.0 is the alpha, so each pixel is opaque.
            for (const float channel : {pixel.r, pixel.g, pixel.b, 1.0F}) {
                portrait.rgba.push_back(std::uint8_t(channel * 255));
            }
        }
    }
    return portrait;
}

/// A route about the owner of the request's access token.
StandInServer::Handler AboutMe(std::function<std::string(const TestAccount&)> describe) {
    // The handler outlives this call, so it takes `describe` over by value.
    return [describe = std::move(describe)](const ServerRequest& request) {
        const TestAccount* me = ProviderToken::Parse(ProviderToken::kFacebook, request.Query("access_token")).account;
        return me ? ServerReply{.body = describe(*me)} : ServerReply::Error(400, "Invalid OAuth access token.");
    };
}

ServerReply ServePortrait(const ServerRequest& request) {
    const TestAccount* account = FindTestAccount(request.captures[0]);
    if (!account) return ServerReply::NotFound();
    return {.body = FileImageCodec().EncodePng(Portrait(account->colour)), .contentType = "image/png"};
}

}  // namespace

void AddGraphRoutes(StandInServer& server) {
    server.On(HttpMethod::Get, "/me", AboutMe([](const TestAccount& me) {
                  return fmt::format(R"({{"name":"{}","id":"{}"}})", me.name, me.id);
              }));
    server.On(HttpMethod::Get, "/me/picture", AboutMe([&server](const TestAccount& me) {
                  return fmt::format(R"({{"data":{{"url":"{}/portraits/{}.png"}}}})", server.address, me.id);
              }));
    // The `*` captures the account's id, which "/me/picture" wrote into the address.
    server.On(HttpMethod::Get, "/portraits/*.png", ServePortrait);
}

}  // namespace dwellmix
