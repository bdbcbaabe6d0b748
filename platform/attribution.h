// The service that learns which advertising brought a player. It takes in-app events in the form of analytics.
#pragma once

#include "platform/analytics.h"

namespace dwellmix::platform {

IAnalytics& Attribution();

}  // namespace dwellmix::platform
