#include "foundation/time/TXTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

#include <cassert>

namespace lk {

struct TXTimer::TXTimerTask {
    TaskId id;
    Ref<const Object> owner; ///< null once the task has ended
    double beginTime;
    double delay;
    bool isOnce;
    Callback callBack;
};

TXTimer::TXTimer() {
    assert(!instance);
    instance = this;
    engine().onUpdate.addListener(this, &TXTimer::step);
}

TXTimer::~TXTimer() {
    instance = nullptr;
}

TaskId TXTimer::schedule(const Object* owner, Callback callBack, double interval, TaskId existTaskId) {
    unschedule(existTaskId);
    return instance->add(owner, std::move(callBack), interval, false);
}

TaskId TXTimer::scheduleOnce(const Object* owner, Callback callBack, double delay, TaskId existTaskId) {
    unschedule(existTaskId);
    return instance->add(owner, std::move(callBack), delay, true);
}

void TXTimer::unschedule(TaskId taskId) {
    // Nodes and widgets that the engine frees after the game has gone may still cancel their tasks.
    if (!instance)
        return;
    const auto& tasks = instance->_tasks;
    const auto found = std::ranges::lower_bound(tasks, taskId, {}, &TXTimerTask::id);
    if (found != tasks.end() && (*found)->id == taskId)
        (*found)->owner = nullptr;
}

TaskId TXTimer::add(const Object* owner, Callback callBack, double delay, bool isOnce) {
    assert(owner);
    _tasks.push_back(std::make_unique<TXTimerTask>(
        TXTimerTask{++_nextUniqId, owner, engine().realTime(), delay, isOnce, std::move(callBack)}));
    return _nextUniqId;
}

void TXTimer::step() {
    // By position: callbacks append to the list, and what they append waits for the next frame.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        TXTimerTask& task = *_tasks[i];
        if (!task.owner || engine().realTime() < task.beginTime + task.delay)
            continue;
        if (task.isOnce)
            task.owner = nullptr;
        if (task.callBack)
            guarded(task.callBack);
        task.beginTime = engine().realTime();
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->owner; });
}

} // namespace lk
