#include "progression/popups/support_mail.h"

#include "foundation/store/data_controller.h"
#include "platform/device.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace dwellmix {

void OpenSupportMail(std::string_view separator) {
    const DeviceInfo& device = platform::Device();
    const std::string subject = fmt::format("Dwellmix Feedback_id_{1}{0}{2}{0}{3}{0}{4}", separator,
                                            DataController::Instance().GetGameData().userID.value_or(""),
                                            device.uniqueId, device.model, device.appVersion);
    const std::string body = Translate("setting_contactus_detail");
    LogInfo("{}", body);
    platform::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", platform::Settings().String("supportAddress"),
                                  EscapeUrl(subject), EscapeUrl(body)));
}

}  // namespace dwellmix
