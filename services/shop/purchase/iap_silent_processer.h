// Grants, once in each home scene, what the store has been paid for while no purchase button was listening.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

/// It needs an object of its own, which it destroys when it is done.
class IAPSilentProcesser : public Component {
public:
    bool canProcessIAP = true;

    void OnStart() override { StartRoutine(Process()); }

private:
    Routine Process();
};

}  // namespace dwellmix
