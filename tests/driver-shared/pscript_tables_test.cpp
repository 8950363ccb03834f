#include <gtest/gtest.h>

#include <vector>

#include "driver-shared/pscript_tables.h"
#include "tests/driver-shared/driver_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class LearnedTables : public driver_test::PrinterRoot {
protected:
    bool readOffsets(const Bytes& stored) {
        StoreData(plugin::kPScriptOffsetsValue, REG_BINARY, stored);
        return plugin::ReadPScriptOffsets(&printer, table);
    }

    const std::string version = plugin::PScriptVersionText();
    plugin::PScriptTable table{{"stale", 1}};
};

TEST_F(LearnedTables, ReadsRecordsOfTheCurrentVersion) {
    ASSERT_TRUE(readOffsets(driver_test::PScriptTableBytes(version, {{"TRDuplex", 0x0102}, {"TRStaple", 40}})));
    EXPECT_EQ(table, (plugin::PScriptTable{{"TRDuplex", 0x0102}, {"TRStaple", 40}}));
}

TEST_F(LearnedTables, VersionTextAloneIsAValidEmptyTable) {
    EXPECT_TRUE(readOffsets(driver_test::PScriptTableBytes(version, {})));
    EXPECT_TRUE(table.empty());
}

TEST_F(LearnedTables, LaterRecordReplacesAndTwoLeftOverBytesAreIgnored) {
    Bytes stored = driver_test::PScriptTableBytes(version, {{"A", 1}});
    const Bytes again = {'A', 0, 9, 0, 'x', 'y'};
    stored.insert(stored.end(), again.begin(), again.end());
    ASSERT_TRUE(readOffsets(stored));
    EXPECT_EQ(table, (plugin::PScriptTable{{"A", 9}}));
}

TEST_F(LearnedTables, RefusedValuesLeaveAnEmptyTable) {
    Bytes cutRecord = driver_test::PScriptTableBytes(version, {{"TRDuplex", 1}});
    cutRecord.pop_back();
    Bytes noNul = driver_test::PScriptTableBytes(version, {});
    noNul.insert(noNul.end(), {'A', 'B', 'C'});
    const struct {
        const char* what;
        Bytes stored;
    } cases[] = {
        {"other version", driver_test::PScriptTableBytes(version + "0", {{"TRDuplex", 1}})},
        {"record cut short", cutRecord},
        {"name without its NUL", noNul},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table = {{"stale", 1}};
        EXPECT_FALSE(readOffsets(c.stored));
        EXPECT_TRUE(table.empty());
    }
}

TEST_F(LearnedTables, MissingValueOrPrinterFails) {
    EXPECT_FALSE(plugin::ReadPScriptValues(&printer, table));
    EXPECT_TRUE(table.empty());
    settings::PrinterHandle none;
    EXPECT_FALSE(plugin::ReadPScriptOffsets(&none, table));
    EXPECT_FALSE(plugin::ReadPScriptOffsets(nullptr, table));
}

}  // namespace
