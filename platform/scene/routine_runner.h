// Keeps the started routines and resumes those whose wait is over.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace dwellmix {

class Component;

class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    /// Frees the ended ones. Their locals may still use their owner, so this comes before an owner is freed.
    void Sweep();

private:
    void Resume(bool atEndOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> running_;
};

}  // namespace dwellmix
