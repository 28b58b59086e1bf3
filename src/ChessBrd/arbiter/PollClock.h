#pragma once

// A clock that wakes the arbiter at a fixed interval while it waits for a seat that must be
// asked again (the host's custom engine); it runs only between Start and Stop.

class TPollClock {
public:
    virtual ~TPollClock() = default;
    // Calls the arbiter's Poll every interval until Stop.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};
