// Keeps the started routines and resumes those whose wait is over.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/next_due.h"
#include "platform/scene/routine.h"

namespace dwellmix {

class Component;

class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// Both tell whether any routine went on.
    bool ResumeDue() { return Resume(false); }
    bool ResumeAtEndOfFrame() { return Resume(true); }
    /// Frees the ended ones. Their locals may still use their owner, so this comes before an owner is freed.
    void Sweep();
    /// When each routine's wait ends; the next frame for one that asks a condition or counts frames.
    void AddDues(std::vector<Due>& dues) const;

private:
    bool Resume(bool atEndOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> running_;
};

}  // namespace dwellmix
