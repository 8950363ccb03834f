/*
 * Keeps a running maximum of item widths, so that most changes need no full pass over the list.
 * Changes inside a batch only drop the maximum, and closing the outermost batch rebuilds it.
 */
#include "ui/controls/model/widest_choice_item.h"

#include <algorithm>

namespace kestrum {

bool WidestChoiceItem::EndBatch() {
    if (batches_ == 0) return false;
    if (--batches_ == 0) MeasureAll();
    return true;
}

void WidestChoiceItem::ItemsInserted(int count, const std::function<int(int)>& widthOf) {
    if (count <= 0) return;
    if (batches_ > 0) {
        width_ = 0;
        bounded_ = false;
        return;
    }
    for (int item = 0; item < count; ++item) width_ = std::max(width_, widthOf(item));
}

void WidestChoiceItem::ItemChanged(int index) {
    // While the maximum still bounds the items, measuring this one suffices: if the widest shrinks
    // from 80 to 50, 80 stays.
    if (batches_ > 0 || !bounded_) {
        ItemRemoved();
        return;
    }
    Include(index);
}

void WidestChoiceItem::ItemRemoved() {
    if (batches_ > 0) {
        width_ = 0;
        bounded_ = false;
    } else if (!bounded_) {
        MeasureAll();
    }
}

void WidestChoiceItem::ItemsCleared() {
    width_ = 0;
    bounded_ = true;
}

void WidestChoiceItem::MeasureAll() {
    const int count = items_.ListedItemCount();
    // Starts from the width held, so measuring again can raise it but not lower it.
    for (int index = 0; index < count; ++index) Include(index);
    bounded_ = true;
}

void WidestChoiceItem::Include(int index) { width_ = std::max(width_, items_.ListedItemWidth(index)); }

}  // namespace kestrum
