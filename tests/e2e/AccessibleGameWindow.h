#pragma once

#include "AccessibilityBus.h"
#include "GameWindow.h"

#include <functional>
#include <string>
#include <vector>

// The real game, as in GameWindowTest, on buses of its own where it is read as a screen reader
// reads it, over AT-SPI.
class AccessibleGameWindowTest : public GameWindowTest {
protected:
    static inline const QString Application = "kortalo";

    void SetUp() override;

    // The first object that passes the test, read again and again until the timeout; a
    // failure names what was looked for and shows the last reading.
    AccessibleNode WaitFor(const std::string& what,
                           const std::function<bool(const AccessibleNode&)>& wanted);
    // The items of the list of that name, read again and again until they pass the test; a
    // failure names what was looked for and shows the last reading.
    std::vector<AccessibleNode>
    WaitForList(const QString& list, const std::string& what,
                const std::function<bool(const std::vector<AccessibleNode>&)>& wanted);

    AccessibilityBus Bus{X};
};

// The children of the first list of that name in a reading, in their order; none when the
// reading has no such list.
std::vector<AccessibleNode> ItemsOf(const std::vector<AccessibleNode>& reading,
                                    const QString& list);
