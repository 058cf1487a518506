#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lk {

/// Names a timer task; 0 names none.
using TaskId = std::uint32_t;

/// The game's one scheduler, on real time and polled once a frame. A task ends with its owner. One
/// scheduled from a callback is first looked at in the next frame. A repeating task counts each period
/// from the moment it fired, so after a long gap it fires once and does not catch up.
///
/// Passing a task's id as `existTaskId` replaces it:
///
///     _clockTask = TXTimer::schedule(this, [this] { tick(); }, seconds, _clockTask);
class TXTimer : public Object {
public:
    using Callback = std::function<void()>;

    /// The static functions serve this timer until it is destroyed.
    TXTimer();
    ~TXTimer() override;

    static TaskId schedule(const Object* owner, Callback callBack, double interval, TaskId existTaskId = 0);
    static TaskId scheduleOnce(const Object* owner, Callback callBack, double delay, TaskId existTaskId = 0);
    /// Ignores an id that names no live task.
    static void unschedule(TaskId taskId);
    /// Cancels every task. The ids keep rising, so that an id kept from before names no later task.
    static void unscheduleAll();

private:
    struct TXTimerTask;

    TaskId add(const Object* owner, Callback callBack, double delay, bool isOnce);
    void step();
    /// Drops the ended tasks, unless a step is walking the list.
    void sweep();

    static inline TXTimer* instance = nullptr;

    /// In the order they were scheduled. A task that has ended stays until the end of the step.
    std::vector<std::unique_ptr<TXTimerTask>> _tasks;
    /// The tasks of `_tasks` by id, until they are dropped from it.
    std::unordered_map<TaskId, TXTimerTask*> _taskDic;
    TaskId nextUniqId = 1;
    bool _isStepping = false;
};

} // namespace lk
