/*
 * Compares two texts byte by byte; they match only when both end at the same NUL within nine
 * bytes.
 */
#include "ui/app/printer_driver_app.h"

namespace kestrum {

namespace {
constexpr int kShortTextSize = 9;
}

bool ShortTextDiffers(const char* a, const char* b) {
    if (a == nullptr || b == nullptr || a == b) return true;
    for (int i = 0; i < kShortTextSize; ++i) {
        if (a[i] != b[i]) return true;
        if (a[i] == '\0') return false;
    }
    return true;
}

}  // namespace kestrum
