#pragma once

// Firing a published event. An empty slot is never called. The handler runs from a copy of
// its slot, so that it may empty or replace its own slot (a one-shot handler) without
// destroying itself while it runs.

#include <functional>
#include <utility>

template <typename Signature, typename... Arguments>
void FireEvent(const std::function<Signature>& slot, Arguments&&... arguments) {
    if (!slot)
        return;
    const std::function<Signature> handler = slot;
    handler(std::forward<Arguments>(arguments)...);
}
