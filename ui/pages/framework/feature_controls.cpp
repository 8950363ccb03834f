// The sizer placement of a feature's further windows.
#include "ui/pages/framework/feature_controls.h"

#include <algorithm>
#include <utility>

namespace kestrum {

// Collects the sizer items that follow a feature's control. An added window can only narrow the
// border: from 3, a new border of 5 leaves 3 and -1 gives 0.
void FeatureControls::AddWindow(wxWindow* window, int newBorder) {
    if (window == nullptr) return;
    if ((flags & ~kBorderSides) == 0) border = std::max(0, std::min(newBorder, border));
    extras.push_back(std::make_unique<wxSizerItem>(window, 0, kAddedWindowFlags, kAddedWindowBorder));
}

void FeatureControls::AddItem(std::unique_ptr<wxSizerItem> item) {
    if (item != nullptr) extras.push_back(std::move(item));
}

}  // namespace kestrum
