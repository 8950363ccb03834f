// Page numbers joined from digit pictures that overlap by 11 pixels.
#include "ui/preview/number_images.h"

#include <algorithm>
#include <string>

#include "ui/preview/image_operations.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"

namespace kestrum {

namespace {

// How much narrower two joined digits are than both side by side, and how
// far the leading one is cut at the left.
constexpr int kJoinOverlap = 14;
constexpr int kLeadingCut = 3;

const wxImage& DigitImage(std::uint64_t digit) {
    const std::string name = "PRINTPREVIEW_IMG_NO" + std::to_string(digit);
    return PreviewImage(name.c_str());
}

// The leading part and the last digit merged onto a transparent canvas;
// empty when a part is missing (the canvas would have no width).
wxImage JoinedNumber(const wxImage& leading, const wxImage& last) {
    if (!leading.IsOk() || !last.IsOk()) return wxImage();
    const int width = leading.GetWidth() + last.GetWidth() - kJoinOverlap;
    const int height = std::max(leading.GetHeight(), last.GetHeight());
    if (width <= 0 || height <= 0) return wxImage();
    wxImage joined(width, height, true);
    MakeTransparentCanvas(joined);
    PasteWithAlpha(leading, joined, -kLeadingCut, (height - leading.GetHeight()) / 2, PasteMode::kMerge);
    PasteWithAlpha(last, joined, width - last.GetWidth(), (height - last.GetHeight()) / 2, PasteMode::kMerge);
    return joined;
}

}  // namespace

wxImage NumberImage(std::uint64_t number) {
    if (number < 10) return DigitImage(number);
    NumberImageStore& store = NumberImageCache();
    if (store.Holds(number)) return store.ImageFor(number);
    const wxImage last = NumberImage(number % 10);
    const wxImage leading = NumberImage(number / 10);
    wxImage& entry = store.ImageFor(number);
    entry = JoinedNumber(leading, last);
    return entry;
}

}  // namespace kestrum
