// Sends reports to the maker's log server, and asks it about gift codes. A report that fails is logged and forgotten.
#pragma once

#include <functional>
#include <string>

#include "foundation/ports.h"
#include "foundation/toolkit/manager.h"

namespace dwellmix {

class APIController : public Manager<APIController>, public IReports {
public:
    using GiftHandler = std::function<void(const KeyValues&)>;
    using MessageHandler = std::function<void(const std::string&)>;

    void TaskTracking(const std::string& name, const std::string& value) override;
    /// `num` is the store's reason for a failure, else 0.
    void IAPTracking(const std::string& name, const std::string& value, int num);
    void DecorTracking(const std::string& name);
    void DownloadAssetTracking(const std::string& name, const std::string& value);
    void LogEvent(const std::string& name, const std::string& log);
    void ScreenTracking(const std::string& screenName);
    void AdsTracking(int nw, int state, const std::string& name);

    /// An empty reply calls neither.
    void CheckGiftCode(const std::string& code, GiftHandler onSuccess, MessageHandler onFailure);

private:
    static Routine Post(const char* path, std::string json);
    static Routine AskAboutGift(std::string json, GiftHandler onSuccess, MessageHandler onFailure);
};

}  // namespace dwellmix
