// Where analytics events and user properties go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dwellmix {

// One named value of an event. Equality also compares the type held: the integer 5 and the double
// 5.0 differ.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The analytics service's predefined names.
namespace analytics {
// The service knows these events and parameters by their exact spelling.
inline constexpr char kEventEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kEventSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kEventLevelStart[] = "level_start";
inline constexpr char kEventLevelEnd[] = "level_end";
inline constexpr char kParameterVirtualCurrencyName[] = "virtual_currency_name";
inline constexpr char kParameterValue[] = "value";
inline constexpr char kParameterItemName[] = "item_name";
inline constexpr char kParameterLevelName[] = "level_name";
}  // namespace analytics

// Takes events and user properties. Both `Analytics` and `Attribution` hand out this interface, so
// code written against it can serve either.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // A call through this interface uses this default, whatever an override declares.
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
    // Values are text, so the caller formats numbers.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

namespace platform {
IAnalytics& Analytics();
}

}  // namespace dwellmix
