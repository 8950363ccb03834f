/*
 * Runs the learning pass against a fake core driver and a test printer, and checks the two tables
 * it leaves in the printer's data. The fixture ties a DEVMODE buffer, the driver and a sheet
 * context together; the pass selects options through the driver, and the sheet function commits
 * them to the DEVMODE bytes. Tests change the driver, the DEVMODE or the printer data first, then
 * compare the return value, the learned flag, the stored tables and the user's options. Changes to
 * the driver must follow makeSheet, which replaces it.
 */
#include "plugin-ui/layout_learning.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/ppd/pscript_tables.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "plugin-ui/document_pages.h"
#include "plugin-ui/document_sheet_context.h"
#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "tests/plugin-ui/fake_core_driver.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"
#include "winapi/user.h"

namespace {

using testing_support::FakeCoreDriver;
using testing_support::FakeFeature;
using Table = driver_shared::PScriptTable;

constexpr char16_t kPrinter[] = u"Learner";

// The core driver's features in the order of its list; the user chose A4,
// Tray2 and the left staple.
std::vector<FakeFeature> UsersFeatures() {
    // The order fixes both the offsets and the feature numbers used in the tests: TRStaple is 1,
    // TRLayout is 3 and TRImageShift is 4.
    return {
        {"PageSize", {"A3", "A4"}, 1},          {"TRStaple", {"None", "1Staple(Left)", "1Staple(Right)"}, 1},
        {"InputSlot", {"Tray1", "Tray2"}, 1},   {"TRLayout", {"None", "AdhBinding", "Booklet"}, 0},
        {"TRImageShift", {"False", "True"}, 0},
    };
}

// Each offset follows from the feature's place in UsersFeatures: InputSlot has index 2, so it lies
// at 160 + 2 * 2 = 164.
const Table kLearnedOffsets{
    {"PageSize", 160}, {"TRStaple", 162}, {"InputSlot", 164}, {"TRLayout", 166}, {"TRImageShift", 168},
};

// Keys join feature and option with an underscore, and each value is the byte the option stores.
// With the default byteOf that is its index, so TRLayout_Booklet, the third option, has 2.
const Table kLearnedValues{
    {"InputSlot_Tray1", 0},
    {"InputSlot_Tray2", 1},
    {"PageSize_A3", 0},
    {"PageSize_A4", 1},
    {"TRImageShift_False", 0},
    {"TRImageShift_True", 1},
    {"TRLayout_AdhBinding", 1},
    {"TRLayout_Booklet", 2},
    {"TRLayout_None", 0},
    {"TRStaple_1Staple(Left)", 1},
    {"TRStaple_1Staple(Right)", 2},
    {"TRStaple_None", 0},
};

// What the printer holds of a learned table: nothing, the version alone,
// or records.
struct StoredTable {
    // Tells a value holding only the version from one that doesn't exist; records is empty in both
    // cases.
    bool present = false;
    Table records;
};

class LearningPass : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter);
        // The printer must be open before the version is written and before makeSheet copies its
        // handle into the parameters.
        printer.Open(kPrinter, settings::kPrinterFullAccess);
        ASSERT_TRUE(printer.IsUsable());
        // 0x600 is 1536, the version that the table of driver versions below also uses.
        setDriverVersion(0x600);
        makeSheet(driver_shared::kPrivateDevmodeSize);
    }

    // A sheet over a fresh DEVMODE whose driver-extra bytes are the core
    // driver's part and `pluginBytes` more.
    void makeSheet(std::uint32_t pluginBytes) {
        // The buffer comes first because the driver writes its selections into the core part while
        // it is being constructed. Each call starts over with a new driver, so switches set on the
        // earlier one and its call counts are gone.
        devmode = std::make_unique<psdriver::DevmodeBuffer>(pluginBytes);
        core = std::make_unique<FakeCoreDriver>(devmode->CorePart(), UsersFeatures());
        parameters = OEMUIPSPARAM{};
        parameters.cbSize = sizeof(parameters);
        parameters.poemuiobj = core->UiObject();
        parameters.hPrinter = printer.Handle();
        parameters.pPublicDM = devmode->Public();
        context = std::make_unique<varnel::DocumentSheetContext>();
        // SheetFunction is static and gets only this handle, so the fixture passes itself and is
        // cast back there.
        context->sheet = this;
        context->sheetFunction = SheetFunction;
        context->pageParameters = &parameters;
        context->core = core.get();
        // An arbitrary non-null handle; SheetFunction accepts a commit only for this same value.
        context->page = reinterpret_cast<HANDLE>(0x1);
    }

    void setDriverVersion(std::optional<DWORD> version) {
        std::u16string name = driver_shared::kInitDriverVersionValue;
        if (!version) {
            // The outcome isn't checked, so the call also serves when the value is already absent.
            DeletePrinterDataW(printer.Handle(), name.data());
            return;
        }
        DWORD value = *version;
        ASSERT_EQ(SetPrinterDataW(printer.Handle(), name.data(), REG_DWORD, reinterpret_cast<BYTE*>(&value), 4), 0u);
    }

    static LONG_PTR SheetFunction(HANDLE sheet, UINT function, LPARAM page, LPARAM result) {
        auto* self = static_cast<LearningPass*>(sheet);
        // Any other function, page or result is answered with 0 and commits nothing, so a pass
        // that calls the sheet wrongly never sees the bytes change.
        if (function != CPSFUNC_SET_RESULT || page != 0x1 || result != CPSUI_OK) return 0;
        self->core->Commit();
        // The broadcast goes out from inside the chosen commit, so the change falls in the middle
        // of the pass. The count is already at least 1 when compared, so a broadcastAtCommit of 0
        // never fires. It runs on across several learn calls of one test.
        if (++self->commits == self->broadcastAtCommit) SendMessageW(HWND_BROADCAST, WM_WININICHANGE, 0, 0);
        return 1;
    }

    bool learn() { return varnel::LearnPrivateDevmodeLayout(context.get(), learned); }

    StoredTable stored(const char16_t* valueName) {
        StoredTable table;
        std::uint64_t size = 0;
        // Only the size is asked for; it stays 0 when the value is missing, and that is what
        // present reports.
        settings::GetPrinterDataValue(&printer, valueName, nullptr, nullptr, 0, &size);
        table.present = size != 0;
        if (std::u16string_view(valueName) == driver_shared::kPScriptOffsetsValue) {
            driver_shared::ReadPScriptOffsets(&printer, table.records);
        } else {
            driver_shared::ReadPScriptValues(&printer, table.records);
        }
        return table;
    }

    void expectEmptyTablesStored() {
        // This is the state after a pass that examined the driver and gave up: both values exist
        // but hold no records.
        for (const char16_t* name : {driver_shared::kPScriptOffsetsValue, driver_shared::kPScriptValuesValue}) {
            const StoredTable table = stored(name);
            EXPECT_TRUE(table.present);
            EXPECT_TRUE(table.records.empty());
        }
    }

    void expectNoTablesStored() {
        EXPECT_FALSE(stored(driver_shared::kPScriptOffsetsValue).present);
        EXPECT_FALSE(stored(driver_shared::kPScriptValuesValue).present);
    }

    void forgetTables() {
        // Tests that loop over cases need this, since tables left by one case would be taken as
        // they are by the next.
        for (const char16_t* name : {driver_shared::kPScriptOffsetsValue, driver_shared::kPScriptValuesValue}) {
            std::u16string value = name;
            DeletePrinterDataW(printer.Handle(), value.data());
        }
    }

    // The user's options, as the DEVMODE holds them after the pass.
    void expectUsersOptionsCommitted() {
        const std::vector<FakeFeature> users = UsersFeatures();
        for (std::size_t i = 0; i < users.size(); ++i) {
            EXPECT_EQ(core->Features()[i].selected, users[i].selected) << users[i].keyword;
            // Comparing the byte with the index works only while byteOf gives the user's selected
            // options their own index, so a test that shifts those bytes can't use this check.
            EXPECT_EQ(devmode->CorePart()[testing_support::kFakeFirstOptionOffset + 2 * i], users[i].selected)
                << users[i].keyword;
        }
    }

    // Members are destroyed in reverse order, so the root declared first outlives the printer
    // handle, and the driver goes before the buffer its span points into.
    testing_support::TemporaryMachineRoot root;
    settings::PrinterHandle printer;
    std::unique_ptr<psdriver::DevmodeBuffer> devmode;
    std::unique_ptr<FakeCoreDriver> core;
    OEMUIPSPARAM parameters{};
    std::unique_ptr<varnel::DocumentSheetContext> context;
    std::atomic<bool> learned{false};
    int commits = 0;
    int broadcastAtCommit = 0;
};

TEST_F(LearningPass, LearnsWhereEachFeatureLiesAndWhatItsOptionsStoreThenRestoresTheUsersOptions) {
    EXPECT_TRUE(learn());
    EXPECT_TRUE(learned);
    EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).records, kLearnedOffsets);
    EXPECT_EQ(stored(driver_shared::kPScriptValuesValue).records, kLearnedValues);
    expectUsersOptionsCommitted();
    // Back at the initial count: the pass released every interface reference it took.
    EXPECT_EQ(core->references, 1u);
}

TEST_F(LearningPass, AReferenceOptionChangingTwoBytesGivesWayToTheNextThatChangesOne) {
    // Starting from None, AdhBinding would change bytes 166 and 250, which leaves open where
    // TRLayout lies. Booklet changes 166 alone, from 0 to 2, so the offsets come out as usual.
    core->extraByte[{3, 1}] = 250;  // AdhBinding also sets byte 250
    ASSERT_TRUE(learn());
    EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).records, kLearnedOffsets);
}

TEST_F(LearningPass, AConflictingOptionTakesItsPositionInTheOptionList) {
    // Adding 10 separates a byte read from the DEVMODE from a mere position: the left staple, at
    // index 1, must be learned as 11.
    core->byteOf = [](std::size_t, std::size_t option) { return static_cast<std::uint8_t>(option + 10); };
    // The right staple would store 12, but its setting is answered as a conflict, so its index 2
    // is expected instead.
    core->conflicts = {{"TRStaple", "1Staple(Right)"}};
    ASSERT_TRUE(learn());
    const Table values = stored(driver_shared::kPScriptValuesValue).records;
    EXPECT_EQ(values.at("TRStaple_1Staple(Right)"), 2);
    EXPECT_EQ(values.at("TRStaple_1Staple(Left)"), 11);
    EXPECT_EQ(values.at("PageSize_A3"), 10);
}

TEST_F(LearningPass, OptionsThatLeaveTheSameByteGiveEmptyTables) {
    core->byteOf = [](std::size_t feature, std::size_t option) {
        // Both staple options now store 1, so the byte can't tell left from right. The user's own
        // choice, the left one, keeps its usual byte, which lets the check of the restored options
        // hold.
        return static_cast<std::uint8_t>(feature == 1 && option == 2 ? 1 : option);
    };
    // A false result together with a set flag means the pass finished without a usable layout, as
    // opposed to one that was broken off and may run again.
    EXPECT_FALSE(learn());
    EXPECT_TRUE(learned);
    expectEmptyTablesStored();
    expectUsersOptionsCommitted();
}

TEST_F(LearningPass, AByteOf255IsNeverAValue) {
    core->byteOf = [](std::size_t feature, std::size_t option) {
        // TRImageShift_True stores 255 and gets no record. That alone doesn't fail the pass, and
        // the feature's other option keeps its value 0.
        return static_cast<std::uint8_t>(feature == 4 && option == 1 ? 255 : option);
    };
    ASSERT_TRUE(learn());
    const Table values = stored(driver_shared::kPScriptValuesValue).records;
    EXPECT_EQ(values.count("TRImageShift_True"), 0u);
    EXPECT_EQ(values.at("TRImageShift_False"), 0);
}

TEST_F(LearningPass, AFeatureWhoseOptionListNeedsNoBufferGetsNoValues) {
    // The pass then has no option names for this feature and so no values, but its offset is still
    // found at 162.
    core->optionsWithoutSizeAnswer = {"TRStaple"};
    ASSERT_TRUE(learn());
    const Table values = stored(driver_shared::kPScriptValuesValue).records;
    EXPECT_EQ(values.count("TRStaple_None"), 0u);
    EXPECT_EQ(values.count("TRLayout_None"), 1u);
    EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).records.at("TRStaple"), 162);
}

TEST_F(LearningPass, TheDriverVersionAndTheDevmodeDecideWhetherAndWhatItExamines) {
    // Nothing means neither value is written, Empty means both are written without records, and
    // Learned means the offsets table is complete.
    enum class Stored { Nothing, Empty, Learned };
    // Version 1281 and a missing version stop the pass before it writes anything, while 1282 is
    // examined. At 1282 two extra plug-in bytes already spoil the result; the 1536 rows vary the
    // tag, the mark and the core length instead.
    const struct {
        const char* what;
        std::optional<DWORD> version;
        std::uint32_t pluginBytes;
        const char* tag;
        bool marked;
        // Written over the length stored in the DEVMODE; 290 puts the mark outside the core part,
        // and 3 is below the smallest length the pass examines.
        std::uint16_t coreLength;
        bool result;
        Stored tables;
    } cases[] = {
        {"version 1281", 1281, driver_shared::kPrivateDevmodeSize, "PRIV", true, 320, false, Stored::Nothing},
        {"no version", std::nullopt, driver_shared::kPrivateDevmodeSize, "PRIV", true, 320, false, Stored::Nothing},
        {"1282: the whole core part", 1282, driver_shared::kPrivateDevmodeSize, "PRIV", true, 320, true,
         Stored::Learned},
        {"1282: two bytes more", 1282, driver_shared::kPrivateDevmodeSize + 2, "PRIV", true, 320, false, Stored::Empty},
        {"1536 up to the mark", 1536, driver_shared::kPrivateDevmodeSize, "PRIV", true, 320, true, Stored::Learned},
        {"1536 without PRIV", 1536, driver_shared::kPrivateDevmodeSize, "XXXX", true, 320, false, Stored::Empty},
        {"1536 without the mark", 1536, driver_shared::kPrivateDevmodeSize, "PRIV", false, 320, false, Stored::Empty},
        {"1536 mark beyond the core part", 1536, driver_shared::kPrivateDevmodeSize, "PRIV", true, 290, false,
         Stored::Empty},
        {"core part shorter than 4", 1536, driver_shared::kPrivateDevmodeSize, "PRIV", true, 3, false, Stored::Nothing},
        {"extra bytes too few for both parts", 1536, driver_shared::kPrivateDevmodeSize - 1, "PRIV", true, 320, false,
         Stored::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetTables();
        learned = false;
        setDriverVersion(c.version);
        // A fresh sheet for each row undoes the tag, mark and length written by the row before;
        // the edits below must therefore come after it.
        makeSheet(c.pluginBytes);
        std::span<std::uint8_t> part = devmode->CorePart();
        std::memcpy(part.data(), c.tag, 4);
        // The new buffer is expected to carry the mark already, so only the unmarked row has to
        // blank its four bytes.
        if (!c.marked) std::memset(part.data() + psdriver::kCoreJobMarkerOffset, 0, 4);
        // The length is stored low byte first: 320 is 0x140, so byte 114 gets 0x40 and byte 115
        // gets 0x01.
        part[114] = static_cast<std::uint8_t>(c.coreLength);
        part[115] = static_cast<std::uint8_t>(c.coreLength >> 8);

        EXPECT_EQ(learn(), c.result);
        // The flag is set exactly when tables were written, including empty ones.
        EXPECT_EQ(learned.load(), c.tables != Stored::Nothing);
        switch (c.tables) {
        case Stored::Nothing: expectNoTablesStored(); break;
        case Stored::Empty: expectEmptyTablesStored(); break;
        case Stored::Learned: EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).records, kLearnedOffsets); break;
        }
    }
}

TEST_F(LearningPass, TablesStoredForThisSchemaAreTakenAsTheyAre) {
    ASSERT_TRUE(learn());
    // Taken after the first pass has written its tables, so an equal stamp later proves that the
    // second pass wrote nothing to the store.
    const winapi::SpoolerStoreStamp stamp = winapi::TakeSpoolerStoreStamp();
    const int calls = core->setOptionsCalls;
    // Clearing the flag makes the second call look at the stored tables, which it accepts without
    // selecting a single option.
    learned = false;
    EXPECT_TRUE(learn());
    EXPECT_TRUE(learned);
    EXPECT_EQ(core->setOptionsCalls, calls);
    EXPECT_EQ(winapi::TakeSpoolerStoreStamp(), stamp);

    // With the flag still set from the call before, the pass returns false at once, although good
    // tables are stored.
    EXPECT_FALSE(learn());
    EXPECT_EQ(core->setOptionsCalls, calls);
}

TEST_F(LearningPass, TablesOfAnotherSchemaAreLearnedAgain) {
    for (const char16_t* name : {driver_shared::kPScriptOffsetsValue, driver_shared::kPScriptValuesValue}) {
        // One more digit makes the version text differ from the current one. The value holds that
        // text and its NUL but no records, so it must count as outdated and not as an empty
        // result.
        const std::string other = driver_shared::PScriptVersionText() + "0";
        std::vector<std::uint8_t> bytes(other.begin(), other.end());
        bytes.push_back(0);
        ASSERT_EQ(settings::SetPrinterDataValue(&printer, name, REG_BINARY, bytes.data(), bytes.size()), 0u);
    }
    EXPECT_TRUE(learn());
    EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).records, kLearnedOffsets);
}

TEST_F(LearningPass, ASettingsChangeDuringTheWalkRestoresTheUsersOptionsAndWritesNothing) {
    // The fifth commit falls inside the walk, after some options have already been tried, so there
    // is something to restore.
    broadcastAtCommit = 5;
    EXPECT_FALSE(learn());
    // The flag stays clear after a disturbed pass, which is what lets the second call below run
    // the whole walk again.
    EXPECT_FALSE(learned);
    expectNoTablesStored();
    expectUsersOptionsCommitted();
    EXPECT_EQ(core->references, 1u);

    broadcastAtCommit = 0;
    EXPECT_TRUE(learn());
    EXPECT_EQ(stored(driver_shared::kPScriptValuesValue).records, kLearnedValues);
}

TEST_F(LearningPass, WhatTheCoreDriverAnswersDecidesWhetherItGivesUpOrTriesAgainLater) {
    // GiveUp stores empty tables and sets the flag, so the question is settled. TryAgain leaves
    // both untouched, so a later call starts afresh.
    enum class End { GiveUp, TryAgain };
    const struct {
        const char* what;
        // Lists with embedded NULs are built with an explicit length, because a plain literal
        // would end at the first NUL. PageSize, NUL, TRLayout is 8 + 1 + 8 = 17 bytes and so lacks
        // its final NUL.
        std::function<void(FakeCoreDriver&)> prepare;
        End end;
    } cases[] = {
        {"no IPrintCoreUI2", [](FakeCoreDriver& c) { c.offersCoreUi = false; }, End::GiveUp},
        {"empty feature list", [](FakeCoreDriver& c) { c.featureList = std::string(); }, End::GiveUp},
        {"a feature named twice",
         [](FakeCoreDriver& c) { c.featureList = std::string("PageSize\0TRLayout\0PageSize\0\0", 28); }, End::GiveUp},
        {"no reference feature", [](FakeCoreDriver& c) { c.featureList = std::string("PageSize\0\0", 10); },
         End::GiveUp},
        {"a name without its NUL", [](FakeCoreDriver& c) { c.featureList = std::string("PageSize\0TRLayout", 17); },
         End::TryAgain},
        {"no snapshot", [](FakeCoreDriver& c) { c.noSnapshot = true; }, End::TryAgain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetTables();
        learned = false;
        makeSheet(driver_shared::kPrivateDevmodeSize);
        // Must come after makeSheet, since that call creates the driver being changed here.
        c.prepare(*core);
        EXPECT_FALSE(learn());
        if (c.end == End::GiveUp) {
            EXPECT_TRUE(learned);
            expectEmptyTablesStored();
        } else {
            EXPECT_FALSE(learned);
            expectNoTablesStored();
        }
        expectUsersOptionsCommitted();
    }
}

// The page learns when it goes away after an apply that no system-wide
// settings change disturbed, and only when the user may change settings.
TEST_F(LearningPass, ThePageLearnsWhenItClosesAfterAnUndisturbedApply) {
    const HWND page = CreateWindowExW(0, u"#32770", u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
    // The dialog procedure is called directly, without the message that would normally hand it its
    // parameters, so they are placed where it looks for them; the context hangs off pOEMUserData.
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(&parameters));
    parameters.pOEMUserData = context.get();
    // The row that learns has to be last: neither the call count nor the stored tables are reset
    // between rows, so the rows before it rely on nothing having run yet.
    const struct {
        const char* what;
        BYTE applied;
        BYTE globalChange;
        DWORD flags;
        bool learns;
    } cases[] = {
        {"no apply", 0, 0, 0, false},
        {"a settings change while the result was taken over", 1, 1, 0, false},
        {"no permission", 1, 0, DM_NOPERMISSION, false},
        {"an undisturbed apply", 1, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        context->applied = c.applied;
        context->globalChange = c.globalChange;
        parameters.dwFlags = c.flags;
        // The message is only passed to the procedure; the window itself lives on, so the same
        // page serves every row.
        EXPECT_EQ(varnel::PropertyPageDlgProc(page, WM_DESTROY, 0, 0), FALSE);
        EXPECT_EQ(core->setOptionsCalls > 0, c.learns);
        EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).present, c.learns);
    }
    EXPECT_EQ(stored(driver_shared::kPScriptOffsetsValue).records, kLearnedOffsets);
    DestroyWindow(page);
}

TEST_F(LearningPass, NothingHappensWithoutTheSheetOrItsCoreDriver) {
    const struct {
        const char* what;
        std::function<void(varnel::DocumentSheetContext&)> spoil;
    } cases[] = {
        {"no core driver", [](varnel::DocumentSheetContext& c) { c.core = nullptr; }},
        {"no sheet function", [](varnel::DocumentSheetContext& c) { c.sheetFunction = nullptr; }},
        {"no page", [](varnel::DocumentSheetContext& c) { c.page = nullptr; }},
        {"no DEVMODE", [](varnel::DocumentSheetContext& c) { c.pageParameters->pPublicDM = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeSheet(driver_shared::kPrivateDevmodeSize);
        c.spoil(*context);
        EXPECT_FALSE(learn());
        EXPECT_FALSE(learned);
        // The counter belongs to the driver just created, so it covers this row alone.
        EXPECT_EQ(core->setOptionsCalls, 0);
    }
    EXPECT_FALSE(varnel::LearnPrivateDevmodeLayout(nullptr, learned));
    // One check after the loop is enough, since no row may write a table and none is deleted in
    // between.
    expectNoTablesStored();
}

}  // namespace
