// The bundle manager's stored copies, downloads and connectivity probes.
#include <cstdio>

#include "foundation/assets/haulcraft.h"
#include "foundation/toolkit/strings.h"
#include "platform/cloud_storage.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene/wait_for_request.h"
#include "platform/settings.h"

namespace dwellmix {
namespace {

// The first probe is kept short because a failure still goes on to the fallback, so an offline
// answer can take about 2 + 5 = 7 seconds.
constexpr float kProbeSeconds = 2;
constexpr float kFallbackProbeSeconds = 5;
/// The client gives up a stalled connection much sooner; this ends one that only trickles.
constexpr float kLongestDownloadSeconds = 300;
/// A download that has all its bytes is still to be checked.
constexpr float kMostBeforeDone = 0.99F;

}  // namespace

// The name goes into the path unchanged, so it must have passed IsPlainFileName. HasPredownload
// and AnswerAtOnce see to that before a path is used.
std::string Haulcraft::StoredPath(std::string_view name) {
    return platform::Files().DataPath(fmt::format("Vtrkettle/{}.stow", name));
}

bool Haulcraft::HasPredownload(std::string_view name) {
    return IsPlainFileName(name) && FileExists(StoredPath(name));
}

// Without a stored file it returns early, and a bundle that is already loaded stays in bundles_.
// Whoever still shares an erased bundle keeps it alive.
void Haulcraft::DiscardStoredBundle(const std::string& name) {
    if (!HasPredownload(name)) return;
    RemoveFile(StoredPath(name));
    bundles_.erase(name);
}

// A link may come with or without the base address. Taking the base out first means that it does
// not occur twice in the result.
std::string Haulcraft::GetURLDownLoad(std::string link) {
    const auto base = platform::Settings().String("bundlesBaseUrl");
    return base + "/Android/" + ReplaceAll(std::move(link), base, "");
}

std::string Haulcraft::CombineForceDownLink(std::string_view name) {
    return fmt::format("{}/r07/Android/{}", platform::Settings().Server("cdnUrl"), name);
}

// Looks the links up one after another and keeps each address in the preferences. A failed lookup
// stores nothing, so the next call tries that link again, while those already resolved are
// skipped. The map is taken by value because the routine outlives the call that started it.
Routine Haulcraft::ResolveAddresses(std::map<std::string, std::string> links) {
    for (const auto& link : links) {
        const std::string preference = AddressPreference(link.first);
        if (platform::Prefs().HasKey(preference)) continue;
        const StorageLookup lookup(GetURLDownLoad(link.second));
        while (!lookup.IsDone()) co_await WaitFrames();
        if (const auto address = lookup.DownloadUrl()) {
            platform::Prefs().SetString(preference, *address);
        } else {
            LogWarning("The address of {} cannot be resolved: {}", link.first, address.Error());
        }
    }
}

// Tries the cheapest answer first: a loaded bundle, then a stored copy that is current, then a
// download, and offline whatever copy is stored.
DownloadProgress Haulcraft::LoadBundle(std::string url, std::string name, LoadBundleFinisehdDelegate finished,
                                       LoadBundleErrorDelegate error, bool loadAfterDownLoad) {
    Request request{std::move(url), std::move(name), std::move(finished), std::move(error)};
    // Taken before the request is moved away. It shares its state with the request, so the caller
    // sees what Succeed, Fail and Download write there.
    DownloadProgress progress = request.progress;
    if (AnswerAtOnce(request)) return progress;

    // IgnoreRedownLoad lets an outdated stored copy pass. Otherwise its version and checksum must
    // both match the list.
    if (IgnoreRedownLoad || IsStoredCopyCurrent(request.name)) {
        LoadStoredOrFetch(std::move(request));
    } else if (hasInternet) {
        // Only this branch passes the caller's choice on; the others keep the default of Request.
        request.loadAfterDownLoad = loadAfterDownLoad;
        StartDownload(std::move(request));
    } else {
        // hasInternet is the result of the last probe and may be out of date. If the new probe
        // succeeds, the empty url makes StartDownload use CombineForceDownLink.
        request.url.clear();
        LoadStoredOrFetch(std::move(request));
    }
    return progress;
}

// Takes a stored copy of whatever version, without comparing it with the list, and downloads only
// when there is none.
DownloadProgress Haulcraft::LoadBundleFromLocalStorage(std::string url, std::string name,
                                                       LoadBundleFinisehdDelegate finished,
                                                       LoadBundleErrorDelegate error) {
    const Request request{std::move(url), std::move(name), std::move(finished), std::move(error)};
    if (!AnswerAtOnce(request)) LoadStoredOrFetch(request);
    return request.progress;
}

DownloadProgress Haulcraft::RedownloadBundle(std::string url, std::string name, LoadBundleFinisehdDelegate finished,
                                             LoadBundleErrorDelegate error) {
    // Dropped first, or AnswerAtOnce could answer with the loaded bundle and nothing would be
    // fetched. The stored file stays until a checked download replaces it.
    bundles_.erase(name);
    const Request request{std::move(url), std::move(name), std::move(finished), std::move(error)};
    if (!AnswerAtOnce(request)) StartDownload(request);
    return request.progress;
}

// The state is marked before the callback runs, so a callback that looks at the progress finds it
// ended. A null bundle means stored but not opened: the progress ends and finished is not called.
void Haulcraft::Succeed(const Request& request, std::shared_ptr<IBundle> bundle) {
    request.progress.state_->isDone = true;
    if (bundle && request.finished) request.finished(std::move(bundle));
}

void Haulcraft::Fail(const Request& request, const std::string& error) {
    LogWarning("The bundle {} cannot be had: {}", request.name, error);
    *request.progress.state_ = {.isDone = true, .failed = true};
    if (request.error) request.error(error);
}

// True once the request is settled, by a bad name or a loaded bundle. The callback then runs
// before the caller has its progress in hand.
bool Haulcraft::AnswerAtOnce(const Request& request) const {
    if (!IsPlainFileName(request.name)) {
        Fail(request, "Its name is not a plain file name");
    } else if (auto bundle = GetBundle(request.name)) {
        Succeed(request, std::move(bundle));
    }
    return request.progress.IsDone();
}

// A bundle missing from either list is not current. With version 3 stored and 4 listed the answer
// is false, even if the checksums agree.
bool Haulcraft::IsStoredCopyCurrent(const std::string& name) const {
    const auto stored = cdlbInfo.Find(name);
    const auto listed = listed_.Find(name);
    return stored && listed && stored->version == listed->version && stored->crc == listed->crc;
}

void Haulcraft::LoadStoredOrFetch(Request request) {
    LogInfo("LoadBundleFromLocalStorage {}", request.name);
    if (HasPredownload(request.name)) return OpenStored(request);
    // The probe answers after this method has returned, so the lambda owns the request.
    CheckInternetConnection([this, request = std::move(request)](bool online) {
        online ? StartDownload(request) : Fail(request, "You Need Internet to download it");
    });
}

void Haulcraft::OpenStored(const Request& request) {
    // Several requests may have waited for one download. The first opens the file, and the rest
    // share its bundle.
    auto bundle = GetBundle(request.name);
    if (!bundle) bundle = platform::BundleReader().Open(request.name, StoredPath(request.name));
    if (!bundle) {
        // With the damaged file gone, the next request downloads a new one instead of failing on
        // it again.
        DiscardStoredBundle(request.name);
        return Fail(request, "Its stored copy is damaged");
    }
    bundles_[request.name] = bundle;
    Succeed(request, std::move(bundle));
}

// One transfer runs per name. A later request for the same name joins the waiting list, and the
// url of the first is the one used.
void Haulcraft::StartDownload(Request request) {
    LogInfo("Download {}, with {} already running", request.name, CurrentDownLoadBundle.size());
    auto& waiting = CurrentDownLoadBundle[request.name];
    waiting.push_back(request);
    if (waiting.size() > 1) return;
    StartRoutine(Download(request.url.empty() ? CombineForceDownLink(request.name) : request.url, request.name));
}

Routine Haulcraft::Download(std::string url, std::string name) {
    // The transfer writes beside the final file, so a broken or partial download does not touch
    // the stored copy.
    const std::string path = StoredPath(name) + ".download";
    auto download = HttpRequest::Download(url, path);
    download.timeoutSeconds = kLongestDownloadSeconds;
    const WebRequest transfer = platform::Http().Send(std::move(download));
    while (!transfer.IsDone()) {
        // Looked up anew each frame, because requests can join while the transfer runs.
        for (const Request& request : CurrentDownLoadBundle[name]) {
            request.progress.state_->share = std::min(transfer.Progress(), kMostBeforeDone);
        }
        co_await WaitFrames();
    }

    Outcome stored = Failure{transfer.Response().error};
    if (transfer.Response().Ok()) stored = AcceptDownload(name, path);
    // After a successful rename there is nothing left here; after a failure this clears the
    // rejected file.
    RemoveFile(path);

    // The list is taken out before the callbacks run. One that asks for the same name again starts
    // a new transfer, and cannot alter the list being walked.
    const auto ended = CurrentDownLoadBundle.extract(name);
    for (const Request& request : ended.mapped()) {
        if (!stored) {
            Fail(request, stored.Error());
        } else if (request.loadAfterDownLoad) {
            OpenStored(request);
        } else {
            Succeed(request, nullptr);
        }
    }
}

Outcome Haulcraft::AcceptDownload(const std::string& name, const std::string& path) {
    const auto crc = platform::BundleReader().Crc32(path);
    // A checksum that differs may only mean that the list in memory is old, so a newer list gets
    // its chance and the entry is looked up again below.
    if (const auto known = listed_.Find(name); known && crc && *crc != known->crc) AdoptNewerListOf(name, *crc);
    const auto listed = listed_.Find(name);
    // A file whose checksum could not be computed fails here too, as an empty value equals no
    // listed one.
    if (listed && crc != listed->crc) return Failure{"Its checksum is not the listed one"};
    // An unlisted bundle has no checksum to compare, so opening it is the test.
    if (!listed && !platform::BundleReader().Open(name, path)) return Failure{"What arrived is no bundle"};
    if (std::rename(path.c_str(), StoredPath(name).c_str()) != 0) return Failure{"It cannot be stored"};
    if (listed) {
        // Recorded only after the rename, so that the record describes the file in place. An
        // unlisted bundle gets no record and is never current for IsStoredCopyCurrent.
        cdlbInfo.Set(*listed);
        SaveCurrentDownLoadedBundleInfo();
    }
    return {};
}

// The action gets one answer: true from the first probe, or whatever the fallback finds.
void Haulcraft::CheckInternetConnection(std::function<void(bool)> action) {
    StartRoutine(
        Probe(platform::Settings().Server("probeUrl"), kProbeSeconds, [this, action = std::move(action)](bool online) {
            if (!online) return CheckInternetConnectionGoogle(action);
            if (action) action(true);
        }));
}

void Haulcraft::CheckInternetConnectionGoogle(std::function<void(bool)> action) {
    const char* site = platform::Random().Range(0, 2) == 0 ? "fallbackProbeUrl1" : "fallbackProbeUrl2";
    StartRoutine(Probe(platform::Settings().Server(site), kFallbackProbeSeconds, std::move(action)));
}

Routine Haulcraft::Probe(std::string url, float timeoutSeconds, std::function<void(bool)> action) {
    const WebRequest probe = platform::Http().Send(HttpRequest::Get(url, timeoutSeconds));
    const auto answered = WaitForRequest(probe);
    co_await answered;
    // Set before the action runs, so a LoadBundle called from it decides by the new value. An
    // error response counts as offline, like no response.
    hasInternet = probe.Response().Ok();
    if (action) action(hasInternet);
}

}  // namespace dwellmix
