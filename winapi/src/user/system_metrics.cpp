// GetSystemMetrics of user.h: the screen's size (WINAPI_SCREEN_SIZE) and fixed metrics.
#include <cstdio>
#include <cstdlib>

#include "winapi/user.h"

namespace {

constexpr int kCaptionHeight = 23;
constexpr int kTaskBarHeight = 40;
constexpr int kDoubleClickSize = 4;
constexpr int kVerticalScrollBarWidth = 17;

struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

// The environment variable is read again on each call, so a changed value shows in the next
// GetSystemMetrics. A missing or unusable text leaves both defaults in place, not just one of
// them.
ScreenSize ScreenSizeNow() {
    ScreenSize size;
    const char* text = std::getenv("WINAPI_SCREEN_SIZE");
    int width = 0;
    int height = 0;
    char rest = 0;
    // The %c catches trailing text: "1280x720" converts two fields and is taken, while "1280x720p"
    // converts three and is refused.
    if (text != nullptr && std::sscanf(text, "%dx%d%c", &width, &height, &rest) == 2 && width > 0 && height > 0) {
        size.width = width;
        size.height = height;
    }
    return size;
}

}  // namespace

int GetSystemMetrics(int index) {
    const ScreenSize screen = ScreenSizeNow();
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return screen.width;
    case SM_CYSCREEN: return screen.height;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXVSCROLL: return kVerticalScrollBarWidth;
    // Height left after the caption and task bar: with the default screen, 1080 - 23 - 40 = 1017.
    case SM_CYFULLSCREEN: return screen.height - kCaptionHeight - kTaskBarHeight;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return kDoubleClickSize;
    default: return 0;
    }
}
