/*
 * Counts refusals in a process-wide atomic, raised before the bell rings, which other threads can
 * read.
 */
#include "ui/controls/text/refusal_beep.h"

#include <wx/utils.h>

#include <atomic>

namespace kestrum {

namespace {

std::atomic<std::uint64_t> g_refusalBeeps{0};

}  // namespace

void BeepRefusal() {
    ++g_refusalBeeps;
    wxBell();
}

std::uint64_t RefusalBeepCount() { return g_refusalBeeps.load(); }

}  // namespace kestrum
