/*
 * Checks that a private part written under an older record schema is carried into a current
 * record. The signature in the part selects a description in the printer's data, and that
 * description tells how to read the old record. A test therefore has to store the description
 * before it migrates. Migration reports nothing back: a part that could not be used shows only in
 * a record that still equals the defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver-shared/devmode/private_devmode_migration.h"
#include "driver-shared/printer/schema_description_store.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "tests/driver-shared/driver_test_support.h"
#include "tests/driver-shared/old_schema_part.h"

namespace {

using driver_test::kOldSignature;
using driver_test::OldPart;
using driver_test::PartLayout;
namespace field = settings::field;

// The stored form of a description is its characters and one terminating zero, so the value is one
// byte longer than the text.
std::vector<std::uint8_t> StoredText(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

class PartMigration : public driver_test::PrinterRoot {
protected:
    // The type can be varied so that a test can store the very same bytes under a type the reader
    // must refuse.
    void storeOldDescription(DWORD type = REG_BINARY) {
        StoreData(driver_shared::CoreDataDescriptionValueName(kOldSignature).c_str(), type,
                  StoredText(old.description));
    }

    // The extent is passed apart from the vector so that a test can claim fewer bytes than the
    // part really has.
    settings::CoreData migrated(const std::vector<std::uint8_t>& part, std::uint64_t extent, HANDLE handle) {
        settings::CoreData record = settings::DefaultCoreData();
        driver_shared::MigratePrivateDevmode(record, handle, {part.data(), extent});
        return record;
    }

    driver_test::OldSchemaRecord old = driver_test::MakeOldSchemaRecord();
};

TEST_F(PartMigration, DescriptionValueNamesDropLeadingZeroBytes) {
    EXPECT_EQ(driver_shared::CoreDataDescriptionValueName(0x000000FF), u"CoreDataDescription.FF");
    // Only whole zero bytes are dropped: the byte 04 keeps its zero digit.
    EXPECT_EQ(driver_shared::CoreDataDescriptionValueName(0x0004A1B2), u"CoreDataDescription.04A1B2");
}

TEST_F(PartMigration, WrittenDescriptionIsTheCurrentOneAndReadsBack) {
    driver_shared::WriteSchemaDescription(driver_test::kPrinter);
    DWORD type = 0;
    std::vector<std::uint8_t> value(settings::SchemaDescription().size() + 1);
    std::uint64_t read = 0;
    const std::u16string name = driver_shared::CoreDataDescriptionValueName(settings::SchemaSignature());
    ASSERT_EQ(settings::GetPrinterDataValue(&printer, name.c_str(), &type, value.data(), value.size(), &read),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(value, StoredText(settings::SchemaDescription()));
    EXPECT_EQ(driver_shared::ReadStoredSchemaDescription(&printer, settings::SchemaSignature()),
              settings::SchemaDescription());
}

TEST_F(PartMigration, OldPartsOfEitherLayoutMigrateByTheStoredDescription) {
    storeOldDescription();
    for (PartLayout layout : {PartLayout::Extended, PartLayout::Older}) {
        SCOPED_TRACE(layout == PartLayout::Extended ? "extended" : "older");
        const std::vector<std::uint8_t> part = OldPart(old, layout);
        const settings::CoreData record = migrated(part, part.size(), printer.Handle());
        EXPECT_EQ(settings::Get<field::Orientation>(record), 1);
        EXPECT_EQ(settings::Get<field::PageSize>(record), 0);
        // The migrated record must bear the current signature, not the one of the part it came
        // from.
        EXPECT_EQ(record.SchemaSignature(), settings::SchemaSignature());
    }
}

TEST_F(PartMigration, UnusablePartsOrDescriptionsLeaveTheRecordAlone) {
    storeOldDescription();
    const std::vector<std::uint8_t> part = OldPart(old, PartLayout::Extended);
    std::vector<std::uint8_t> farExtension = part;
    // The record starts 12 bytes plus the extension length into the part, so a length of size
    // minus 12 puts it exactly at the end, with no byte left to read.
    settings::StoreLittleEndian32(farExtension.data() + 16, static_cast<std::uint32_t>(part.size() - 12));
    // Well formed, but no description is stored under this signature.
    const std::vector<std::uint8_t> foreign = OldPart(old, PartLayout::Extended, 0x12345678);
    const struct {
        const char* what;
        const std::vector<std::uint8_t>& part;
        std::uint64_t extent;
        HANDLE printer;
    } cases[] = {
        {"no printer", part, part.size(), nullptr},
        {"foreign signature", foreign, foreign.size(), printer.Handle()},
        {"record at the part's end", farExtension, farExtension.size(), printer.Handle()},
        {"under 24 bytes at hand", part, 23, printer.Handle()},
        {"record cut short by the buffer", part, part.size() - 1, printer.Handle()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A usable description is stored throughout, so each row fails for the reason it names.
        EXPECT_EQ(migrated(c.part, c.extent, c.printer), settings::DefaultCoreData());
    }
}

TEST_F(PartMigration, MissingOrUntypedDescriptionLeavesTheRecordAlone) {
    const std::vector<std::uint8_t> part = OldPart(old, PartLayout::Extended);
    EXPECT_EQ(migrated(part, part.size(), printer.Handle()), settings::DefaultCoreData());
    // The bytes are now the right ones, so only the value's type keeps the part from being
    // migrated.
    storeOldDescription(REG_SZ);
    EXPECT_EQ(migrated(part, part.size(), printer.Handle()), settings::DefaultCoreData());
}

}  // namespace
