// The system's default beep with which the entries refuse a character, a
// paste or a change; counted, so that what was refused can be told apart
// from what was taken.
#pragma once

#include <cstdint>

namespace kestrum {

void BeepRefusal();
// How often BeepRefusal was called in this process.
std::uint64_t RefusalBeepCount();

}  // namespace kestrum
