/*
 * Exercises the caches that keep rendered preview pictures, and the keys and field lists that
 * decide when a cached picture may be reused. Small helpers turn a default settings record with a
 * field or two changed into a key; the tests then add pictures, look keys up with Find and fetch
 * by the index it gives. Index order carries meaning: index 0 is the next entry to be dropped and
 * the highest index is the newest, so the indices expected after an Add or a Get describe the
 * eviction order. Later tests cover the scaled variants of an entry and the contents of a key.
 */
#include "ui/preview/preview_caches.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/record/byte_order.h"
#include "tests/ui/preview/image_test_support.h"

namespace {

namespace field = settings::field;
using kestrum::FoldPreviewKey;
using kestrum::ShiftingPreviewKey;
using testing_support::OpaqueImage;
using testing_support::PixelAt;
using testing_support::Rgba;

FoldPreviewKey FoldKey(std::uint8_t fold) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Fold>(record, fold);
    return FoldPreviewKey(record);
}

// A full cache of the keys 0 to 19, each picture one pixel whose red value is its key.
kestrum::FoldPreviewCacheType FullCache() {
    kestrum::FoldPreviewCacheType cache;
    for (std::uint8_t fold = 0; fold < 20; ++fold) cache.Add(OpaqueImage(1, 1, fold, 0, 0), FoldKey(fold));
    return cache;
}

TEST(PreviewImageCache, DropsTheOldestEntryAfterTwentyOne) {
    kestrum::FoldPreviewCacheType cache = FullCache();
    EXPECT_EQ(cache.Count(), 20u);
    EXPECT_EQ(cache.Find(FoldKey(0)), 0);
    // The cache already holds its limit of 20, so this Add drops key 0 and the entries behind it
    // move down: key 1 goes from index 1 to 0, and the new key 20 takes index 19.
    const wxImage added = cache.Add(OpaqueImage(1, 1, 20, 0, 0), FoldKey(20));
    EXPECT_EQ(added.GetRed(0, 0), 20);
    EXPECT_EQ(cache.Count(), 20u);
    EXPECT_EQ(cache.Find(FoldKey(0)), -1);
    EXPECT_EQ(cache.Find(FoldKey(1)), 0);
    EXPECT_EQ(cache.Find(FoldKey(20)), 19);
}

TEST(PreviewImageCache, AHitExchangesItsEntryWithTheNewest) {
    kestrum::FoldPreviewCacheType cache = FullCache();
    EXPECT_EQ(cache.Get(0).GetRed(0, 0), 0);
    EXPECT_EQ(cache.Find(FoldKey(0)), 19);
    EXPECT_EQ(cache.Find(FoldKey(19)), 0);
    EXPECT_EQ(cache.Find(FoldKey(1)), 1);
    // The hit left key 19 at index 0, so key 19 is what this Add evicts, although it was added
    // last. Key 0 then slides from index 19 to 18.
    cache.Add(OpaqueImage(1, 1, 20, 0, 0), FoldKey(20));
    EXPECT_EQ(cache.Find(FoldKey(19)), -1);
    EXPECT_EQ(cache.Find(FoldKey(0)), 18);
}

TEST(PreviewImageCache, ABadIndexGivesAnEmptyImageAndMovesNothing) {
    kestrum::FoldPreviewCacheType cache = FullCache();
    EXPECT_FALSE(cache.Get(20).IsOk());
    EXPECT_FALSE(cache.Get(-1).IsOk());
    // Each key still sits at the index it was added at, so neither the index one past the end nor
    // the negative one set off the exchange that a hit makes.
    for (std::uint8_t fold = 0; fold < 20; ++fold) EXPECT_EQ(cache.Find(FoldKey(fold)), fold);
    EXPECT_FALSE(kestrum::FoldPreviewCacheType().Get(0).IsOk());
}

TEST(PreviewImageCache, StoresAnEmptyPictureAsOneTransparentWhitePixel) {
    kestrum::FoldPreviewCacheType cache;
    const wxImage stored = cache.Add(wxImage(), FoldKey(3));
    ASSERT_EQ(stored.GetSize(), wxSize(1, 1));
    EXPECT_EQ(PixelAt(stored, 0, 0), (Rgba{255, 255, 255, 0}));
    EXPECT_EQ(cache.Find(FoldKey(3)), 0);
    EXPECT_EQ(cache.Find(FoldKey(4)), -1);
}

ShiftingPreviewKey ShiftKey(std::int32_t horizontal, std::uint8_t duplex = 0) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::HorizontalShift>(record, horizontal);
    settings::Set<field::Duplex>(record, duplex);
    return ShiftingPreviewKey(record);
}

TEST(ShiftingKeysEqual, ComparesTheShiftsBySignOnly) {
    struct Case {
        std::int32_t a, b;
        bool equal;
    };
    // Shifts fall into three classes, negative, zero and positive: 5000 matches 20000 and -1
    // matches -70000, while 0 matches neither 5000 nor -1.
    const Case cases[] = {{5000, 20000, true}, {5000, -5000, false}, {5000, 0, false},
                          {-1, -70000, true},  {0, 0, true},         {0, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(kestrum::ShiftingKeysEqual(ShiftKey(c.a), ShiftKey(c.b)), c.equal) << c.a << " " << c.b;
    }
    EXPECT_FALSE(kestrum::ShiftingKeysEqual(ShiftKey(5000, 0), ShiftKey(5000, 1)));
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::VerticalShiftBack>(record, -3);
    EXPECT_FALSE(kestrum::ShiftingKeysEqual(ShiftingPreviewKey(record), ShiftKey(0)));
    const ShiftingPreviewKey key = ShiftKey(7);
    EXPECT_TRUE(kestrum::ShiftingKeysEqual(key, key));
}

TEST(ShiftingPreviewCache, FindsAKeyWithShiftsOfTheSameSign) {
    kestrum::ShiftingPreviewCacheType cache;
    cache.AddScaled(OpaqueImage(4, 4, 1, 1, 1), ShiftKey(5000), wxSize(4, 4));
    EXPECT_EQ(cache.Find(ShiftKey(20000)), 0);
    EXPECT_EQ(cache.Find(ShiftKey(-20000)), -1);
}

using ScaledFoldCache = kestrum::ScaledPreviewCache<FoldPreviewKey>;

TEST(ScaledPreviewCache, KeepsTheLastTwentySizes) {
    ScaledFoldCache cache;
    const wxImage first = cache.AddScaled(OpaqueImage(100, 100, 9, 9, 9), FoldKey(1), wxSize(10, 10));
    EXPECT_EQ(first.GetSize(), wxSize(10, 10));
    // Side 10 is already stored and sides 11 to 30 are 20 more, so the last of them pushes out
    // side 10 and the count stays at 20.
    for (int side = 11; side <= 30; ++side) EXPECT_EQ(cache.GetScaled(0, wxSize(side, side)).GetWidth(), side);
    EXPECT_EQ(cache.VariantCount(0), 20u);
    const wxImage again = cache.GetScaled(0, wxSize(10, 10));
    EXPECT_EQ(again.GetSize(), wxSize(10, 10));
    // Different pixel data shows that the 10 by 10 picture was scaled anew. The pointer comparison
    // is dependable because first still holds its reference to the old data, so that memory cannot
    // have been reused.
    EXPECT_NE(again.GetRefData(), first.GetRefData());
    EXPECT_EQ(cache.VariantCount(0), 20u);
}

TEST(ScaledPreviewCache, SharesOneVariantBetweenSizesOfTheSameFit) {
    ScaledFoldCache cache;
    // Fitting keeps the 2 to 1 shape, so 100 by 50 in a box of 80 by 80 becomes 80 by 40, the same
    // as for a box of 80 by 40. Both calls must therefore share one variant.
    const wxImage first = cache.AddScaled(OpaqueImage(100, 50, 9, 9, 9), FoldKey(1), wxSize(80, 80));
    const wxImage second = cache.GetScaled(cache.Find(FoldKey(1)), wxSize(80, 40));
    EXPECT_EQ(first.GetSize(), wxSize(80, 40));
    EXPECT_EQ(second.GetRefData(), first.GetRefData());
    EXPECT_EQ(cache.VariantCount(0), 1u);
    EXPECT_FALSE(cache.GetScaled(1, wxSize(80, 40)).IsOk());
}

TEST(ScaledPreviewCache, StoresAnEmptyPictureAsTheTransparentPixel) {
    ScaledFoldCache cache;
    const wxImage variant = cache.AddScaled(wxImage(), FoldKey(2), wxSize(30, 30));
    EXPECT_EQ(variant.GetSize(), wxSize(30, 30));
    EXPECT_EQ(PixelAt(variant, 15, 15), (Rgba{255, 255, 255, 0}));
    EXPECT_EQ(cache.Find(FoldKey(2)), 0);
}

TEST(PrintPreviewKey, CopiesTheStoredBytesOfItsFields) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Layout>(record, 3);
    settings::Set<field::PageSize>(record, 36);
    // The bytes of each size differ, so a wrong order would show: the key holds the most
    // significant byte first, with the width in bytes 14 to 17 and the height in 18 to 21.
    settings::Set<field::CustomPageSizeWidth>(record, 0x01020304u);
    settings::Set<field::CustomPageSizeHeight>(record, 0xA0B0C0D0u);
    const kestrum::PrintPreviewKey key(record);
    EXPECT_EQ(key.bytes[0], 3);
    EXPECT_EQ(key.bytes[13], 36);
    const std::uint8_t sizes[] = {1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0};
    EXPECT_TRUE(std::equal(std::begin(sizes), std::end(sizes), key.bytes.begin() + 14));
    // Built from the changed record so that DefaultPrintPreviewKey has something to overwrite; if
    // it did nothing, the key would still equal the first one.
    kestrum::PrintPreviewKey defaults(record);
    kestrum::DefaultPrintPreviewKey(defaults);
    EXPECT_EQ(defaults, kestrum::PrintPreviewKey(settings::DefaultCoreData()));
    EXPECT_NE(defaults, key);
}

std::vector<std::string_view> FieldNames(void (*fieldList)(const settings::CoreData&, rules::ChangedFieldList&)) {
    // The same object is passed to the list function and compared below, so a field reference to a
    // copy of the record would fail.
    const settings::CoreData& record = settings::DefaultCoreData();
    rules::ChangedFieldList list;
    fieldList(record, list);
    std::vector<std::string_view> names;
    for (const rules::FieldRef& ref : list) {
        EXPECT_EQ(ref.Record(), &record);
        names.push_back(ref.Name());
    }
    return names;
}

TEST(PreviewFieldLists, NameTheKeyFieldsInKeyOrder) {
    using Names = std::vector<std::string_view>;
    EXPECT_EQ(FieldNames(kestrum::AddPrintPreviewFields),
              (Names{"Layout", "Binding", "Orientation", "Duplex", "Punch", "Staple", "Stitch", "RingBinding",
                     "PrintedSideFirst", "PrintedSideLast", "NUpCount", "NTo1", "TargetPaperSize", "PageSize",
                     "CustomPageSizeWidth", "CustomPageSizeHeight"}));
    EXPECT_EQ(FieldNames(kestrum::FoldPreviewFields), (Names{"Fold", "FoldDirection", "Stitch", "Trim"}));
    EXPECT_EQ(FieldNames(kestrum::CoverPreviewFields),
              (Names{"PIFrontCoverTray", "PIFrontSheets", "FrontCoverTray", "FrontCoverPrinted", "PIBackCoverTray",
                     "PIBackSheets", "BackCoverTray", "BackCoverPrinted", "Duplex"}));
    EXPECT_EQ(FieldNames(kestrum::ShiftingPreviewFields).size(), 11u);
    EXPECT_EQ(FieldNames(kestrum::FormsPreviewFields), (Names{"FormPrintPattern", "JobForm", "JobFormPageCount"}));
}

}  // namespace
