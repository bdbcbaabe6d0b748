// The manager of bundles: those built in, those stored on the device, and their downloads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/bundle_versions.h"
#include "foundation/toolkit/manager.h"
#include "platform/bundle.h"
#include "platform/result.h"

namespace dwellmix {

namespace BundleName {
inline constexpr char Icons[] = "iconitem";
inline constexpr char RoomPictures[] = "roomavatar";
inline constexpr char Extras[] = "newbundle";
inline constexpr char SeasonEvent[] = "ss_event102";
inline std::string Event(int eventID) {
    return "event" + std::to_string(eventID);
}
}  // namespace BundleName

/// Either may be empty. They can run long after the request, so one that belongs to an object is made by `WhileAlive`.
using LoadBundleFinisehdDelegate = std::function<void(std::shared_ptr<IBundle> bundle)>;
using LoadBundleErrorDelegate = std::function<void(const std::string& error)>;

/// How far a request for a bundle has come. Every request ends, after its callback if one is due.
class DownloadProgress {
public:
    /// 1 only once it has ended, well or badly.
    float GetProgress() const { return state_->isDone ? 1 : state_->share; }
    bool IsDone() const { return state_->isDone; }
    bool HasFailed() const { return state_->failed; }

private:
    friend class Haulcraft;
    struct State {
        float share = 0;
        bool isDone = false;
        bool failed = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class Haulcraft : public Manager<Haulcraft> {
public:
    /// When set at the start, stored bundles are used whatever their versions.
    static constexpr char kIgnoreRedownLoadKey[] = "IgnoreRedownLoad";

    /// The answer of the last probe.
    bool hasInternet = false;
    /// Named addresses. "VersionUrl" is that of `DownloadVersionList`, which by default asks past every cache.
    std::map<std::string, std::string> DictionaryUrl;
    bool DisableHTTPServerCache = true;

    void OnCreate() override;
    /// The launch: reads the version list, loads the built-in bundles and then the game's data.
    void StartPrepareBundle();
    void PrepareNecessaryBundle();
    /// False, and nothing changes, for a text that is no version list.
    bool InitDefaultVersion(const std::string& json);
    static std::string GetStringDefaultVersionsAssetBundle();
    /// Takes the version list from a server of its own, and says whether that worked.
    void DownloadVersionList(std::function<void(bool)> done);
    const auto& Versions() const { return listed_.Versions; }
    const auto& CRCs() const { return listed_.CRCs; }
    void LoadCurrentDownLoadedBundleInfo();
    void SaveCurrentDownLoadedBundleInfo() const;
    /// "Android", "iOS", "Windows", "macOS" or "unknown". The bundles in use are the Android ones on every system.
    static std::string CurrentPlatformString();

    /// Null unless loaded.
    std::shared_ptr<IBundle> GetBundle(std::string_view name) const;
    const auto& Bundles() const { return bundles_; }
    /// Loads a built-in bundle unless it is loaded. Null when that fails.
    std::shared_ptr<IBundle> LoadDefaultBundle(const std::string& name);
    std::shared_ptr<IBundle> LoadDefaultRoom0_0();
    /// After `delay` real seconds, and not before the next frame. Its sprites last while anything shows them.
    void UnloadBundle(std::string name, float delay);

    /// Takes the loaded bundle, or a stored copy that is current, or else downloads it; offline, any stored copy will
    /// do. A download that is not to be loaded afterwards ends without calling `finished`.
    DownloadProgress LoadBundle(std::string url, std::string name, LoadBundleFinisehdDelegate finished,
                                LoadBundleErrorDelegate error, bool loadAfterDownLoad);
    /// Takes any stored copy, and downloads only when there is none: from the CDN when `url` is empty.
    DownloadProgress LoadBundleFromLocalStorage(std::string url, std::string name, LoadBundleFinisehdDelegate finished,
                                                LoadBundleErrorDelegate error);
    /// Unloads the bundle and downloads it, however current the stored copy is.
    DownloadProgress RedownloadBundle(std::string url, std::string name, LoadBundleFinisehdDelegate finished,
                                      LoadBundleErrorDelegate error);
    static bool HasPredownload(std::string_view name);
    /// The stored file is there, and is the listed version.
    bool IsSameVersion(const std::string& name) const { return IsStoredCopyCurrent(name) && HasPredownload(name); }
    bool IsDownloading(std::string_view name) const { return CurrentDownLoadBundle.contains(name); }
    int DownloadCount() const { return int(CurrentDownLoadBundle.size()); }
    /// For a downloaded bundle whose contents prove useless: the next request fetches it again.
    void DiscardStoredBundle(const std::string& name);

    /// The bundle's path in the cloud storage.
    static std::string GetURLDownLoad(std::string link);
    /// The bundle's address on the CDN.
    static std::string CombineForceDownLink(std::string_view name);
    /// The stored preference that holds the download address last resolved for a key.
    static std::string AddressPreference(const std::string& key) { return "URL_" + key; }
    /// Stores the download address of each link, by its key, unless one is stored. A link that fails is skipped.
    Routine ResolveAddresses(std::map<std::string, std::string> links);

    /// Both set `hasInternet` and then call `action`, which may be empty. The first falls back on the second.
    void CheckInternetConnection(std::function<void(bool)> action);
    void CheckInternetConnectionGoogle(std::function<void(bool)> action);

private:
    struct Request {
        std::string url;
        std::string name;
        LoadBundleFinisehdDelegate finished;
        LoadBundleErrorDelegate error;
        bool loadAfterDownLoad = true;
        DownloadProgress progress;
    };

    static std::string StoredPath(std::string_view name);
    /// `bundle` is null for a download that was not to be loaded.
    static void Succeed(const Request& request, std::shared_ptr<IBundle> bundle);
    static void Fail(const Request& request, const std::string& error);
    /// Ends a request that needs neither the disk nor the network, and says whether it did.
    bool AnswerAtOnce(const Request& request) const;
    bool IsStoredCopyCurrent(const std::string& name) const;
    void LoadStoredOrFetch(Request request);
    void OpenStored(const Request& request);
    void StartDownload(Request request);
    Routine Download(std::string url, std::string name);
    void AdoptNewerListOf(const std::string& name, std::uint32_t crc);
    Routine FetchVersionList(std::function<void(bool)> done);
    Outcome AcceptDownload(const std::string& name, const std::string& path);
    Routine Probe(std::string url, float timeoutSeconds, std::function<void(bool)> action);

    std::map<std::string, std::shared_ptr<IBundle>, std::less<>> bundles_;
    /// The requests that wait for each running download.
    std::map<std::string, std::vector<Request>, std::less<>> CurrentDownLoadBundle;
    CurrentDownLoadedBundleInfo listed_;
    CurrentDownLoadedBundleInfo cdlbInfo;
    bool IgnoreRedownLoad = false;
};

}  // namespace dwellmix
