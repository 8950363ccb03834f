/*
 * Stores learned tables of names and 16-bit numbers as printer data and reads them back, to fix
 * the byte format, the refusals and the conditions of a write. Tests of reading build raw bytes,
 * put them under the offsets value and decode them into the fixture's table; tests of writing go
 * through the production writer and the same readers. The version text at the front must be the
 * current one, or the stored table is refused. Each test has its own machine root, so no stored
 * value carries over.
 */
#include "driver-shared/ppd/pscript_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/platform/printer_data.h"
#include "tests/driver-shared/driver_test_support.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class LearnedTables : public driver_test::PrinterRoot {
protected:
    // StoreData asserts inside its own function, so a failed store is recorded as a failure but
    // does not stop the read that follows.
    bool readOffsets(const Bytes& stored) {
        StoreData(driver_shared::kPScriptOffsetsValue, REG_BINARY, stored);
        return driver_shared::ReadPScriptOffsets(&printer, table);
    }

    const std::string version = driver_shared::PScriptVersionText();
    // Holds a stale record from the start, so a reader that leaves the table untouched cannot pass
    // for one that fills or clears it.
    driver_shared::PScriptTable table{{"stale", 1}};
};

// The two bytes of 0x0102 differ, so reading them in the wrong order would give 0x0201. They are
// stored low byte first, as 02 01.
TEST_F(LearnedTables, ReadsRecordsOfTheCurrentVersion) {
    ASSERT_TRUE(readOffsets(driver_test::PScriptTableBytes(version, {{"TRDuplex", 0x0102}, {"TRStaple", 40}})));
    EXPECT_EQ(table, (driver_shared::PScriptTable{{"TRDuplex", 0x0102}, {"TRStaple", 40}}));
}

// The result must be true here, which tells a valid table without records from a refused one,
// since both leave the table empty.
TEST_F(LearnedTables, VersionTextAloneIsAValidEmptyTable) {
    EXPECT_TRUE(readOffsets(driver_test::PScriptTableBytes(version, {})));
    EXPECT_TRUE(table.empty());
}

// The added bytes are a whole record, name "A" with value 9, followed by two bytes that form none.
// Two such bytes are tolerated; three without a NUL are refused in the next test.
TEST_F(LearnedTables, LaterRecordReplacesAndTwoLeftOverBytesAreIgnored) {
    Bytes stored = driver_test::PScriptTableBytes(version, {{"A", 1}});
    const Bytes again = {'A', 0, 9, 0, 'x', 'y'};
    stored.insert(stored.end(), again.begin(), again.end());
    ASSERT_TRUE(readOffsets(stored));
    EXPECT_EQ(table, (driver_shared::PScriptTable{{"A", 9}}));
}

// The other version is the current text with one character more, so a matching beginning is not
// enough. The cut record has lost the high byte of its value.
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
        // Filled anew for each case, because the case before has emptied it and the check below
        // would otherwise prove nothing.
        table = {{"stale", 1}};
        EXPECT_FALSE(readOffsets(c.stored));
        EXPECT_TRUE(table.empty());
    }
}

// The first read has a usable printer but no stored value, and must still clear the table. An
// unopened handle and a null one fail in the same way.
TEST_F(LearnedTables, MissingValueOrPrinterFails) {
    EXPECT_FALSE(driver_shared::ReadPScriptValues(&printer, table));
    EXPECT_TRUE(table.empty());
    settings::PrinterHandle none;
    EXPECT_FALSE(driver_shared::ReadPScriptOffsets(&none, table));
    EXPECT_FALSE(driver_shared::ReadPScriptOffsets(nullptr, table));
}

TEST_F(LearnedTables, WrittenTablesReadBackInNameOrderWithoutEmptyNames) {
    const driver_shared::PScriptTable offsets{{"TRStaple", 0x01A2}, {"", 7}, {"InputSlot", 162}};
    const driver_shared::PScriptTable values{{"TRStaple_1Staple(Left)", 1}};
    driver_shared::WritePScriptTables(printer, offsets, values);
    const Bytes expected = driver_test::PScriptTableBytes(version, {{"InputSlot", 162}, {"TRStaple", 0x01A2}});
    EXPECT_EQ(driver_shared::EncodePScriptTable(offsets), expected);
    // Each record takes its name, a NUL and two value bytes: 9 + 3 for InputSlot and 8 + 3 for
    // TRStaple. The record with the empty name adds nothing.
    EXPECT_EQ(expected.size(), version.size() + 1 + (9 + 3) + (8 + 3));
    ASSERT_TRUE(driver_shared::ReadPScriptOffsets(&printer, table));
    EXPECT_EQ(table, (driver_shared::PScriptTable{{"InputSlot", 162}, {"TRStaple", 0x01A2}}));
    ASSERT_TRUE(driver_shared::ReadPScriptValues(&printer, table));
    EXPECT_EQ(table, values);
}

// The spooler's stamp stands for printer data having been written. It must stay the same after the
// second, identical write and move after the third, where only the values table differs.
TEST_F(LearnedTables, WritingIdenticalTablesAgainWritesNoPrinterData) {
    const driver_shared::PScriptTable offsets{{"TRStaple", 180}};
    const driver_shared::PScriptTable values{{"TRStaple_None", 0}};
    driver_shared::WritePScriptTables(printer, offsets, values);
    const winapi::SpoolerStoreStamp written = winapi::TakeSpoolerStoreStamp();
    driver_shared::WritePScriptTables(printer, offsets, values);
    EXPECT_EQ(winapi::TakeSpoolerStoreStamp(), written);
    driver_shared::WritePScriptTables(printer, offsets, {{"TRStaple_None", 1}});
    EXPECT_NE(winapi::TakeSpoolerStoreStamp(), written);
    ASSERT_TRUE(driver_shared::ReadPScriptValues(&printer, table));
    EXPECT_EQ(table, (driver_shared::PScriptTable{{"TRStaple_None", 1}}));
}

// The sheet may hold a handle of use access only; the tables are written
// through a handle of full access when the user has that right.
TEST_F(LearnedTables, ADeniedWriteIsMadeAgainWithFullAccess) {
    const struct {
        winapi::PrinterUserAccess access;
        bool stored;
    } cases[] = {{winapi::PrinterUserAccess::Full, true}, {winapi::PrinterUserAccess::Use, false}};
    for (const auto& c : cases) {
        // Full access is needed first, so that the fixture's handle can store "x" under both
        // names. That is no valid table, so the reads below succeed only if the writer has
        // replaced it.
        ASSERT_EQ(winapi::SetPrinterUserAccess(driver_test::kPrinter, winapi::PrinterUserAccess::Full), 0u);
        for (const char16_t* name : {driver_shared::kPScriptOffsetsValue, driver_shared::kPScriptValuesValue}) {
            settings::SetPrinterDataValue(&printer, name, REG_BINARY, "x", 1);
        }
        ASSERT_EQ(winapi::SetPrinterUserAccess(driver_test::kPrinter, c.access), 0u);
        settings::PrinterHandle useAccess;
        useAccess.Open(driver_test::kPrinter, settings::kPrinterUseAccess);
        ASSERT_TRUE(useAccess.IsUsable());
        // The values table is empty, yet it must read back as valid once written, because its
        // version text is stored too.
        driver_shared::WritePScriptTables(useAccess, {{"TRStaple", 180}}, {});
        EXPECT_EQ(driver_shared::ReadPScriptOffsets(&useAccess, table), c.stored);
        EXPECT_EQ(driver_shared::ReadPScriptValues(&useAccess, table), c.stored);
    }
}

}  // namespace
