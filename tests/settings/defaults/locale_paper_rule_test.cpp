// The locale paper rule in both kinds of locale. Each suite runs in a process
// of its own with its locale set (see tests/CMakeLists.txt), since the locale
// defaults are read once per process.
#include <gtest/gtest.h>

#include <cstdint>

#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

struct LocalePaper {
    std::uint8_t pageSize;
    std::uint8_t tabPageSize;
    std::uint32_t tabHeight;
};

void ExpectDefaultsAndRepairsFollow(const LocalePaper& paper) {
    ASSERT_EQ(LocaleDefaultPageSize(), paper.pageSize);
    const CoreData& defaults = DefaultCoreData();
    EXPECT_EQ(Get<field::PageSize>(defaults), paper.pageSize);
    EXPECT_EQ(Get<field::Tab1PageSize>(defaults), paper.tabPageSize);
    EXPECT_EQ(Get<field::Tab2PageSize>(defaults), paper.tabPageSize);
    EXPECT_EQ(Get<field::Tab1Height>(defaults), paper.tabHeight);
    EXPECT_EQ(Get<field::Tab2Height>(defaults), paper.tabHeight);

    CoreData record = defaults;
    Set<field::PageSize>(record, 36);
    Set<field::Tab1PageSize>(record, 1);
    Set<field::Tab2PageSize>(record, 3);
    Set<field::Tab1Height>(record, 2970001);
    Set<field::Tab2Height>(record, 25000);
    EXPECT_FALSE(ValidateCoreData(record));
    EXPECT_EQ(Get<field::PageSize>(record), paper.pageSize);
    EXPECT_EQ(Get<field::Tab1PageSize>(record), 1);
    EXPECT_EQ(Get<field::Tab2PageSize>(record), paper.tabPageSize);
    EXPECT_EQ(Get<field::Tab1Height>(record), paper.tabHeight);
    EXPECT_EQ(Get<field::Tab2Height>(record), 25000u);
}

TEST(DISABLED_InchLocale, DefaultRecordAndRepairsTakeTheLetterTab) { ExpectDefaultsAndRepairsFollow({17, 2, 343000}); }

TEST(DISABLED_MetricLocale, DefaultRecordAndRepairsTakeTheA4Tab) { ExpectDefaultsAndRepairsFollow({1, 0, 403000}); }

}  // namespace
}  // namespace settings
