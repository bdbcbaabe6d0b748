#include "progression/popups/support_mail.h"

#include <chrono>

#include "foundation/store/data_controller.h"
#include "platform/device.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/scene/routine.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "progression/hud/ui_controller.h"
#include "progression/popups/panel_infomation_controller.h"

namespace dwellmix {
namespace {

/// The desktop says at once when it has no program for mail. A later failure is the mail program's own.
constexpr double kAnswerSeconds = 5;
constexpr double kLookSeconds = 0.1;

bool IsAnswered(const UrlAnswer& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Routine TellWhereToWriteUnlessTaken(UrlAnswer answer, std::string address) {
    for (double waited = 0; !IsAnswered(answer) && waited < kAnswerSeconds; waited += kLookSeconds) {
        co_await WaitRealSeconds(kLookSeconds);
    }
    if (!IsAnswered(answer) || answer.get()) co_return;
    LogWarning("No program took the support mail");
    UIController::instance->PanelInfomationController->OnShow(Translate("txt_no_mail_program", address));
}

}  // namespace

void OpenSupportMail(std::string_view separator) {
    const DeviceInfo& device = platform::Device();
    const std::string subject = fmt::format("Dwellmix Feedback_id_{1}{0}{2}{0}{3}{0}{4}", separator,
                                            DataController::Instance().GetGameData().userID.value_or(""),
                                            device.uniqueId, device.model, device.appVersion);
    const std::string body = Translate("setting_contactus_detail");
    LogInfo("{}", body);
    const std::string address = platform::Settings().String("supportAddress");
    UrlAnswer answer =
        platform::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body)));
    // The routine belongs to the home screen, which outlives the popup that began the mail.
    if (UIController::instance) UIController::instance->StartRoutine(TellWhereToWriteUnlessTaken(answer, address));
}

}  // namespace dwellmix
