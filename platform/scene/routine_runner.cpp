/*
 * Holds started routines and steps them. A routine runs to its first wait inside `Start`, goes on
 * from `Resume` when its wait is due, and stays listed until `Sweep` drops it. Stopping only sets
 * a mark, which the other passes check before they touch the routine.
 */
#include "platform/scene/routine_runner.h"

#include "platform/scene/stage.h"

namespace dwellmix {

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    int generation;
    RoutineProgress progress{};
    bool stopped = false;

    // The owner is checked before its generation is read. A generation other than the one noted at
    // the start ends the routine.
    bool IsOver() const { return stopped || routine.IsDone() || !owner || owner->RoutineGeneration() != generation; }

    bool IsDue(const FrameTime& time, bool atEndOfFrame) const {
        // Frame times arrive as floats: without the margin, sixty sixtieths could fall short of a second.
        constexpr double kMargin = 1e-5;
        if (progress.kind == Wait::Kind::EndOfFrame) return atEndOfFrame;
        // Even a wait of zero seconds lasts into another frame.
        if (atEndOfFrame || time.frame == progress.waitingSinceFrame) return false;
        // A wait of 1 begun at 2 has `due` 3 and ends once its clock reads 2.99999.
        return progress.condition ? progress.condition->IsOver() : time.On(progress.kind) + kMargin >= progress.due;
    }
};

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->IsOver();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, owner.RoutineGeneration()});
    // Listed before it runs, so routines that it starts itself come after it.
    running_.push_back(running);
    running->routine.Start(running->progress);
    return RoutineHandle(running);
}

bool RoutineRunner::Resume(bool atEndOfFrame) {
    const FrameTime& time = Stage::Current().Time();
    bool resumed = false;
    // The count is fixed beforehand: routines started during the pass are not visited in it.
    // Indexing survives the reallocation that such a start may cause.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& running = *running_[i];
        if (running.IsOver() || !running.IsDue(time, atEndOfFrame)) continue;
        running.progress.innermost.resume();
        resumed = true;
    }
    return resumed;
}

void RoutineRunner::AddDues(std::vector<Due>& dues) const {
    for (const auto& running : running_) {
        if (running->IsOver()) continue;
        const RoutineProgress& progress = running->progress;
        const bool timed = progress.kind == Wait::Kind::Seconds || progress.kind == Wait::Kind::RealSeconds;
        dues.push_back(timed && !progress.condition ? Due{progress.kind, progress.due} : Due::NextFrame());
    }
}

void RoutineRunner::Sweep() {
    // A local's destructor may start another routine, so none is freed while the list is being closed up.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : running_) {
        if (running->IsOver()) ended.push_back(std::move(running));
    }
    // Moved-out slots are null; the rest keep their order.
    std::erase(running_, nullptr);
}

}  // namespace dwellmix
