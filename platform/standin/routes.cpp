/*
 * Joins the routes of the separate services to one server, and answers the root address with a
 * line of text that tells a caller who is there.
 */
#include "platform/standin/routes.h"

#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

ServerReply AnswerProbe(const ServerRequest&) {
    return {.body = "Dwellmix stand-in server\n", .contentType = "text/plain"};
}

}  // namespace

void AddAllRoutes(StandInServer& server) {
    server.On(HttpMethod::Get, "/", AnswerProbe);
    AddRemoteConfigRoutes(server);
    AddBundleRoutes(server);
    AddAccountRoutes(server);
    AddGraphRoutes(server);
    AddReportRoutes(server);
    AddCampaignRoutes(server);
}

}  // namespace dwellmix
