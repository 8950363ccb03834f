/*
 * Exercises hiding, showing, disabling and finding choice items against a plain vector that plays
 * the control's list. The model reaches that vector through the ChoiceItemList overrides, and the
 * list reports a deletion back through ForgetItem, so hiding an item is a round trip between the
 * two. A hidden item leaves the vector and is kept by the model, with its label and data, until it
 * is shown again. Keys name items in most model calls, while IsItemSkippable, ForgetItem and the
 * find results work with list indexes, so the tests make keys and indexes differ where the
 * distinction matters.
 */
#include "ui/controls/model/choice_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kestrum::ChoiceItemFields;
using kestrum::ChoiceItemList;
using kestrum::ChoiceItemModel;
using kestrum::ChoiceKey;

// The items as a control lists them, with the model over them.
class ListedItems : public ChoiceItemList {
public:
    // An empty data is an item that carries no key. ItemData reports it as a null pointer.
    struct Item {
        std::wstring label;
        std::optional<ChoiceItemFields> data;
    };

    // Keys start out equal to the indexes, 0 to count - 1. They drift apart as soon as an item is
    // hidden, deleted or appended with another key.
    explicit ListedItems(int count) {
        for (int key = 0; key < count; ++key) Append(static_cast<ChoiceKey>(key));
    }

    void Append(ChoiceKey key) {
        // Label and value name are both derived from the key: key 2 gives "item 2" and "v2". A
        // test can therefore tell whether an item came back with its own contents.
        items.push_back(
            {L"item " + std::to_wstring(key), ChoiceItemFields{key, "v" + std::to_string(key), nullptr, {}}});
    }
    void AppendWithoutData(const std::wstring& label) { items.push_back({label, std::nullopt}); }

    std::vector<ChoiceKey> Keys() const {
        std::vector<ChoiceKey> keys;
        // An item without data still takes a place in the result, so the expected lists also check
        // where it stands.
        for (const Item& item : items) keys.push_back(item.data ? item.data->key : kestrum::kNoChoiceKey);
        return keys;
    }

    int ItemCount() const override { return static_cast<int>(items.size()); }
    const ChoiceItemFields* ItemData(int index) const override {
        // The range is tested before items[index] is touched, so the model may ask for an index
        // such as -1 and gets null.
        if (index < 0 || index >= ItemCount() || !items[index].data) return nullptr;
        return &*items[index].data;
    }
    std::wstring ItemLabel(int index) const override { return items[index].label; }
    void DeleteListedItem(int index) override {
        // The model is told first, while the index still leads to the item and its key can be read
        // through ItemData. After the erase the same index would name the next item, or none.
        model.ForgetItem(index);
        items.erase(items.begin() + index);
    }
    void InsertListedItem(int index, const std::wstring& label, const std::optional<ChoiceItemFields>& data) override {
        items.insert(items.begin() + index, {label, data});
    }

    // Declared before the model, so the vector already exists when the model receives *this, and
    // it is destroyed after the model.
    std::vector<Item> items;
    ChoiceItemModel model{*this};
};

using Keys = std::vector<ChoiceKey>;

// Hiding goes by key: after key 1 is gone, key 3 stands at index 2 and must still be the one
// removed. In the last case the keys return as 4, 3, 2, 1, 0, so each one has to be inserted in
// front of those already back.
TEST(ChoiceItemModel, HiddenKeysComeBackAtTheirPlaceInKeyOrder) {
    struct Case {
        const char* what;
        Keys hide;
        Keys show;  // empty: ShowAllItems
        Keys listedWhileHidden;
    };
    const Case cases[] = {
        {"one key", {2}, {2}, {0, 1, 3, 4}},
        {"two keys, all shown", {1, 3}, {}, {0, 2, 4}},
        {"the first and the last", {0, 4}, {4, 0}, {1, 2, 3}},
        {"all, shown in reverse", {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListedItems list(5);
        for (ChoiceKey key : c.hide) EXPECT_TRUE(list.model.HideItem(key));
        EXPECT_EQ(list.Keys(), c.listedWhileHidden);
        if (c.show.empty()) {
            list.model.ShowAllItems();
        } else {
            for (ChoiceKey key : c.show) EXPECT_TRUE(list.model.ShowItem(key));
        }
        EXPECT_EQ(list.Keys(), (Keys{0, 1, 2, 3, 4}));
        // The vector lost the item when it was hidden, so its label and value name must come from
        // what the model kept.
        EXPECT_EQ(list.items[2].label, L"item 2");
        EXPECT_EQ(list.items[2].data->valueName, "v2");
        EXPECT_TRUE(list.model.HiddenItems().empty());
    }
}

TEST(ChoiceItemModel, HidingAndShowingAnswerWhetherTheyApplied) {
    ListedItems list(3);
    list.AppendWithoutData(L"no data");
    // Refusals come in three kinds here: key 7 is not listed, key 1 is listed and so cannot be
    // shown, and key 1 cannot be hidden a second time.
    EXPECT_FALSE(list.model.HideItem(7));
    EXPECT_FALSE(list.model.ShowItem(1));
    EXPECT_TRUE(list.model.HideItem(1));
    EXPECT_FALSE(list.model.HideItem(1));
    ASSERT_NE(list.model.FindHiddenItem(1), nullptr);
    // The pointer leads to the model's own record, so a label changed while the item is hidden
    // appears when it is shown.
    list.model.FindHiddenItem(1)->label = L"renamed";
    EXPECT_TRUE(list.model.ShowItem(1));
    EXPECT_EQ(list.items[1].label, L"renamed");
    EXPECT_TRUE(list.model.HideItem(2));
    // With key 2 hidden the list is 0, 1, no data. Key 9 goes in behind the item without data,
    // directly through the vector.
    ListedItems::Item last{L"item 9", ChoiceItemFields{9, "v9", nullptr, {}}};
    list.items.push_back(last);
    // Items without data are passed over: key 2 goes before key 9.
    EXPECT_TRUE(list.model.ShowItem(2));
    EXPECT_EQ(list.Keys(), (Keys{0, 1, kestrum::kNoChoiceKey, 2, 9}));
}

TEST(ChoiceItemModel, TheDisabledStateTravelsWithAHiddenKey) {
    struct Case {
        const char* what;
        bool enableAllWhileHidden;
        bool disabledAfterShow;
    };
    for (const Case& c : {Case{"kept", false, true}, Case{"enabled while hidden", true, false}}) {
        SCOPED_TRACE(c.what);
        ListedItems list(5);
        EXPECT_TRUE(list.model.DisableItem(3));
        EXPECT_TRUE(list.model.HideItem(3));
        // The state belongs to the key and can be asked for while no listed item has it.
        // AnyItemDisabled looks at listed items, hence false in the next check.
        EXPECT_EQ(list.model.IsItemDisabled(3), true);
        EXPECT_FALSE(list.model.AnyItemDisabled());
        // EnableAllItems reaches hidden keys too, so key 3 returns enabled.
        if (c.enableAllWhileHidden) list.model.EnableAllItems();
        EXPECT_TRUE(list.model.ShowItem(3));
        EXPECT_EQ(list.model.IsItemDisabled(3), c.disabledAfterShow);
        EXPECT_EQ(list.model.AnyItemDisabled(), c.disabledAfterShow);
        EXPECT_EQ(list.model.IsItemSkippable(3), c.disabledAfterShow);
    }
}

TEST(ChoiceItemModel, DisablingAndEnablingAnswerWhetherTheyChangedTheState) {
    ListedItems list(5);
    EXPECT_TRUE(list.model.DisableItem(2));
    EXPECT_FALSE(list.model.DisableItem(2));
    EXPECT_FALSE(list.model.EnableItem(1));
    EXPECT_TRUE(list.model.EnableItem(2));
    EXPECT_FALSE(list.model.EnableItem(2));
    // A key nobody lists yet is recorded and holds once an item has it.
    EXPECT_TRUE(list.model.DisableItem(8));
    // Key 8 lands at index 5, behind the five items 0 to 4.
    list.Append(8);
    // The argument is an index: 5 is the item with the disabled key 8. Indexes outside the list, 6
    // and -1, answer false.
    EXPECT_TRUE(list.model.IsItemSkippable(5));
    EXPECT_FALSE(list.model.IsItemSkippable(6));
    EXPECT_FALSE(list.model.IsItemSkippable(-1));
    // Deleting an item clears its key's disabled state.
    list.DeleteListedItem(5);
    EXPECT_FALSE(list.model.IsItemDisabled(8));
    EXPECT_FALSE(list.model.AnyItemDisabled());
}

// Keys 0, 5, 2, 1 stand at indexes 0 to 3 and an item without data at 4. Key 4 must give -1
// although index 4 exists, and kNoChoiceKey must not match the item without data.
TEST(ChoiceItemModel, FindsItemsByKeyAndValueName) {
    ListedItems list(0);
    for (ChoiceKey key : {0, 5, 2, 1}) list.Append(key);
    list.AppendWithoutData(L"no data");
    struct Case {
        ChoiceKey key;
        int index;
    };
    for (const Case c :
         {Case{0, 0}, Case{1, 3}, Case{2, 2}, Case{5, 1}, Case{4, -1}, Case{kestrum::kNoChoiceKey, -1}}) {
        EXPECT_EQ(list.model.FindItemByKey(c.key), c.index) << c.key;
    }
    EXPECT_EQ(list.model.FindItemByValueName("v5"), 1);
    // The whole name has to match; "v" is just the start of the listed names.
    EXPECT_EQ(list.model.FindItemByValueName("v"), -1);
    // A hidden key is not found, even where the index equal to it exists.
    ListedItems options(5);
    EXPECT_TRUE(options.model.HideItem(2));
    // Index 2 now holds key 3, so a lookup that tried the index equal to the key without comparing
    // would answer wrongly.
    EXPECT_EQ(options.model.FindItemByKey(2), -1);
    EXPECT_EQ(options.model.FindItemByKey(3), 2);
}

TEST(ChoiceItemModel, EmptyingTheListForgetsDisabledAndHiddenKeys) {
    ListedItems list(4);
    list.model.DisableItem(0);
    list.model.HideItem(1);
    // Clearing the vector directly bypasses DeleteListedItem, so the model learns of it through
    // ForgetAllItems alone.
    list.items.clear();
    list.model.ForgetAllItems();
    EXPECT_FALSE(list.model.IsItemDisabled(0));
    EXPECT_FALSE(list.model.ShowItem(1));
    EXPECT_TRUE(list.model.HiddenItems().empty());
}

}  // namespace
