/*
 * Runs Execute on a worker thread that the window thread can park, wake and serve with calls.
 * Synchronize publishes a pointer to its call, writes to an eventfd and sleeps; the notifier then
 * fires on the window thread, where RunPendingCall runs the call and sets CallDone. The worker
 * parks only in ParkIfAsked, as Synchronize or IdleWait ends. Terminating ends the waits, so that
 * Release can join.
 */
#include "platform/Thread.h"

#include <QSocketNotifier>
#include <cstdint>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Nice values by priority. tpIdle is a scheduling class of its own rather than a nice value;
// raising above normal needs a privilege that an ordinary user lacks.
constexpr int NiceOf[] = {0, 10, 5, 0, -5, -10, -15};

} // namespace

TThread::TThread() : CallSignal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    CallNotifier = std::make_unique<QSocketNotifier>(CallSignal, QSocketNotifier::Read);
    QObject::connect(CallNotifier.get(), &QSocketNotifier::activated, [this] {
        // Reading resets the eventfd's counter to zero; left unread, it would stay readable and
        // the notifier would keep firing.
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t taken = read(CallSignal, &count, sizeof count);
        RunPendingCall();
    });
}

TThread::~TThread() {
    Release();
    // The notifier goes before the descriptor it watches is closed.
    CallNotifier.reset();
    close(CallSignal);
}

void TThread::Wake() {
    std::lock_guard lock(Mutex);
    if (Terminating)
        return;
    ParkAsked = false;
    if (!Parked) {
        if (!RunningCall) {
            Interrupted = true;
            Changed.notify_all();
        }
        return;
    }
    // Cleared here rather than by the worker, so Suspended is false as soon as Wake returns.
    Parked = false;
    if (!Started) {
        Started = true;
        Worker = std::thread(&TThread::Run, this);
        return;
    }
    Changed.notify_all();
}

void TThread::Park() {
    std::lock_guard lock(Mutex);
    ParkAsked = true;
    Changed.notify_all();
}

bool TThread::Suspended() const {
    std::lock_guard lock(Mutex);
    return Parked;
}

void TThread::WaitForParkOrCall(std::chrono::milliseconds timeout) {
    std::unique_lock lock(Mutex);
    Changed.wait_for(lock, timeout,
                     [this] { return Parked || PendingCall != nullptr || Terminating; });
}

void TThread::Interrupt() {
    std::lock_guard lock(Mutex);
    Interrupted = true;
    Changed.notify_all();
}

TThreadPriority TThread::Priority() const {
    std::lock_guard lock(Mutex);
    return CurrentPriority;
}

void TThread::SetPriority(TThreadPriority priority) {
    if (!IsThreadPriority(priority))
        return;
    std::lock_guard lock(Mutex);
    CurrentPriority = priority;
    // For the scheduler calls an id of 0 means the calling thread, so until Run has set the id the
    // priority is only stored.
    if (WorkerID != 0)
        ApplyPriority(priority);
}

int TThread::ThreadID() const {
    std::lock_guard lock(Mutex);
    return WorkerID;
}

bool TThread::Terminated() const {
    std::lock_guard lock(Mutex);
    return Terminating;
}

void TThread::Synchronize(const std::function<void()>& call) {
    std::unique_lock lock(Mutex);
    if (Terminating)
        return;
    PendingCall = &call;
    CallDone = false;
    Changed.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t given = write(CallSignal, &one, sizeof one);
    Changed.wait(lock, [this] { return CallDone || Terminating; });
    // If Terminating ended the wait before the call was taken, this keeps the pointer from
    // outliving the caller's function.
    PendingCall = nullptr;
    ParkIfAsked(lock);
}

void TThread::IdleWait() {
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [this] { return Interrupted || ParkAsked || Terminating; });
    // Several interrupts before a wait count as one: the flag is used up here.
    Interrupted = false;
    ParkIfAsked(lock);
}

void TThread::Release() {
    {
        std::lock_guard lock(Mutex);
        Terminating = true;
        Changed.notify_all();
    }
    if (Worker.joinable())
        Worker.join();
}

void TThread::Run() {
    {
        std::lock_guard lock(Mutex);
        WorkerID = gettid();
        ApplyPriority(CurrentPriority);
    }
    Execute();
}

// The caller holds the lock; waiting gives it up, so that Wake and Release can get in. Termination
// overrides a park.
void TThread::ParkIfAsked(std::unique_lock<std::mutex>& lock) {
    if (!ParkAsked || Terminating)
        return;
    Parked = true;
    Changed.notify_all();
    Changed.wait(lock, [this] { return !ParkAsked || Terminating; });
}

void TThread::RunPendingCall() {
    const std::function<void()>* call = nullptr;
    {
        std::lock_guard lock(Mutex);
        // Taking the pointer out keeps a second signal from running the same call again.
        std::swap(call, PendingCall);
    }
    if (call == nullptr)
        return;
    // The call runs without the mutex, as it may itself use Wake or Park, which lock it.
    RunningCall = true;
    (*call)();
    RunningCall = false;
    std::lock_guard lock(Mutex);
    CallDone = true;
    Changed.notify_all();
}

// Failures are ignored: an ordinary user may not raise a priority, and the thread then keeps
// the one it has.
void TThread::ApplyPriority(TThreadPriority priority) {
    sched_param parameters{};
    if (priority == tpIdle) {
        sched_setscheduler(WorkerID, SCHED_IDLE, &parameters);
        return;
    }
    // Leaves the idle class first, if the thread was in it; the nice value then sets its share. On
    // Linux a thread's id makes setpriority act on that thread alone.
    sched_setscheduler(WorkerID, SCHED_OTHER, &parameters);
    setpriority(PRIO_PROCESS, id_t(WorkerID), NiceOf[priority]);
}
