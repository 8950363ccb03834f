/*
 * Keeps the process-wide tab-job flag in an atomic, so threads share it without a lock.
 */
#include "plugin-render/module/module_state.h"

#include <atomic>

namespace ostrak {

namespace {

std::atomic<bool> g_tabJobSeen{false};

}  // namespace

bool TabJobSeen() { return g_tabJobSeen.load(); }
void MarkTabJobSeen() { g_tabJobSeen.store(true); }

}  // namespace ostrak
