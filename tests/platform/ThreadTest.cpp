/*
 * Drives the worker thread class through a subclass whose body is a lambda, checking how a worker
 * is parked, woken, interrupted, released and given a lower priority. The test's own thread plays
 * the window thread, so a call the worker hands over with Synchronize runs while the test pumps
 * messages. Variables a body captures are declared before its thread object, so they outlive the
 * worker, which the thread's destructor releases at the end of the scope. State read while the
 * worker may be running is atomic or touched on the window thread alone.
 */
#include "platform/Thread.h"

#include "platform/Application.h"
#include "support/Pump.h"

#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

// A worker whose body the test supplies.
class TScriptedThread : public TThread {
public:
    explicit TScriptedThread(std::function<void(TScriptedThread&)> body) : Body(std::move(body)) {}
    // The release has to happen here and not be left to the base class: the worker may still be
    // inside Execute using Body, and both the member and this override are gone once this
    // destructor has finished.
    ~TScriptedThread() override { Release(); }

    using TThread::IdleWait;
    using TThread::Synchronize;
    using TThread::Terminated;

protected:
    void Execute() override { Body(*this); }

private:
    std::function<void(TScriptedThread&)> Body;
};

TEST(Thread, StaysParkedUntilTheFirstWake) {
    std::atomic<bool> ran{false};
    TScriptedThread thread([&](TScriptedThread&) { ran = true; });
    PumpFor(20);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(thread.Suspended());
    // An ID of 0 means that the worker has not started; the priority test waits for a nonzero ID
    // before it asks the kernel about the thread.
    EXPECT_EQ(thread.ThreadID(), 0);

    thread.Wake();
    EXPECT_FALSE(thread.Suspended());
    EXPECT_TRUE(PumpUntil([&] { return ran.load(); }));
}

TEST(Thread, SynchronizeRunsTheCallOnTheWindowThreadWhileTheWorkerWaits) {
    std::thread::id callThread;
    bool callInsideSynchronize = false;
    // Plain ints are enough: the worker reads written after Synchronize has returned, and the test
    // reads seenByWorker after it has seen the atomic done, which is stored last.
    int written = 0;
    int seenByWorker = 0;
    std::atomic<bool> done{false};
    TScriptedThread thread([&](TScriptedThread& self) {
        self.Synchronize([&] {
            callThread = std::this_thread::get_id();
            callInsideSynchronize = self.InSynchronizedCall();
            written = 42;
        });
        seenByWorker = written;
        done = true;
    });
    thread.Wake();
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
    EXPECT_EQ(callThread, std::this_thread::get_id());
    EXPECT_TRUE(callInsideSynchronize);
    EXPECT_FALSE(thread.InSynchronizedCall());
    EXPECT_EQ(seenByWorker, 42);
}

TEST(Thread, ParkAskedInsideACallHoldsTheWorkerUntilWoken) {
    int calls = 0; // window thread only
    TScriptedThread thread([&](TScriptedThread& self) {
        while (!self.Terminated())
            self.Synchronize([&] {
                // The third call parks its own worker and still returns normally, so the loop
                // cannot hand over a fourth call until the next Wake.
                if (++calls == 3)
                    self.Park();
            });
    });
    thread.Wake();
    ASSERT_TRUE(PumpUntil([&] { return thread.Suspended(); }));
    EXPECT_EQ(calls, 3);
    // Pumping gives a wrongly posted fourth call the chance to run before the count is checked
    // again.
    PumpFor(30);
    EXPECT_EQ(calls, 3);

    thread.Wake();
    EXPECT_TRUE(PumpUntil([&] { return calls > 3; }));
}

TEST(Thread, ReleaseFreesAWorkerWaitingForItsCallWithoutRunningIt) {
    bool ran = false;
    std::atomic<bool> returned{false};
    {
        TScriptedThread thread([&](TScriptedThread& self) {
            self.Synchronize([&] { ran = true; });
            returned = true;
        });
        thread.Wake();
        // Waits without pumping, so the call is still pending when the scope ends and the
        // destructor has to free the worker from it.
        thread.WaitForParkOrCall(5s);
    }
    // Already true with no pumping after the scope, so the destructor waited for the body to
    // finish.
    EXPECT_TRUE(returned);
    // A call left behind in the message queue would run here and set ran.
    PumpFor(20);
    EXPECT_FALSE(ran);
}

TEST(Thread, ReleaseEndsAParkedWorker) {
    std::atomic<int> cycles{0};
    {
        TScriptedThread thread([&](TScriptedThread& self) {
            while (!self.Terminated()) {
                ++cycles;
                self.IdleWait();
            }
        });
        thread.Wake();
        thread.Park();
        ASSERT_TRUE(PumpUntil([&] { return thread.Suspended(); }));
    }
    // Release makes IdleWait return with Terminated true, so the loop ends after its first pass; a
    // worker merely woken would count 2.
    EXPECT_EQ(cycles, 1);
}

TEST(Thread, IdleWaitEndsOnInterruptAndOnPark) {
    std::atomic<int> waitsEnded{0};
    TScriptedThread thread([&](TScriptedThread& self) {
        while (!self.Terminated()) {
            self.IdleWait();
            ++waitsEnded;
        }
    });
    thread.Wake();
    // The worker may not have reached IdleWait yet, so an interrupt that comes early must still
    // end the wait that follows.
    thread.Interrupt();
    ASSERT_TRUE(PumpUntil([&] { return waitsEnded >= 1; }));

    thread.Park();
    ASSERT_TRUE(PumpUntil([&] { return thread.Suspended(); }));
    // Read while the worker is parked, so the count cannot change before Wake, and a rise
    // afterwards belongs to the resumed worker.
    int whenParked = waitsEnded;
    thread.Wake();
    EXPECT_TRUE(PumpUntil([&] { return waitsEnded > whenParked; }));
}

TEST(Thread, WakeEndsAnIdleWaitUnlessAskedInsideTheWorkersOwnCall) {
    std::atomic<int> waitsEnded{0};
    TScriptedThread thread([&](TScriptedThread& self) {
        // This wake comes from the worker's own call and must leave nothing pending, or the first
        // IdleWait below would end at once and the count after pumping would be 1 instead of 0.
        self.Synchronize([&] { self.Wake(); });
        while (!self.Terminated()) {
            self.IdleWait();
            ++waitsEnded;
        }
    });
    thread.Wake();
    PumpFor(100);
    EXPECT_EQ(waitsEnded, 0);

    thread.Wake();
    EXPECT_TRUE(PumpUntil([&] { return waitsEnded == 1; }));
}

// Nice is compared only under SCHED_OTHER, so the -1 in the SCHED_IDLE row is not checked.
struct PriorityCase {
    TThreadPriority Priority;
    int Policy;
    int Nice;
};

TEST(ThreadPriority, LowersTheWorkerAtOnceAndAtItsStart) {
    const PriorityCase cases[] = {
        {tpLower, SCHED_OTHER, 5}, {tpLowest, SCHED_OTHER, 10}, {tpIdle, SCHED_IDLE, -1}};
    for (const PriorityCase& c : cases) {
        for (bool beforeStart : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "priority " << c.Priority << ", before start " << beforeStart);
            TScriptedThread thread([](TScriptedThread& self) {
                while (!self.Terminated())
                    self.IdleWait();
            });
            if (beforeStart)
                thread.SetPriority(c.Priority);
            thread.Wake();
            // The wait matters because Linux takes an ID of 0 in the calls below as the calling
            // thread, and they would then report on the test itself.
            ASSERT_TRUE(PumpUntil([&] { return thread.ThreadID() != 0; }));
            if (!beforeStart)
                thread.SetPriority(c.Priority);
            EXPECT_EQ(thread.Priority(), c.Priority);
            EXPECT_EQ(sched_getscheduler(thread.ThreadID()), c.Policy);
            if (c.Policy == SCHED_OTHER) {
                EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(thread.ThreadID())), c.Nice);
            }
        }
    }
}

} // namespace
