#pragma once

// A worker thread in the toolkit's style: created parked, woken and parked from the window
// thread, with calls handed to the window thread while the worker waits.
//
// All hand-offs between the two threads go through one mutex and one condition variable of
// our own, and the window thread learns of a waiting call through a file descriptor rather than
// Qt's event queue, so that a race detector sees every ordering the protocol relies on.

#include "platform/Types.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QSocketNotifier;

constexpr bool IsThreadPriority(int value) {
    return value >= tpIdle && value <= tpTimeCritical;
}

class TThread {
public:
    // Must be created on the window thread: calls handed over by Synchronize run there.
    TThread();
    virtual ~TThread();

    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Window thread. Wake lets a parked worker run (the first wake starts it); on a running
    // worker it withdraws a park that has been asked for and not yet reached, and ends its
    // idle wait. Asked inside the worker's own call it leaves the next idle wait alone: the
    // worker runs on as the call returns anyway.
    void Wake();
    // Window thread. The worker parks at its next park point: the return of a Synchronize or
    // an IdleWait. Asked for inside a synchronised call, it parks as that call returns.
    void Park();
    // True from creation until the first wake, and while the worker sits parked.
    bool Suspended() const;
    // True while the window thread runs a call that the worker handed over and waits for.
    bool InSynchronizedCall() const { return RunningCall; }
    // Window thread: waits until the worker is parked or has a call waiting to be run, or
    // until the timeout.
    void WaitForParkOrCall(std::chrono::milliseconds timeout);
    // Ends the worker's current or next IdleWait at once.
    void Interrupt();

    TThreadPriority Priority() const;
    // Applied at once to a running worker, otherwise when it starts. Linux lets an ordinary
    // user only lower a thread's priority; a refused change leaves the thread as it was.
    void SetPriority(TThreadPriority priority);
    // The kernel's id of the worker; 0 before it starts.
    int ThreadID() const;

protected:
    // The worker's body; it returns once Terminated() is true.
    virtual void Execute() = 0;

    bool Terminated() const;
    // Worker: runs the call on the window thread between its events and waits for it. After
    // Release it returns at once without running the call.
    void Synchronize(const std::function<void()>& call);
    // Worker: waits until an Interrupt, a park or the release.
    void IdleWait();
    // Window thread: ends the worker, wherever it waits, and joins it. A derived class calls
    // it first in its destructor, so that the worker never runs on a half-destroyed object.
    void Release();

private:
    void Run();
    void ParkIfAsked(std::unique_lock<std::mutex>& lock);
    void RunPendingCall();
    void ApplyPriority(TThreadPriority priority);

    mutable std::mutex Mutex;
    std::condition_variable Changed;
    std::thread Worker;
    int CallSignal = -1; // readable while a call waits for the window thread
    std::unique_ptr<QSocketNotifier> CallNotifier;
    const std::function<void()>* PendingCall = nullptr; // the worker's call, while it waits
    bool CallDone = false;
    bool RunningCall = false; // window thread only
    bool Started = false;
    bool Parked = true;
    bool ParkAsked = true;
    bool Interrupted = false;
    bool Terminating = false;
    TThreadPriority CurrentPriority = tpNormal;
    int WorkerID = 0;
};
