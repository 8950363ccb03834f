// The width a drop-down's open list needs: the widest item it listed
// outside an update batch. It only grows outside a batch; a batch sets it
// to 0, and the end of the last batch measures every item again. Removing
// an item measures the items again only when one of them may be wider than
// the width held (an item measured before the font or the pictures
// changed), so hiding items one by one stays linear.
#pragma once

#include <functional>

namespace kestrum {

// The items a drop-down lists, measured as its open list draws them.
class ChoiceItemWidths {
public:
    virtual ~ChoiceItemWidths() = default;
    virtual int ListedItemCount() const = 0;
    virtual int ListedItemWidth(int index) const = 0;
};

class WidestChoiceItem {
public:
    explicit WidestChoiceItem(const ChoiceItemWidths& items) : items_(items) {}

    int Width() const { return width_; }

    void BeginBatch() { ++batches_; }
    // False when no batch was open.
    bool EndBatch();

    // As `count` items are listed; `widthOf(i)` measures the i-th of them,
    // called only outside a batch.
    void ItemsInserted(int count, const std::function<int(int)>& widthOf);
    // After the item at the index changed its text.
    void ItemChanged(int index);
    // After an item was taken out of the list.
    void ItemRemoved();
    // After the list was emptied.
    void ItemsCleared();
    // The items' widths changed (font, pictures): those measured before
    // no longer bound the items.
    void MeasureChanged() { bounded_ = false; }

private:
    void MeasureAll();
    void Include(int index);

    const ChoiceItemWidths& items_;
    int width_ = 0;
    unsigned long long batches_ = 0;
    // Every listed item is at most width_ wide as measured now.
    bool bounded_ = true;
};

}  // namespace kestrum
