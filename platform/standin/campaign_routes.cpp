/*
 * Answers the campaign list, its media and a few web pages from tables fixed at compile time. The
 * list gives each medium an address under `/campaign/` on this same server, so a client that
 * follows it comes back to the media route here. A name that is in neither table gets a not-found
 * reply.
 */
#include <fmt/format.h>

#include <array>

#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

struct Media {
    const char* name;
    int elementType;
    const char* contentType;
};

/// Baked from data/campaign/. The icon comes first, since the home screen asks for it soonest.
constexpr std::array<Media, 3> kMedia{{{"sample_icon.png", 1, "image/png"},
                                       {"sample_poster.jpeg", 5, "image/jpeg"},
                                       {"sample_video.mp4", 7, "video/mp4"}}};
/// Raise it when the media change, so that games fetch them again.
constexpr int kCampaignTime = 1;

struct Page {
    const char* name;
    const char* title;
};

constexpr std::array<Page, 3> kPages{
    {{"campaign", "Sample campaign"}, {"subscribe", "Sign up for news"}, {"privacy", "Privacy policy"}}};

ServerReply ListCampaigns(const StandInServer& server) {
    // With no campaign on offer the code is still 0, and only `result` is left out.
    if (!server.offersCampaign) return {.body = R"({"code":0})"};
    std::vector<std::string> elements;
    for (const Media& media : kMedia) {
        // Doubled braces stand for single ones in the output. `{2}` is used twice, so the first
        // medium ends in `/campaign/sample_icon.png","name":"sample_icon.png"}`.
        elements.push_back(fmt::format(R"({{"type":"{0}","url":"{1}/campaign/{2}","name":"{2}"}})", media.elementType,
                                       server.address, media.name));
    }
    return {.body = fmt::format(R"({{"code":0,"result":[{{"id":"sample","pknId":"com.vantoro.sample",)"
                                R"("targetUrl":"{}/pages/campaign","arrImages":[{}],"time":{}}}]}})",
                                server.address, fmt::join(elements, ","), kCampaignTime)};
}

ServerReply ServeMedia(const FileStore& files, const std::string& name) {
    for (const Media& media : kMedia) {
        if (name != media.name) continue;
        // By now the name equals one in the table, so a request cannot choose another path. A file
        // that cannot be read lets the loop run out into the not-found reply.
        if (auto bytes = files.ReadPackaged("campaign/" + name)) return {200, std::move(*bytes), media.contentType};
    }
    return ServerReply::NotFound();
}

ServerReply ServePage(const ServerRequest& request) {
    for (const Page& page : kPages) {
        if (request.captures[0] != page.name) continue;
        return {.body = fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1><p>A test page of the Dwellmix "
                                    "stand-in server. It collects nothing and sends nothing.</p>",
                                    page.title),
                .contentType = "text/html"};
    }
    return ServerReply::NotFound();
}

}  // namespace

void AddCampaignRoutes(StandInServer& server) {
    // Captured by reference, because `offersCampaign` and `address` are read at each request: the
    // listener sets the address only once it has a port.
    server.On(HttpMethod::Get, "/api/camp/get", [&server](const ServerRequest&) { return ListCampaigns(server); });
    server.On(HttpMethod::Post, "/api/camp/update",
              [](const ServerRequest&) { return ServerReply{.body = R"({"code":0})"}; });
    server.On(HttpMethod::Get, "/campaign/*",
              [&server](const ServerRequest& request) { return ServeMedia(server.Files(), request.captures[0]); });
    server.On(HttpMethod::Get, "/pages/*", ServePage);
}

}  // namespace dwellmix
