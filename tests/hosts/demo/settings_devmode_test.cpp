// A settings record printed on the demo printer: the DEVMODE comes from
// the printer's driver with the record in it, so that the record's
// resolution is the DEVMODE's and the job's.
#include "hosts/demo/settings_devmode.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/hosts/demo_printer_job.h"
#include "tests/winapi/store_test_root.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

TEST(SettingsDevmode, TheRecordsResolutionIsTheDevmodesAndTheJobs) {
    const struct {
        std::uint8_t resolution;
        SHORT dots;
    } cases[] = {{values::Resolution::k600dpi, 600}, {values::Resolution::k1200dpi, 1200}};
    for (const auto& [resolution, dots] : cases) {
        testing_support::TemporaryMachineRoot root;
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        ASSERT_TRUE(printer) << error;
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<field::Resolution>(record, resolution);

        const std::optional<psdriver::DevmodeBuffer> devmode = demo::SettingsDevmode(printer->printerName, record);
        ASSERT_TRUE(devmode);
        EXPECT_EQ(devmode->Public()->dmPrintQuality, dots);
        EXPECT_EQ(devmode->Public()->dmYResolution, dots);

        const std::string job = testing_support::PrintOnDemoPrinter(record, u"Resolution", 1, false);
        const std::string feature = "%%BeginFeature: *Resolution " + std::to_string(dots) + "dpi\n";
        EXPECT_NE(job.find(feature), std::string::npos) << dots;
        EXPECT_EQ(job.find("%%BeginFeature: *Resolution " + std::to_string(dots == 600 ? 1200 : 600) + "dpi"),
                  std::string::npos)
            << dots;
    }
}

}  // namespace
