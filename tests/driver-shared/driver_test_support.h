// Test support of the shared driver code: a machine root with a printer
// whose driver reports a fixed list of bins, private parts holding a record,
// and the learned tables as printer data.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/registry.h"

namespace driver_test {

inline constexpr char16_t kPrinter[] = u"Office";

inline std::u16string Wide(const char* text) { return std::u16string(text, text + std::strlen(text)); }

// A printer of a fresh machine root, opened with full access.
class PrinterRoot : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter, winapi::PrinterUserAccess::Full, Wide(BINS_PROBE_PATH));
        printer.Open(kPrinter, settings::kPrinterFullAccess);
        ASSERT_TRUE(printer.IsUsable());
    }

    void StoreData(const char16_t* name, DWORD type, const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(settings::SetPrinterDataValue(&printer, name, type, bytes.data(), bytes.size()), ERROR_SUCCESS);
    }

    testing_support::TemporaryMachineRoot root;
    settings::PrinterHandle printer;
};

// A current private part holding the record.
inline std::vector<std::uint8_t> CurrentPart(const settings::CoreData& record) {
    std::vector<std::uint8_t> part(driver_shared::kPrivateDevmodeSize);
    driver_shared::InitPrivateDevmode(part.data());
    driver_shared::WritePartRecord(part.data(), record);
    return part;
}

inline settings::CoreData RecordOfPart(const std::uint8_t* part) {
    settings::CoreData record;
    std::memcpy(record.Bytes(), part + driver_shared::kPartRecordOffset, settings::kCoreDataSize);
    return record;
}

// The stored form of a learned table: version text, NUL, records.
inline std::vector<std::uint8_t> PScriptTableBytes(const std::string& version,
                                                   const std::map<std::string, std::uint16_t>& records) {
    std::vector<std::uint8_t> bytes(version.begin(), version.end());
    bytes.push_back(0);
    for (const auto& [name, value] : records) {
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return bytes;
}

}  // namespace driver_test
