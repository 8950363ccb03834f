/*
 * Exercises ValidateCoreData, which repairs a record in place and returns true only when it found
 * nothing to repair. A record with a foreign schema signature is replaced whole by the default
 * record; one with the right signature is repaired field by field. The tests therefore start from
 * a copy of the default record or set the signature themselves. Hand-written cases pin single
 * repairs, sweeps over kCoreDataFields cover the numbers, enumerations and texts, and seeded
 * random records check that a repaired record stays as it is when validated again.
 */
#include "settings/defaults/validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "settings/defaults/default_record.h"
#include "settings/platform/locale_defaults.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/build_settings.h"
#include "tests/settings/record/record_test_support.h"

namespace settings {
namespace {

using testing::FieldNamed;
using testing::FieldText;
using testing::FirstDifference;
using testing::SetBits;
using testing::StoreText;

// Works out the locale rule from the page index alone, so that the expected tab values do not come
// from the code under test.
bool InchLocale() {
    const std::int32_t pageSize = LocaleDefaultPageSize();
    return pageSize == 17 || pageSize == 12;
}
std::uint32_t LocaleTabPage() { return InchLocale() ? 2 : 0; }
std::uint32_t LocaleTabHeightValue() { return InchLocale() ? 343000 : 403000; }
std::uint32_t LocalePage() { return static_cast<std::uint32_t>(LocaleDefaultPageSize()); }

// Overwrites the whole field, its last byte included, so the text has no terminator unless nulAt
// lies inside the field. The default SIZE_MAX lies past any field. With filler '7' and nulAt 1 the
// bytes are '7', 0, '7' and so on, ending in '7'.
void FillText(CoreData& record, const char* name, char filler, std::size_t nulAt = SIZE_MAX) {
    const FieldInfo& f = FieldNamed(name);
    std::memset(record.Bytes() + f.offset, filler, f.size);
    if (nulAt < f.size) record.Bytes()[f.offset + nulAt] = 0;
}

TEST(ValidateCoreData, LeavesTheDefaultRecordUnchanged) {
    // Validation writes into its argument, so it gets a copy and the shared default record stays
    // intact.
    CoreData record = DefaultCoreData();
    EXPECT_TRUE(ValidateCoreData(record));
    EXPECT_EQ(FirstDifference(record, DefaultCoreData()), "");
}

TEST(ValidateCoreData, ReplacesARecordOfAnotherSchemaByTheDefaultRecord) {
    CoreData record = DefaultCoreData();
    // Flipping the lowest bit gives a different signature whatever its value is.
    record.SetSchemaSignature(SchemaSignature() ^ 1);
    // A Zoom of 250 lies within 1 to 1000, and the favourite index is not validated, so a field by
    // field repair would keep both. Only a replacement of the whole record brings the defaults
    // back.
    SetBits(record, "Zoom", 250);
    record.SetFavoriteIndex(4);
    EXPECT_FALSE(ValidateCoreData(record));
    EXPECT_EQ(FirstDifference(record, DefaultCoreData()), "");

    // A fresh record does not carry this schema's signature either and takes the same path. With
    // the signature set, its zeros would be judged one by one, as RepairsAZeroRecordOfThisSchema
    // shows.
    CoreData zero;
    EXPECT_FALSE(ValidateCoreData(zero));
    EXPECT_EQ(FirstDifference(zero, DefaultCoreData()), "");
}

// Each case breaks (or bends) the default record and states what validation
// must make of it; nothing else may change. In field order.
TEST(ValidateCoreData, RepairsEachBrokenFieldAndNothingElse) {
    using Edit = std::function<void(CoreData&)>;
    // The repaired edit is applied to the broken record, not to the default one. It names just the
    // fields validation must change, and whatever else breakIt wrote is expected to survive.
    struct Case {
        const char* what;
        Edit breakIt;
        Edit repaired;  // null: the record is valid as broken
    };
    const Case cases[] = {
        {"custom PageSize without width",
         [](CoreData& r) {
             // Index 36 is the custom size and needs a width and a height above 0. The width is
             // still 0 here, so PageSize falls back to the locale's page, while the height of 5 is
             // in range and stays.
             SetBits(r, "PageSize", 36);
             SetBits(r, "CustomPageSizeHeight", 5);
         },
         [](CoreData& r) { SetBits(r, "PageSize", LocalePage()); }},
        {"custom PageSize with both sizes",
         [](CoreData& r) {
             SetBits(r, "PageSize", 36);
             // A width and a height of 1 are the smallest that make a custom size valid.
             SetBits(r, "CustomPageSizeWidth", 1);
             SetBits(r, "CustomPageSizeHeight", 1);
         },
         nullptr},
        {"custom PageSize with an oversized width",
         [](CoreData& r) {
             SetBits(r, "PageSize", 36);
             // One past the upper bound of 600000000. Two repairs follow: the width becomes 0, and
             // PageSize can no longer be custom. The height of 5 stays.
             SetBits(r, "CustomPageSizeWidth", 600000001);
             SetBits(r, "CustomPageSizeHeight", 5);
         },
         [](CoreData& r) {
             SetBits(r, "PageSize", LocalePage());
             SetBits(r, "CustomPageSizeWidth", 0);
         }},
        {"custom PageSize with both sizes at their bound",
         [](CoreData& r) {
             SetBits(r, "PageSize", 36);
             SetBits(r, "CustomPageSizeWidth", 600000000);
             SetBits(r, "CustomPageSizeHeight", 600000000);
         },
         nullptr},
        {"PageSize past custom", [](CoreData& r) { SetBits(r, "PageSize", 37); },
         [](CoreData& r) { SetBits(r, "PageSize", LocalePage()); }},
        {"CustomPageSizeHeight at its bound", [](CoreData& r) { SetBits(r, "CustomPageSizeHeight", 600000000); },
         nullptr},
        {"Gutter at its lower bound", [](CoreData& r) { Set<field::Gutter>(r, -2500000); }, nullptr},
        {"Gutter below its range", [](CoreData& r) { Set<field::Gutter>(r, -2500001); },
         [](CoreData& r) { Set<field::Gutter>(r, 0); }},
        {"Creep negative", [](CoreData& r) { Set<field::Creep>(r, -1); }, [](CoreData& r) { Set<field::Creep>(r, 0); }},
        {"custom TargetPaperSize with both sizes",
         [](CoreData& r) {
             // The custom index is 37 for this field, one higher than for PageSize, and its repair
             // value is a fixed 0 that does not depend on the locale.
             SetBits(r, "TargetPaperSize", 37);
             SetBits(r, "CustomTargetPaperSizeWidth", 9);
             SetBits(r, "CustomTargetPaperSizeHeight", 9);
         },
         nullptr},
        {"custom TargetPaperSize without height",
         [](CoreData& r) {
             SetBits(r, "TargetPaperSize", 37);
             SetBits(r, "CustomTargetPaperSizeWidth", 9);
         },
         [](CoreData& r) { SetBits(r, "TargetPaperSize", 0); }},
        {"custom TargetPaperSize with an oversized height",
         [](CoreData& r) {
             SetBits(r, "TargetPaperSize", 37);
             SetBits(r, "CustomTargetPaperSizeWidth", 9);
             // The stored size is unsigned, so all ones is a huge height beyond the bound and not
             // -1.
             SetBits(r, "CustomTargetPaperSizeHeight", 0xFFFFFFFF);
         },
         [](CoreData& r) {
             SetBits(r, "TargetPaperSize", 0);
             SetBits(r, "CustomTargetPaperSizeHeight", 0);
         }},
        {"TargetPaperSize past custom", [](CoreData& r) { SetBits(r, "TargetPaperSize", 38); },
         [](CoreData& r) { SetBits(r, "TargetPaperSize", 0); }},
        {"Zoom 0", [](CoreData& r) { SetBits(r, "Zoom", 0); }, [](CoreData& r) { SetBits(r, "Zoom", 100); }},
        {"DivideOutputPages 10000", [](CoreData& r) { SetBits(r, "DivideOutputPages", 10000); },
         [](CoreData& r) { SetBits(r, "DivideOutputPages", 1); }},
        {"OffsetPagesCount 0", [](CoreData& r) { SetBits(r, "OffsetPagesCount", 0); },
         [](CoreData& r) { SetBits(r, "OffsetPagesCount", 1); }},
        {"OffsetPagesCount 65535", [](CoreData& r) { SetBits(r, "OffsetPagesCount", 65535); }, nullptr},
        {"MediaTypeAuto at its count", [](CoreData& r) { SetBits(r, "MediaTypeAuto", 10); },
         [](CoreData& r) { SetBits(r, "MediaTypeAuto", 0); }},
        {"MediaTypeTray3 at its count: any media", [](CoreData& r) { SetBits(r, "MediaTypeTray3", 10); }, nullptr},
        {"MediaTypeTray3 past its count", [](CoreData& r) { SetBits(r, "MediaTypeTray3", 11); },
         [](CoreData& r) { SetBits(r, "MediaTypeTray3", 0); }},
        {"MediaWeightTray11 at its count", [](CoreData& r) { SetBits(r, "MediaWeightTray11", 11); }, nullptr},
        {"MediaPrepunchedRollFeeder past its count", [](CoreData& r) { SetBits(r, "MediaPrepunchedRollFeeder", 3); },
         [](CoreData& r) { SetBits(r, "MediaPrepunchedRollFeeder", 0); }},
        {"cover media without values are not tested", [](CoreData& r) { SetBits(r, "FrontCoverMediaType", 200); },
         nullptr},
        {"Tab1PageSize past its values", [](CoreData& r) { SetBits(r, "Tab1PageSize", 3); },
         [](CoreData& r) { SetBits(r, "Tab1PageSize", LocaleTabPage()); }},
        {"Tab2Height below its range", [](CoreData& r) { SetBits(r, "Tab2Height", 24999); },
         [](CoreData& r) { SetBits(r, "Tab2Height", LocaleTabHeightValue()); }},
        {"Tab1FontName without NUL", [](CoreData& r) { FillText(r, "Tab1FontName", 'x'); },
         [](CoreData& r) { StoreText(r, "Tab1FontName", "Arial"); }},
        {"ToneCurve without NUL", [](CoreData& r) { FillText(r, "ToneCurve", 'x'); },
         [](CoreData& r) { StoreText(r, "ToneCurve", "OFF"); }},
        {"JobForm and the page counts take any value",
         [](CoreData& r) {
             // Three values with no rule to break: validation has to return true and keep them as
             // they are.
             SetBits(r, "JobForm", 12345);
             SetBits(r, "JobFormPageCount", 0xFFFFFFFF);
             SetBits(r, "AppendPageCount", 7);
         },
         nullptr},
        {"byte blocks are not tested",
         [](CoreData& r) {
             // These two fields hold bytes and not text, so a missing NUL at their end means
             // nothing.
             FillText(r, "PageSpecificTrays", '\xEE');
             FillText(r, "RelayServerSettings", 'x');
         },
         nullptr},
        {"WaitModeSecurePrintId without NUL", [](CoreData& r) { FillText(r, "WaitModeSecurePrintId", 'x'); },
         [](CoreData& r) { StoreText(r, "WaitModeSecurePrintId", "NoName"); }},
        {"WaitModePassword without NUL", [](CoreData& r) { FillText(r, "WaitModePassword", 'x'); },
         [](CoreData& r) { StoreText(r, "WaitModePassword", GetBuildSettings().defaultPasswordText); }},
        {"OutputMethodUserboxNumber with an early NUL but none last",
         [](CoreData& r) { FillText(r, "OutputMethodUserboxNumber", '7', 1); },
         [](CoreData& r) { StoreText(r, "OutputMethodUserboxNumber", "0"); }},
        {"OutputMethodFileName with bytes after its NUL",
         [](CoreData& r) { FillText(r, "OutputMethodFileName", 'q', 120); }, nullptr},
        {"UserAuthenticationServer past its values", [](CoreData& r) { SetBits(r, "UserAuthenticationServer", 20); },
         [](CoreData& r) { SetBits(r, "UserAuthenticationServer", 0); }},
        {"AccountTrackPassword without NUL", [](CoreData& r) { FillText(r, "AccountTrackPassword", 'x'); },
         [](CoreData& r) { StoreText(r, "AccountTrackPassword", GetBuildSettings().defaultPasswordText); }},
        {"RelayServerScreenId without NUL", [](CoreData& r) { FillText(r, "RelayServerScreenId", 'x'); },
         [](CoreData& r) { StoreText(r, "RelayServerScreenId", ""); }},
        {"favourite bytes are not tested",
         [](CoreData& r) {
             r.SetFavoriteIndex(200);
             r.SetFavoriteCheck(5);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        CoreData record = DefaultCoreData();
        c.breakIt(record);
        // Copied after the break and before the validation, so it holds exactly what validation
        // was given.
        CoreData expected = record;
        // An empty std::function tests false; the expected record then stays equal to the broken
        // one.
        if (c.repaired) c.repaired(expected);
        // The return value must agree with the edits: true when no repair is expected, false
        // otherwise.
        EXPECT_EQ(ValidateCoreData(record), c.repaired == nullptr) << c.what;
        // Comparing whole records also catches a repair that spills into a field the case does not
        // mention.
        EXPECT_EQ(FirstDifference(record, expected), "") << c.what;
    }
}

// A custom size whose dimension is out of range is not a custom size: one
// validation gives the size its repair value and the dimension 0, and a
// second finds nothing to repair.
TEST(ValidateCoreData, ACustomSizeWithAnOversizedDimensionSettlesInOneValidation) {
    // Names the size field with its custom index, the two dimensions that belong to it, and the
    // value the size falls back to.
    struct Case {
        const char* size;
        std::uint32_t custom;
        const char* width;
        const char* height;
        std::uint32_t repair;
    };
    const Case cases[] = {
        {"PageSize", 36, "CustomPageSizeWidth", "CustomPageSizeHeight", LocalePage()},
        {"TargetPaperSize", 37, "CustomTargetPaperSizeWidth", "CustomTargetPaperSizeHeight", 0},
    };
    for (const Case& c : cases) {
        CoreData record = DefaultCoreData();
        SetBits(record, c.size, c.custom);
        // Just the width is out of range. It is not 0, so a check that looked for zero dimensions
        // alone would still accept the custom size.
        SetBits(record, c.width, 600000001);
        SetBits(record, c.height, 5);
        EXPECT_FALSE(ValidateCoreData(record)) << c.size;
        EXPECT_EQ(ReadFieldBits(record, FieldNamed(c.size)), c.repair) << c.size;
        EXPECT_EQ(ReadFieldBits(record, FieldNamed(c.width)), 0u) << c.size;
        // If the size were judged by the stored width before the width was reset, the first pass
        // would keep index 36 next to a width of 0, and the second pass would have to repair it.
        // The second call must return true and change nothing, which rules that order out.
        const CoreData once = record;
        EXPECT_TRUE(ValidateCoreData(record)) << c.size;
        EXPECT_EQ(FirstDifference(record, once), "") << c.size;
    }
}

TEST(ValidateCoreData, RepairsAZeroRecordOfThisSchema) {
    CoreData record;
    // Without this the record would be replaced whole by the default one, and Duplex, for example,
    // would read 1 instead of the 0 expected below.
    record.SetSchemaSignature(SchemaSignature());
    EXPECT_FALSE(ValidateCoreData(record));
    struct Case {
        const char* field;
        std::uint32_t value;
    };
    // Zero is a fault only where a number's range starts above it. The repair value need not be
    // the minimum: Tab1NumOfTabs accepts 1 to 15, yet 0 becomes 5.
    const Case cases[] = {
        {"Zoom", 100},
        {"DivideOutputPages", 1},
        {"OffsetCopiesCount", 1},
        {"OffsetPagesCount", 1},
        {"PIFrontSheets", 1},
        {"PIBackSheets", 1},
        {"PageNumberingStartPage", 1},
        {"PageNumberingStartingNumber", 1},
        {"SetNumberingStartingNumber", 1},
        {"SlitPositionTop", 80000},
        {"SlitPositionBottom", 80000},
        {"CreasePosition1Value", 70000},
        {"CreasePosition2Value", 80000},
        {"CreasePosition3Value", 90000},
        {"CreasePosition4Value", 100000},
        {"PerfectBindSlitPositionTop", 80000},
        {"Tab1Height", LocaleTabHeightValue()},
        {"Tab2Height", LocaleTabHeightValue()},
        {"Tab1NumOfTabs", 5},
        {"Tab1FontSize", 120},
        {"Tab1LineSpacing", 12},
        {"TabImageShiftRange", 125000},
        {"PerfectBindTrimSpine", 100000},
        // Zero lower bounds, enumerations and texts stay.
        {"Gutter", 0},
        {"Tab1SpaceAbove", 0},
        {"CustomPageSizeWidth", 0},
        {"PageSize", 0},
        {"Duplex", 0},
        {"ScreenDot", 0},
        {"Tab1PageSize", 0},
        {"FrontCoverMediaType", 0},
        {"JobForm", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadFieldBits(record, FieldNamed(c.field)), c.value) << c.field;
    // An empty text is terminated and therefore valid, so it is not replaced by "Arial" or
    // "NoName".
    EXPECT_EQ(FieldText(record, "Tab1FontName"), "");
    EXPECT_EQ(FieldText(record, "WaitModeSecurePrintId"), "");
}

// The ranges, written out independently of the code's rule table.
TEST(ValidateCoreData, EveryNumberFieldKeepsItsRangeAndIsRepairedOutsideIt) {
    // Limits are 64 bits wide so that -2500000 and 4294967295 fit in one type, and so that a step
    // past either end of a range does not wrap.
    struct Range {
        const char* field;
        std::int64_t minimum;
        std::int64_t maximum;
        std::int64_t repair;  // -1: the tab height of the locale rule
    };
    // Usable as a marker because no repair value in the table is negative.
    constexpr std::int64_t kLocale = -1;
    const Range ranges[] = {
        {"CustomPageSizeWidth", 0, 600000000, 0},
        {"CustomPageSizeHeight", 0, 600000000, 0},
        {"Gutter", -2500000, 2500000, 0},
        {"Creep", 0, 50000, 0},
        {"CustomTargetPaperSizeWidth", 0, 600000000, 0},
        {"CustomTargetPaperSizeHeight", 0, 600000000, 0},
        {"Zoom", 1, 1000, 100},
        {"DivideOutputPages", 1, 9999, 1},
        {"OffsetCopiesCount", 1, 9999, 1},
        {"OffsetPagesCount", 1, 65535, 1},
        {"SlitPositionTop", 80000, 260000, 80000},
        {"SlitPositionBottom", 80000, 260000, 80000},
        {"SlitMargin", -10000, 10000, 0},
        {"CreasePosition1Value", 70000, 2900000, 70000},
        {"CreasePosition2Value", 80000, 2900000, 80000},
        {"CreasePosition3Value", 90000, 2900000, 90000},
        {"CreasePosition4Value", 100000, 2900000, 100000},
        {"PIFrontSheets", 1, 40, 1},
        {"PIBackSheets", 1, 40, 1},
        {"PerfectBindTrimSpine", 10000, 300000, 100000},
        {"PerfectBindSlitPositionTop", 80000, 260000, 80000},
        {"PerfectBindSlitPositionBottom", 80000, 260000, 80000},
        {"TabImageShiftRange", 100000, 150000, 125000},
        {"Tab1NumOfTabs", 1, 15, 5},
        {"Tab2NumOfTabs", 1, 15, 5},
        {"Tab1SpaceAbove", 0, 500000, 340000},
        {"Tab2SpaceAbove", 0, 500000, 340000},
        {"Tab1Height", 25000, 2970000, kLocale},
        {"Tab2Height", 25000, 2970000, kLocale},
        {"Tab1SpaceBelow", 0, 500000, 340000},
        {"Tab2SpaceBelow", 0, 500000, 340000},
        {"Tab1FontSize", 40, 720, 120},
        {"Tab2FontSize", 40, 720, 120},
        {"Tab1LineSpacing", 5, 30, 12},
        {"Tab2LineSpacing", 5, 30, 12},
        {"Tab1TextPosition", -100000, 100000, 0},
        {"Tab2TextPosition", -100000, 100000, 0},
        {"JobFormPageCount", 0, 4294967295, 0},
        {"PrependPageCount", 0, 4294967295, 0},
        {"AppendPageCount", 0, 4294967295, 0},
        {"HorizontalShift", -2500000, 2500000, 0},
        {"VerticalShift", -2500000, 2500000, 0},
        {"HorizontalShiftBack", -2500000, 2500000, 0},
        {"VerticalShiftBack", -2500000, 2500000, 0},
        {"PageNumberingStartPage", 1, 9999, 1},
        {"PageNumberingStartingNumber", 1, 9999, 1},
        {"SetNumberingStartingNumber", 1, 9999, 1},
    };
    std::size_t numberFields = 0;
    // Adds 1 for each field of kind R. Adding a number field to the record without a row above
    // makes the counts differ and the test fail.
    for (const FieldInfo& f : kCoreDataFields) numberFields += f.kind == FieldKind::R;
    EXPECT_EQ(std::size(ranges), numberFields);

    for (const Range& range : ranges) {
        const FieldInfo& f = FieldNamed(range.field);
        const bool isSigned = f.storage == FieldStorage::I32;
        // The limits of what the field can store, as opposed to what validation accepts: 0 to
        // 65535 for two bytes, the int32 range for I32, and 0 to 4294967295 otherwise.
        const std::int64_t typeMin = isSigned ? std::numeric_limits<std::int32_t>::min() : 0;
        const std::int64_t typeMax = f.size == 2 ? 0xFFFF
                                     : isSigned  ? std::numeric_limits<std::int32_t>::max()
                                                 : 0xFFFFFFFF;
        const std::int64_t repair = range.repair == kLocale ? LocaleTabHeightValue() : range.repair;
        // Starts from a fresh copy of the default record on each call, so one probe cannot affect
        // the next. The cast keeps the bits of a negative number, and ReadFieldValue turns them
        // back into the signed value: -2500000 goes in and comes out as -2500000.
        const auto validated = [&](std::int64_t stored, bool& ok) {
            CoreData record = DefaultCoreData();
            WriteFieldBits(record, f, static_cast<std::uint32_t>(stored));
            ok = ValidateCoreData(record);
            return ReadFieldValue(record, f);
        };
        bool ok = false;
        // The call sets ok as a side effect, so ok has to be checked in a statement of its own
        // afterwards.
        EXPECT_EQ(validated(range.minimum, ok), range.minimum) << range.field;
        EXPECT_TRUE(ok) << range.field;
        EXPECT_EQ(validated(range.maximum, ok), range.maximum) << range.field;
        EXPECT_TRUE(ok) << range.field;
        // Probes the nearest value on either side of the range and the two ends of the storage
        // type. For Zoom the near ones are 0 and 1001, and both must become 100.
        for (std::int64_t outside : {range.minimum - 1, typeMin, range.maximum + 1, typeMax}) {
            // An end of the type can itself be valid, such as 0 for CustomPageSizeWidth.
            if (outside >= range.minimum && outside <= range.maximum) continue;
            // A value the field cannot store would be cut down to a different one. For
            // JobFormPageCount, -1 and 4294967296 are dropped here and both type ends are in
            // range, so nothing is left to probe.
            if (outside < typeMin || outside > typeMax) continue;
            EXPECT_EQ(validated(outside, ok), repair) << range.field << " " << outside;
            EXPECT_FALSE(ok) << range.field << " " << outside;
        }
    }
}

// The general rule for enumerations: an index at or past the value count
// becomes the table's default index.
TEST(ValidateCoreData, EveryEnumerationRejectsIndicesPastItsValues) {
    for (const FieldInfo& f : kCoreDataFields) {
        // A table without values gives no upper bound to test against; the case for cover media
        // above shows that such a field keeps any index.
        if (f.kind != FieldKind::S || f.values->valueCount == 0) continue;
        const std::string name(f.name);
        // These four follow rules of their own: a custom index that depends on two dimensions, or
        // a repair value taken from the locale.
        if (name == "PageSize" || name == "TargetPaperSize" || name == "Tab1PageSize" || name == "Tab2PageSize")
            continue;
        // Relies on the order of the field table: every enumeration between these two entries is
        // taken to be tray media.
        const bool trayMedia =
            f.index >= FieldNamed("MediaTypeTray1").index && f.index <= FieldNamed("MediaPrepunchedRollFeeder").index;
        // Tray media accept one index more, the count itself, which stands for any media.
        // MediaTypeTray3 has 10 values, so 10 is valid and 11 is the first invalid index, whereas
        // MediaTypeAuto already rejects 10.
        const std::uint32_t firstInvalid = f.values->valueCount + (trayMedia ? 1 : 0);
        // Tray media go back to 0 and not to the default index of their table.
        const std::uint32_t repair = trayMedia ? 0 : f.values->defaultIndex;
        // The last valid index, the first invalid one, and the largest a byte can hold.
        for (std::uint32_t index : {firstInvalid - 1, firstInvalid, 255u}) {
            CoreData record = DefaultCoreData();
            WriteFieldBits(record, f, index);
            const bool valid = index < firstInvalid;
            EXPECT_EQ(ValidateCoreData(record), valid) << name << " " << index;
            EXPECT_EQ(ReadFieldBits(record, f), valid ? index : repair) << name << " " << index;
        }
    }
}

TEST(ValidateCoreData, EveryTextFieldWithoutTerminatorGetsItsDefaultText) {
    // A null text stands for the build's password text, which is looked up when the case runs.
    struct Case {
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        {"PageSizeName", ""},
        {"InputSlotPaperName", ""},
        {"TargetPaperSizeName", ""},
        {"FrontCoverPaperName", ""},
        {"BackCoverPaperName", ""},
        {"PerfectBindPaperName", ""},
        {"Tab1FontName", "Arial"},
        {"Tab2FontName", "Arial"},
        {"ToneCurve", "OFF"},
        {"OtherToneCurve", ""},
        {"SendEMailAddress", ""},
        {"WaitModeSecurePrintId", "NoName"},
        {"OutputMethodUserboxNumber", "0"},
        {"OutputMethodFileName", ""},
        {"UserAuthenticationUserName", "NoName"},
        {"AccountTrackDepartmentName", "NoName"},
        {"RelayServerScreenId", ""},
        {"WaitModePassword", nullptr},
        {"UserAuthenticationPassword", nullptr},
        {"AccountTrackPassword", nullptr},
    };
    std::size_t textFields = 0;
    // Counts the text fields of the table, so a new one has to be given a row above.
    for (const FieldInfo& f : kCoreDataFields) textFields += f.storage == FieldStorage::Text;
    EXPECT_EQ(std::size(cases), textFields);
    for (const Case& c : cases) {
        CoreData record;
        // Needed to reach the repair of the single field. A replacement by the default record
        // would produce the same text and hide a missing repair.
        record.SetSchemaSignature(SchemaSignature());
        FillText(record, c.field, 'x');
        // The result is ignored, because the zero numbers in this record are repaired as well and
        // would make it false in any case.
        ValidateCoreData(record);
        const std::string expected = c.text ? c.text : GetBuildSettings().defaultPasswordText;
        // Compared inside EXPECT_TRUE so that a failure does not print the password text.
        EXPECT_TRUE(FieldText(record, c.field) == expected) << c.field;
        const FieldInfo& f = FieldNamed(c.field);
        // The filler must be gone as well: after "OFF" each byte from index 3 to the end of the
        // field has to be 0, with no 'x' left behind the terminator.
        for (std::size_t i = expected.size(); i < f.size; ++i) ASSERT_EQ(record.Bytes()[f.offset + i], 0) << c.field;
    }
}

// Whatever a record of this schema holds, two validations make it valid.
TEST(ValidateCoreData, AnyRecordIsValidAfterTwoPasses) {
    // A fixed seed gives the same records on each run, so the round number in a failure message is
    // enough to reproduce it.
    std::mt19937 random(77);
    for (int round = 0; round < 200; ++round) {
        CoreData record;
        for (std::size_t i = 0; i < kCoreDataSize; ++i) record.Bytes()[i] = static_cast<std::uint8_t>(random());
        // Comes after the fill, which overwrites the header too.
        record.SetSchemaSignature(SchemaSignature());
        ValidateCoreData(record);
        ValidateCoreData(record);
        const CoreData settled = record;
        EXPECT_TRUE(ValidateCoreData(record)) << round;
        EXPECT_EQ(FirstDifference(record, settled), "") << round;
    }
}

// Field values at the edges of what validation tells apart: the ends of an
// enumeration's values and its custom index, the ends of the number ranges,
// texts with and without their last NUL.
std::uint32_t EdgeBits(const FieldInfo& f, std::mt19937& random) {
    // A kind S field without a value table falls through to the number edges.
    if (f.kind == FieldKind::S && f.values != nullptr) {
        const std::uint32_t count = f.values->valueCount;
        // With 10 values the edges are 0, 9, 10, 11 and 255. For an empty table, count - 1 wraps
        // around to 0xFFFFFFFF, which merely serves as one more large value.
        const std::uint32_t edges[] = {0, count - 1, count, count + 1, 255};
        return edges[random() % std::size(edges)];
    }
    // One list serves all number fields: 600000000 and its successor straddle the bound of the
    // custom sizes, 2500000 is the upper bound of the shifts, and 0x80000000 is the lowest value
    // of a signed field.
    const std::uint32_t edges[] = {0, 1, 0xFFFFFFFF, 600000000, 600000001, 2500000, 0x80000000};
    return edges[random() % std::size(edges)];
}

// Random bytes under this schema, with about one field in four set to an
// edge value (a text field gets its last byte set or cleared).
CoreData RandomRecord(std::mt19937& random) {
    CoreData record;
    for (std::size_t i = 0; i < kCoreDataSize; i += 4) {
        const std::uint32_t bytes = random();
        // Each draw fills four bytes. The last copy is cut to what remains, so a size that is not
        // a multiple of four does not write past the record.
        std::memcpy(record.Bytes() + i, &bytes, std::min<std::size_t>(4, kCoreDataSize - i));
    }
    record.SetSchemaSignature(SchemaSignature());
    for (const FieldInfo& f : kCoreDataFields) {
        // Draws from the same generator that supplies the edge values, so the records depend on
        // the order of the field table as well as on the seed.
        if (random() % 4 != 0) continue;
        if (f.kind == FieldKind::S || f.kind == FieldKind::R) {
            WriteFieldBits(record, f, EdgeBits(f, random));
        } else if (f.storage == FieldStorage::Text) {
            // Only the last byte is touched; the random bytes before it may contain a NUL or not.
            record.Bytes()[f.offset + f.size - 1] = random() % 2 == 0 ? 0 : 'x';
        }
    }
    return record;
}

// Whatever a record of this schema holds, what one validation leaves a
// second one finds valid and keeps.
TEST(ValidateCoreData, ValidatingARecordAgainChangesNothing) {
    std::mt19937 random(20240817);
    // The edge values matter here. A uniformly random 32-bit number is a valid custom dimension
    // only about one time in seven, so plain random bytes would seldom combine a custom index with
    // dimensions at or near their bound.
    for (int round = 0; round < 3000; ++round) {
        CoreData record = RandomRecord(random);
        ValidateCoreData(record);
        const CoreData once = record;
        // Stricter than the test above, since a single pass has to be enough. ASSERT stops at the
        // first bad record and names the field that still changed.
        ASSERT_TRUE(ValidateCoreData(record)) << round << " " << FirstDifference(record, once);
        ASSERT_EQ(FirstDifference(record, once), "") << round;
    }
}

}  // namespace
}  // namespace settings
