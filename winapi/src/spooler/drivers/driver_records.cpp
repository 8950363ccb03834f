/*
 * Converts driver records to and from keys of the driver store. The key's name is the driver's
 * name, and the other members are typed values listed mostly in two tables, which saving and
 * loading both walk so that the two stay in step. Saving changes only the tree it is given; the
 * read functions load the store afresh for each call.
 */
#include "spooler/drivers/driver_records.h"

#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace winapi {

namespace {

// Pairs a value name with the member it fills. A plain string member is always written, even when
// empty.
struct PathField {
    const char16_t* name;
    std::u16string DriverRecord::*member;
};

constexpr PathField kPathFields[] = {
    {u"Environment", &DriverRecord::environment}, {u"DriverPath", &DriverRecord::driverPath},
    {u"DataFile", &DriverRecord::dataFile},       {u"ConfigFile", &DriverRecord::configFile},
    {u"HelpFile", &DriverRecord::helpFile},
};

// Members that may be absent: no value is written for them, so they load as absent again and not
// as empty texts.
struct OptionalField {
    const char16_t* name;
    std::optional<std::u16string> DriverRecord::*member;
};

constexpr OptionalField kOptionalFields[] = {
    {u"MonitorName", &DriverRecord::monitorName},
    {u"DefaultDataType", &DriverRecord::defaultDataType},
};

}  // namespace

void StoreDriverRecord(store::KeyTree& tree, const DriverRecord& driver) {
    store::StoreKey& key = tree.CreateKey(driver.name);
    // Optional values are skipped when absent, so without this a monitor name from an earlier
    // record under the same key would survive the new one.
    key.values.clear();
    key.SetValue(u"Version", REG_DWORD, store::DwordValueBytes(driver.version));
    for (const PathField& field : kPathFields) {
        key.SetValue(field.name, REG_SZ, store::TextValueBytes(driver.*field.member));
    }
    key.SetValue(u"DependentFiles", REG_MULTI_SZ, store::MultiTextValueBytes(driver.dependentFiles));
    for (const OptionalField& field : kOptionalFields) {
        if (const auto& text = driver.*field.member) key.SetValue(field.name, REG_SZ, store::TextValueBytes(*text));
    }
}

DriverRecord LoadDriverRecord(const store::StoreKey& key) {
    DriverRecord driver;
    // The name is not stored as a value; it comes from the last part of the key's path.
    driver.name = std::u16string(store::LeafName(key.path));
    if (const store::StoreValue* version = key.FindValue(u"Version")) {
        // A missing or unreadable version keeps the record's default of 3. Other missing values
        // likewise leave their member as constructed.
        driver.version = store::DwordFromValueBytes(version->data).value_or(driver.version);
    }
    for (const PathField& field : kPathFields) {
        if (const store::StoreValue* value = key.FindValue(field.name)) {
            driver.*field.member = store::TextFromValueBytes(value->data);
        }
    }
    if (const store::StoreValue* files = key.FindValue(u"DependentFiles")) {
        driver.dependentFiles = store::MultiTextFromValueBytes(files->data);
    }
    for (const OptionalField& field : kOptionalFields) {
        if (const store::StoreValue* value = key.FindValue(field.name)) {
            driver.*field.member = store::TextFromValueBytes(value->data);
        }
    }
    return driver;
}

DWORD ReadDriverRecord(const MachineLayout& layout, std::u16string_view name, DriverRecord& driver) {
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.DriversStore(), tree)) return error;
    // A name that could not be a record's is not looked up in the tree and counts as unknown.
    // `driver` is assigned only on success.
    const store::StoreKey* key = IsRecordName(name) ? tree.FindKey(name) : nullptr;
    if (key == nullptr) return ERROR_UNKNOWN_PRINTER_DRIVER;
    driver = LoadDriverRecord(*key);
    return ERROR_SUCCESS;
}

DWORD ReadDriverRecords(const MachineLayout& layout, std::vector<DriverRecord>& drivers) {
    return ReadStoreRecords(layout.DriversStore(), LoadDriverRecord, drivers);
}

bool IsDefaultEnvironment(LPCWSTR environment) {
    return environment == nullptr || *environment == u'\0' || store::SameName(environment, kDefaultEnvironment);
}

}  // namespace winapi
