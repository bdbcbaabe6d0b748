// The services that the stand-in server plays. Each has a file of its own, and a line here and in routes.cpp.
#pragma once

namespace dwellmix {

class StandInServer;

void AddAllRoutes(StandInServer& server);

/// Serves the object in the state file "remote_config.json". A value that is no string is served as its JSON text.
void AddRemoteConfigRoutes(StandInServer& server);
/// Serves the downloadable bundles, both as cloud storage and as the CDN.
void AddBundleRoutes(StandInServer& server);
/// Signs in the test accounts, renews their tokens, and gives each its own record in "database/" and no other.
void AddAccountRoutes(StandInServer& server);
/// Serves the test accounts' Facebook names and pictures.
void AddGraphRoutes(StandInServer& server);
/// Appends reports to "reports.jsonl", and honours one sample gift code once a device.
void AddReportRoutes(StandInServer& server);
/// Offers the sample campaign with its media, and serves the maker's web pages.
void AddCampaignRoutes(StandInServer& server);

}  // namespace dwellmix
