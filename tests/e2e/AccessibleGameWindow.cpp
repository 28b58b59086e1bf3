/*
 * Polls the game's accessible tree until a test's condition holds. When time runs out, both waits
 * record a non-fatal failure and return an empty node or list, so the test runs on with that.
 */
#include "AccessibleGameWindow.h"

#include <algorithm>

namespace {

// Starting the buses and reading a busy program take seconds on a loaded machine.
constexpr int ReadingTimeoutMs = 30000;

} // namespace

void AccessibleGameWindowTest::SetUp() {
    ASSERT_TRUE(Bus.IsRunning()) << Bus.Why().toStdString();
    // Replaces the whole environment: variables inserted before this SetUp are lost.
    GameEnvironment = Bus.Environment();
    GameWindowTest::SetUp();
}

AccessibleNode
AccessibleGameWindowTest::WaitFor(const std::string& what,
                                  const std::function<bool(const AccessibleNode&)>& wanted) {
    QString lastSeen;
    const auto node = Bus.WaitForNode(Application, wanted, ReadingTimeoutMs, lastSeen);
    EXPECT_TRUE(node) << "no " << what << " over AT-SPI; last read:\n" << lastSeen.toStdString();
    return node.value_or(AccessibleNode{});
}

std::vector<AccessibleNode> AccessibleGameWindowTest::WaitForList(
    const QString& list, const std::string& what,
    const std::function<bool(const std::vector<AccessibleNode>&)>& wanted) {
    QString lastSeen;
    // A missing list reaches the test as an empty vector, so a condition that accepts no items
    // also passes when the list is absent.
    const auto reading = Bus.WaitForReading(
        Application,
        [&](const std::vector<AccessibleNode>& nodes) { return wanted(ItemsOf(nodes, list)); },
        ReadingTimeoutMs, lastSeen);
    EXPECT_TRUE(reading) << "no " << what << " over AT-SPI; last read:\n" << lastSeen.toStdString();
    return reading ? ItemsOf(*reading, list) : std::vector<AccessibleNode>{};
}

std::vector<AccessibleNode> ItemsOf(const std::vector<AccessibleNode>& reading,
                                    const QString& list) {
    const auto found = std::find_if(reading.begin(), reading.end(), [&](const auto& node) {
        return node.Role == "list" && node.Name == list;
    });
    std::vector<AccessibleNode> items;
    if (found == reading.end())
        return items;
    // The reading is depth first, so the list's subtree follows it directly. For a list at depth
    // 3, nodes at 4 are taken, those at 5 skipped, and the next at 3 or less ends it.
    for (auto item = found + 1; item != reading.end() && item->Depth > found->Depth; ++item)
        if (item->Depth == found->Depth + 1)
            items.push_back(*item);
    return items;
}
