// Analytics that stay on the machine: one JSON object a line, in a file of bounded size.
#pragma once

#include "platform/analytics.h"

namespace dwellmix {

class JsonLinesAnalytics final : public IAnalytics {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

    /// A full file becomes `path` + ".old", in place of the one before.
    explicit JsonLinesAnalytics(std::string path, std::size_t maxBytes = kDefaultMaxBytes);

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    void Append(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters);

    std::string path_;
    std::size_t maxBytes_;
    bool failing_ = false;
};

}  // namespace dwellmix
