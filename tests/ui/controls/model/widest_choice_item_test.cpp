/*
 * Holds WidestChoiceItem, which keeps the width of a list's widest item, against a plain model
 * that walks the whole list. Drive sends insertions, removals, renames, clears and batch steps to
 * both, while a change of scale reaches the plain model only through the shared items. The random
 * test compares the two widths after each step, and the fixed tests pin down font changes, saved
 * measuring and an unmatched batch end.
 */
#include "ui/controls/model/widest_choice_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using kestrum::WidestChoiceItem;

// A drop-down's items as text widths, drawn at a scale (its font).
class ListedWidths : public kestrum::ChoiceItemWidths {
public:
    int ListedItemCount() const override { return static_cast<int>(texts.size()); }
    int ListedItemWidth(int index) const override {
        // Counts the measurements asked for through the interface; FullRemeasure reads texts
        // directly and so adds nothing here.
        ++measured;
        return texts[static_cast<std::size_t>(index)] * scale;
    }

    std::vector<int> texts;
    int scale = 1;
    mutable int measured = 0;
};

// The width measured the plain way: every item again after each removal,
// text change and last batch end.
class FullRemeasure {
public:
    explicit FullRemeasure(const ListedWidths& items) : items_(items) {}

    void Inserted(const std::vector<int>& texts) {
        // Inside a batch the width stays 0, because the end of the batch measures the whole list.
        for (int text : texts) width = batches_ > 0 ? 0 : std::max(width, text * items_.scale);
    }
    void Remeasure() {
        if (batches_ > 0) {
            width = 0;
            return;
        }
        // Starts from the old width, so outside a batch a removal or rename can raise the width
        // but not lower it: a list once 30 wide stays at 30 when only 2 and 6 are left.
        for (int text : items_.texts) width = std::max(width, text * items_.scale);
    }
    void BeginBatch() { ++batches_; }
    void EndBatch() {
        if (batches_ > 0 && --batches_ == 0) Remeasure();
    }
    bool InBatch() const { return batches_ > 0; }

    int width = 0;

private:
    const ListedWidths& items_;
    int batches_ = 0;
};

// Drives the model and the plain measurement through the same steps.
class Drive {
public:
    void Insert(int position, const std::vector<int>& texts) {
        // The model is told before the list grows, and the callback's index counts within the new
        // texts, not within the list.
        widest.ItemsInserted(static_cast<int>(texts.size()),
                             [&](int item) { return texts[static_cast<std::size_t>(item)] * items.scale; });
        items.texts.insert(items.texts.begin() + position, texts.begin(), texts.end());
        reference.Inserted(texts);
    }
    void Hide(int index) {
        items.texts.erase(items.texts.begin() + index);
        widest.ItemRemoved();
        reference.Remeasure();
    }
    void Rename(int index, int text) {
        items.texts[static_cast<std::size_t>(index)] = text;
        widest.ItemChanged(index);
        reference.Remeasure();
    }
    // The plain model is not told: a new scale alone must leave the width as it is until a later
    // step measures.
    void Rescale(int scale) {
        items.scale = scale;
        widest.MeasureChanged();
    }
    void Clear() {
        items.texts.clear();
        widest.ItemsCleared();
        reference.width = 0;
    }
    void BeginBatch() {
        widest.BeginBatch();
        reference.BeginBatch();
    }
    void EndBatch() {
        widest.EndBatch();
        reference.EndBatch();
    }

    // Declared first because the other two members are built from it.
    ListedWidths items;
    WidestChoiceItem widest{items};
    FullRemeasure reference{items};
};

TEST(WidestChoiceItem, HidingAndShowingKeepsTheWidthOfAFullRemeasure) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Drive drive;
        std::mt19937 random(seed);
        // bound must be at least 1, which is why the cases below check count before they pick an
        // index.
        auto pick = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
        drive.Insert(0, {5, 9, 3, 12, 7});
        for (int step = 0; step < 300; ++step) {
            const int count = drive.items.ListedItemCount();
            switch (pick(10)) {
            case 0:
            case 1:
            case 2: drive.Insert(pick(count + 1), {1 + pick(20)}); break;
            case 3:
            case 4:
            case 5:
                if (count > 0) drive.Hide(pick(count));
                break;
            case 6:
                if (count > 0) drive.Rename(pick(count), 1 + pick(20));
                break;
            case 7: drive.Rescale(1 + pick(3)); break;
            case 8: drive.reference.InBatch() ? drive.EndBatch() : drive.BeginBatch(); break;
            default:
                if (pick(8) == 0) drive.Clear();
                break;
            }
            ASSERT_EQ(drive.widest.Width(), drive.reference.width) << "seed " << seed << ", step " << step;
        }
    }
}

TEST(WidestChoiceItem, ItemsMeasuredInAnotherFontAreMeasuredAgainAtTheNextRemoval) {
    Drive drive;
    drive.Insert(0, {4, 10, 6});
    drive.Rescale(3);
    // The 10 left in the list now measures 10 * 3 = 30, though it was 10 wide when inserted.
    drive.Hide(0);
    EXPECT_EQ(drive.widest.Width(), 30);
    drive.Rescale(1);
    drive.Rename(0, 2);
    EXPECT_EQ(drive.widest.Width(), 30);
}

TEST(WidestChoiceItem, HidingEveryItemMeasuresNoItemAgain) {
    Drive drive;
    drive.BeginBatch();
    drive.Insert(0, std::vector<int>(200, 7));
    drive.EndBatch();
    // Only the removals are to be counted, not the measuring at the end of the batch.
    drive.items.measured = 0;
    while (drive.items.ListedItemCount() > 0) drive.Hide(0);
    EXPECT_EQ(drive.items.measured, 0);
    EXPECT_EQ(drive.widest.Width(), 7);
}

TEST(WidestChoiceItem, EndingABatchThatIsNotOpenChangesNothing) {
    Drive drive;
    drive.Insert(0, {8});
    EXPECT_FALSE(drive.widest.EndBatch());
    EXPECT_EQ(drive.widest.Width(), 8);
}

}  // namespace
