/*
 * Covers how a printer's installed options are found: stored ones that are marked as known are
 * taken, and otherwise a query is asked and the outcome stored. LoadInstalledOptionsFor returns
 * whether it stored something, which is why it gives false both for options already known and for
 * a user who may not write. Each test plants raw bytes or none, loads with a counting query, then
 * reads the store back.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/winapi/store_test_root.h"
#include "ui/app/config/installed_options_store.h"

namespace {

using settings::InstallableOptions;
using settings::InstalledUnit;

constexpr char16_t kPrinter[] = u"Finisher";

class InstalledOptions : public testing::Test {
protected:
    // The body runs after the members are constructed, so the printer is added to the temporary
    // store and not to the real one.
    InstalledOptions() { testing_support::AddTestPrinter(kPrinter); }

    // Writes the bytes as they are, with no check of length or content, so that tests can plant
    // values which the store itself would not write.
    void StoreRaw(const std::vector<BYTE>& bytes) {
        HANDLE printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
        // The call takes pointers to non-const data, hence the local copy of the name and the cast
        // of the bytes.
        std::u16string name = kestrum::kInstallableOptionsValue;
        SetPrinterDataW(printer, name.data(), 3, const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
        ClosePrinter(printer);
    }

    // Makes a query that sets the stapler and reports success, or changes nothing and reports
    // failure. Both outcomes are counted. The result refers to this fixture and must not outlive
    // it.
    kestrum::InstalledOptionsQuery Answering(bool answers, std::uint8_t stapler) {
        return [this, answers, stapler](InstallableOptions& options) {
            ++queries;
            if (answers) options.Set(InstalledUnit::Stapler, stapler);
            return answers;
        };
    }

    testing_support::TemporaryMachineRoot root;
    int queries = 0;
};

TEST_F(InstalledOptions, KnownStoredOptionsAreTakenWithoutAskingTheDevice) {
    std::vector<BYTE> stored(18, 0);
    stored[0] = 1;
    stored[1] = 1;
    StoreRaw(stored);
    InstallableOptions options;
    // The query would set the stapler to 0, so the 1 found below has to come from the stored
    // bytes.
    EXPECT_FALSE(kestrum::LoadInstalledOptionsFor(kPrinter, options, Answering(true, 0)));
    EXPECT_EQ(queries, 0);
    EXPECT_EQ(options[InstalledUnit::Stapler], 1);
}

TEST_F(InstalledOptions, UnknownOptionsAreAskedAndStoredWhenTheDeviceAnswers) {
    // Eighteen zero bytes are a value of full length whose options are not marked as known, so the
    // device is asked.
    StoreRaw(std::vector<BYTE>(18, 0));
    InstallableOptions options;
    EXPECT_TRUE(kestrum::LoadInstalledOptionsFor(kPrinter, options, Answering(true, 1)));
    EXPECT_EQ(queries, 1);
    const std::optional<InstallableOptions> stored = kestrum::ReadStoredInstalledOptions(kPrinter);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)[InstalledUnit::Known], 1);
    EXPECT_EQ((*stored)[InstalledUnit::Stapler], 1);
    EXPECT_EQ(*stored, options);
}

// Without an answer the units stay as they were, but they count as known
// and are stored so: the next embedding takes them and asks nothing.
TEST_F(InstalledOptions, WithoutAnAnswerTheOptionsAreStoredAsKnownAndNotAskedAgain) {
    // Three ways of knowing nothing: no value, a value not marked as known, and one that is a byte
    // short, which is ignored although its bytes are 1. The empty case must come first, as the
    // later passes leave a value behind.
    for (const std::vector<BYTE>& stored : {std::vector<BYTE>{}, std::vector<BYTE>(18, 0), std::vector<BYTE>(17, 1)}) {
        if (!stored.empty()) StoreRaw(stored);
        queries = 0;
        InstallableOptions options;
        EXPECT_TRUE(kestrum::LoadInstalledOptionsFor(kPrinter, options, Answering(false, 1)));
        EXPECT_EQ(queries, 1);
        EXPECT_EQ(options[InstalledUnit::Known], 1);
        EXPECT_EQ(options[InstalledUnit::Stapler], 0);
        const std::optional<InstallableOptions> after = kestrum::ReadStoredInstalledOptions(kPrinter);
        ASSERT_TRUE(after.has_value()) << stored.size();
        EXPECT_EQ(*after, options);

        InstallableOptions again;
        EXPECT_FALSE(kestrum::LoadInstalledOptionsFor(kPrinter, again, Answering(false, 1)));
        EXPECT_EQ(queries, 1) << "the next embedding asks the device nothing";
        EXPECT_EQ(again, options);
    }
    // The loop left known options in the store; they are reset here, or the missing query would
    // not matter.
    StoreRaw(std::vector<BYTE>(18, 0));
    InstallableOptions options;
    EXPECT_TRUE(kestrum::LoadInstalledOptionsFor(kPrinter, options, nullptr));
    const std::optional<InstallableOptions> stored = kestrum::ReadStoredInstalledOptions(kPrinter);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)[InstalledUnit::Known], 1) << "nothing to ask is no answer either";
}

TEST_F(InstalledOptions, AUserWithoutFullAccessKeepsTheAnswerInMemory) {
    ASSERT_EQ(winapi::SetPrinterUserAccess(kPrinter, winapi::PrinterUserAccess::Use), 0u);
    InstallableOptions options;
    // False although the device answered, because the answer could not be stored; the caller still
    // gets it in options.
    EXPECT_FALSE(kestrum::LoadInstalledOptionsFor(kPrinter, options, Answering(true, 1)));
    EXPECT_EQ(options[InstalledUnit::Known], 1);
    EXPECT_EQ(options[InstalledUnit::Stapler], 1);
    EXPECT_FALSE(kestrum::ReadStoredInstalledOptions(kPrinter).has_value());
}

}  // namespace
