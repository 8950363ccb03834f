/*
 * Drives HandleDevMode through its four requests: size, default, merge and convert. Each test
 * builds a parameter block that points at an input part, an output part and a public DEVMODE, then
 * checks the return value and what was written. Converting a part of another version relies on an
 * output that already holds a valid default part, so the default request has to come first there.
 */
#include "driver-shared/devmode/devmode_handling.h"

#include <gtest/gtest.h>

#include <vector>

#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/driver-shared/driver_test_support.h"
#include "tests/driver-shared/old_schema_part.h"

namespace {

namespace field = settings::field;

// Takes its printer handle from the base fixture and owns the DEVMODE that the requests write to.
class UiDevMode : public driver_test::PrinterRoot {
protected:
    // The public DEVMODE is `target` even when `output` points to some other buffer.
    OEMDMPARAM block(void* input, void* output, DWORD bufferSize) {
        OEMDMPARAM param{};
        param.cbSize = sizeof param;
        param.hPrinter = printer.Handle();
        param.pPublicDMOut = target.Public();
        param.pOEMDMIn = input;
        param.pOEMDMOut = output;
        param.cbBufSize = bufferSize;
        return param;
    }

    psdriver::DevmodeBuffer target{driver_shared::kPrivateDevmodeSize};
};

// The size request needs no buffers and answers through cbBufSize. The default request takes 25580
// bytes but refuses 25579, and request numbers 0 and 5 fail, as does a missing block.
TEST_F(UiDevMode, SizeAndDefault) {
    OEMDMPARAM param = block(nullptr, nullptr, 0);
    EXPECT_TRUE(driver_shared::HandleDevMode(OEMDM_SIZE, &param));
    EXPECT_EQ(param.cbBufSize, 25580u);
    param = block(nullptr, target.PluginPart().data(), 25579);
    EXPECT_FALSE(driver_shared::HandleDevMode(OEMDM_DEFAULT, &param));
    param.cbBufSize = 25580;
    EXPECT_TRUE(driver_shared::HandleDevMode(OEMDM_DEFAULT, &param));
    EXPECT_TRUE(driver_shared::IsCurrentPrivateDevmode({target.PluginPart().data(), 25580}));
    EXPECT_FALSE(driver_shared::HandleDevMode(0, &param));
    EXPECT_FALSE(driver_shared::HandleDevMode(5, &param));
    EXPECT_FALSE(driver_shared::HandleDevMode(OEMDM_SIZE, nullptr));
}

TEST_F(UiDevMode, MergingACurrentPartCopiesItAndSetsTheLayoutFlag) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::NUpCount>(record, 1);
    std::vector<std::uint8_t> input = driver_test::CurrentPart(record);
    OEMDMPARAM param = block(input.data(), target.PluginPart().data(), 25580);
    // Cleared first, so the 1 found afterwards comes from the merge, which derives it from the
    // n-up setting in the input record.
    target.CorePart()[124] = 0;
    ASSERT_TRUE(driver_shared::HandleDevMode(OEMDM_MERGE, &param));
    EXPECT_EQ(driver_test::RecordOfPart(target.PluginPart().data()), record);
    EXPECT_EQ(target.CorePart()[124], 1);
}

TEST_F(UiDevMode, ConvertingAnotherVersionWithoutDescriptionGivesTheDefaults) {
    std::vector<std::uint8_t> input =
        driver_test::OldPart(driver_test::MakeOldSchemaRecord(), driver_test::PartLayout::Extended);
    OEMDMPARAM param = block(nullptr, target.PluginPart().data(), 25580);
    // Prepares the output: without a valid part in it, an old input is refused, as the last case
    // of the next test shows.
    ASSERT_TRUE(driver_shared::HandleDevMode(OEMDM_DEFAULT, &param));
    // Alters one byte, so the part handed to the conversion is no longer exactly what the default
    // request wrote.
    target.PluginPart()[30] ^= 0xFF;
    param.pOEMDMIn = input.data();
    ASSERT_TRUE(driver_shared::HandleDevMode(OEMDM_CONVERT, &param));
    EXPECT_EQ(driver_test::RecordOfPart(target.PluginPart().data()), settings::DefaultCoreData());
}

// Each case breaks one condition: no input, a buffer of 24000 bytes where 25580 are needed, or an
// old input with an output that holds only zeros.
TEST_F(UiDevMode, RefusedConversionsWriteNothing) {
    std::vector<std::uint8_t> input = driver_test::CurrentPart(settings::DefaultCoreData());
    std::vector<std::uint8_t> uninitialised(driver_shared::kPrivateDevmodeSize, 0);
    std::vector<std::uint8_t> old =
        driver_test::OldPart(driver_test::MakeOldSchemaRecord(), driver_test::PartLayout::Extended);
    const struct {
        const char* what;
        void* input;
        DWORD bufferSize;
    } cases[] = {
        {"no input", nullptr, 25580},
        {"current input, small output buffer", input.data(), 24000},
        {"old input, output not at full size", old.data(), 25580},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that bytes written in one cannot hide or cause a failure
        // in the next.
        std::vector<std::uint8_t> output = uninitialised;
        OEMDMPARAM param = block(c.input, output.data(), c.bufferSize);
        EXPECT_FALSE(driver_shared::HandleDevMode(OEMDM_CONVERT, &param));
        EXPECT_EQ(output, uninitialised);
    }
}

}  // namespace
