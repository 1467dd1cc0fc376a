#pragma once
// Waiting in a test for what the event loop or another thread brings about:
// the loop runs, asleep between events, until the condition holds or a
// deadline long enough for a busy machine has passed. A condition met early
// costs no more than the events that met it.

#include <chrono>
#include <functional>

namespace qm::test {

inline constexpr std::chrono::seconds GenerousWait{30};

// True once done() holds; false when the deadline passed first.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = GenerousWait);

} // namespace qm::test
