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
    if (const auto found = instance->_taskDic.find(taskId); found != instance->_taskDic.end())
        found->second->owner = nullptr;
}

void TXTimer::unscheduleAll() {
    for (const auto& task : instance->_tasks)
        task->owner = nullptr;
    instance->sweep();
}

TaskId TXTimer::add(const Object* owner, Callback callBack, double delay, bool isOnce) {
    assert(owner);
    auto& task = _tasks.emplace_back(std::make_unique<TXTimerTask>(
        TXTimerTask{++nextUniqId, owner, engine().realTime(), delay, isOnce, std::move(callBack)}));
    _taskDic.emplace(task->id, task.get());
    return task->id;
}

void TXTimer::step() {
    // By position: callbacks append to the list, and what they append waits for the next frame.
    const std::size_t count = _tasks.size();
    _isStepping = true;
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
    _isStepping = false;
    sweep();
}

void TXTimer::sweep() {
    // A running step still walks the list by position, and sweeps at its end.
    if (_isStepping)
        return;
    std::erase_if(_tasks, [this](const auto& task) {
        if (task->owner)
            return false;
        _taskDic.erase(task->id);
        return true;
    });
}

} // namespace lk
