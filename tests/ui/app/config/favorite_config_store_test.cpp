/*
 * Exercises the favorites kept in the application's configuration: how many slots there are, and
 * how one favorite travels from a record to stored entries and back. A slot is written with
 * StoreFavoriteSlot, listed with ReadFavoriteSlots and read alone with LoadFavoriteSlot. Tests
 * look at the raw entries as well, because names and bounds of the stored values matter to later
 * runs.
 */
#include "ui/app/config/favorite_config_store.h"

#include <gtest/gtest.h>

#include "rules/layer/record_comparison.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/ui/app/application/running_app.h"

namespace {

namespace field = settings::field;
using kestrum::ConfigFavoriteStore;
using kestrum::FavoriteKey;
using kestrum::FavoriteKeyKind;

class FavoriteConfigStore : public testing_support::RunningApp {
protected:
    void SetUp() override { Start(); }
};

TEST_F(FavoriteConfigStore, AMissingCountIsWrittenAsThirtyAndAStoredOneIsBounded) {
    ConfigFavoriteStore store(Config("/"));
    EXPECT_EQ(store.SlotCount(), 30u);
    EXPECT_EQ(Config("/").ReadLong("/FavoriteSettings/Count", 0), 30);
    // The count is held between 30 and 255 when it is read: 12 and -3 rise to 30, 40 passes,
    // 100000 drops to 255.
    const struct {
        long stored;
        std::uint32_t slots;
    } cases[] = {{12, 30}, {40, 40}, {-3, 30}, {100000, 255}};
    for (const auto& c : cases) {
        Config("/").Write("/FavoriteSettings/Count", c.stored);
        EXPECT_EQ(store.SlotCount(), c.slots) << c.stored;
        EXPECT_EQ(Config("/").ReadLong("/FavoriteSettings/Count", 0), c.stored) << "the stored count stays";
    }
    // Text in place of a number counts as a missing count.
    Config("/").Write("/FavoriteSettings/Count", wxString("many"));
    EXPECT_EQ(store.SlotCount(), 30u);
}

TEST_F(FavoriteConfigStore, AFavoriteIsSavedFromTheRootListedAndLoadedBack) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Orientation>(record, settings::values::Orientation::kLand);
    kestrum::SetNeutralFavoriteHeader(record);
    summary::DevModeSummary summary;
    summary::InitDevModeSummary(summary);

    // The configuration stands in a printer's group here, yet the entries must land under the
    // root, so the store may not depend on the current path.
    ConfigFavoriteStore store(Config("/Printers/Office"));
    ASSERT_TRUE(kestrum::StoreFavoriteSlot(store, 4, "Landscape", record, summary, 1700000000));
    // Slots are numbered from 1 for the caller but from 0 in entry names and in the listing: slot
    // 4 is Name3 and slots[3].
    EXPECT_EQ(Config("/").Read("/FavoriteSettings/Name3", wxString()), "Landscape");
    EXPECT_EQ(Config("/").Read("/FavoriteSettings/Time3", wxString()), "1700000000");

    const auto slots = kestrum::ReadFavoriteSlots(&store, nullptr, store.SlotCount(), "Untitled");
    ASSERT_EQ(slots.size(), 30u);
    ASSERT_TRUE(slots[3].item.has_value());
    EXPECT_EQ(slots[3].name, "Landscape");
    EXPECT_EQ(slots[3].item->time, 1700000000);
    EXPECT_EQ(slots[3].item->summary, summary);
    EXPECT_TRUE(rules::EquivalentCoreData(slots[3].item->record, record, settings::InstallableOptions()));

    Config("/").Write("/FavoriteSettings/Time3", wxString("soon"));
    const auto loaded = kestrum::LoadFavoriteSlot(store, 4);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->time, 1) << "a time that is no number reads as 0, given as 1";
}

}  // namespace
