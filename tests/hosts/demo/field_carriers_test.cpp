// Every field of the settings record reaches the job as the carrier table
// says: changed through the option layer on top of the settings it needs,
// the field's PJL line, PPD feature, dictionary entry or tab sheet holds
// another value than in the job without the change; a field shown only in
// the preferences leaves the job as the same record with the field's old
// value gives it.
#include "hosts/demo/field_carriers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "driver-shared/printer/paper_entry.h"
#include "hosts/ps-driver-ui/printer_units.h"
#include "settings/defaults/default_record.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/every_unit_installed.h"
#include "settings/record/installable_options.h"
#include "tests/hosts/demo_printer_job.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace demo {

// Names a row by its field in the test's output instead of its bytes.
void PrintTo(const FieldCarrier& carrier, std::ostream* out) { *out << settings::kCoreDataFields[carrier.field].name; }

}  // namespace demo

namespace {

using demo::CarrierKind;
using demo::FieldCarrier;

constexpr int kPages = 3;
constexpr char kDriverJobIdKey[] = "DRIVERJOBID";

class FieldCarrierTest : public testing::TestWithParam<FieldCarrier> {
protected:
    void SetUp() override {
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        ASSERT_TRUE(printer) << error;
        printer_ = *printer;
        ASSERT_TRUE(demo::InstallRundll32(RUNDLL32_PATH, error)) << error;
        ASSERT_TRUE(psdriverui::StorePrinterUnits(printer_.printerName, psdriverui::UnitSet::kAll));
        ASSERT_TRUE(StoreDeviceCustomPapers());
    }

    // The device's custom papers that the rows of a custom page size name.
    bool StoreDeviceCustomPapers() {
        std::vector<std::uint8_t> bytes;
        for (const char* name : {"Poster", "Banner"}) {
            settings::PaperEntry paper;
            paper.kind = settings::kPaperKindDeviceCustom;
            paper.paperId = settings::kCustomPaperId;
            paper.width = 150000;
            paper.height = 200000;
            paper.name = name;
            std::array<std::uint8_t, settings::kPaperEntrySize> record{};
            settings::EncodePaperEntry(paper, record);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        std::u16string name = printer_.printerName;
        std::u16string value = driver_shared::kLastCustomPapersValue;
        HANDLE printer = nullptr;
        PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (!OpenPrinterW(name.data(), &printer, &access)) return false;
        const DWORD result =
            SetPrinterDataW(printer, value.data(), REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
        ClosePrinter(printer);
        return result == ERROR_SUCCESS;
    }

    psdriver::JobEnvelope Print(const settings::CoreData& record) {
        std::optional<psdriver::JobEnvelope> job = testing_support::PrintJobOn(printer_, record, u"Fields", kPages);
        return job ? *job : psdriver::JobEnvelope{};
    }

    testing_support::TemporaryMachineRoot root_;
    demo::InstalledPrinter printer_;
    const settings::InstallableOptions installed_ = settings::EveryUnitInstalled();
};

bool SameField(const settings::FieldInfo& field, const settings::CoreData& a, const settings::CoreData& b) {
    return std::memcmp(a.Bytes() + field.offset, b.Bytes() + field.offset, field.size) == 0;
}

// The driver's job id differs from job to job.
bool SameTicket(const psdriver::JobEnvelope& a, const psdriver::JobEnvelope& b) {
    if (a.settings.size() != b.settings.size()) return false;
    for (std::size_t i = 0; i < a.settings.size(); ++i) {
        if (a.settings[i].key != b.settings[i].key) return false;
        if (a.settings[i].key != kDriverJobIdKey && a.settings[i].value != b.settings[i].value) return false;
    }
    return true;
}

TEST_P(FieldCarrierTest, TheJobCarriesTheChangedFieldAsTheTableSays) {
    const FieldCarrier& carrier = GetParam();
    const settings::FieldInfo& field = settings::kCoreDataFields[carrier.field];
    settings::CoreData given = settings::DefaultCoreData();
    ASSERT_TRUE(demo::ApplyFieldTexts(given, carrier.given, installed_)) << carrier.given;
    settings::CoreData changed = given;
    ASSERT_TRUE(demo::ApplyFieldText(changed, field.name, carrier.value, installed_));
    ASSERT_FALSE(SameField(field, given, changed)) << "the option layer keeps " << field.name << " as it was";

    const psdriver::JobEnvelope after = Print(changed);
    ASSERT_FALSE(after.postscript.empty());
    if (carrier.kind == CarrierKind::ShownOnly) {
        // Its rules may move other options; the field itself leaves the job
        // as the same record with its own old value gives it.
        settings::CoreData reverted = changed;
        std::memcpy(reverted.Bytes() + field.offset, given.Bytes() + field.offset, field.size);
        const psdriver::JobEnvelope without = Print(reverted);
        EXPECT_TRUE(SameTicket(without, after)) << field.name << " changes the job ticket";
        EXPECT_EQ(without.postscript, after.postscript) << field.name << " changes the PostScript";
        return;
    }
    const psdriver::JobEnvelope before = Print(given);
    const std::optional<std::string> was = demo::CarriedValue(carrier, before);
    const std::optional<std::string> is = demo::CarriedValue(carrier, after);
    ASSERT_TRUE(is) << "the job holds no " << demo::DescribeCarrier(carrier) << " for " << field.name;
    EXPECT_NE(was, is) << demo::DescribeCarrier(carrier) << " does not follow " << field.name << " (" << *is << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryField, FieldCarrierTest, testing::ValuesIn(demo::kFieldCarriers),
                         [](const testing::TestParamInfo<FieldCarrier>& info) {
                             return std::string(settings::kCoreDataFields[info.param.field].name);
                         });

}  // namespace
