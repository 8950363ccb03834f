// The device's paper catalogue: every row that has a name, with its number
// and media; a name that repeats keeps its first row.
#include <cstring>
#include <string>
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_objects.h"
#include "device/queries/device_value_maps.h"
#include "device/queries/paper_name_entry.h"
#include "device/queries/table_rows.h"
#include "settings/util/text.h"

namespace device {
namespace {

constexpr int kCatalogueRows = 256;

// These columns are requested only for rows that have a name. A column that ReadEntry is to read
// as an integer must be listed here, or it is not asked for.
constexpr const char* kMediaPrefixes[] = {kPaperNumberPrefix, kPaperMediaTypePrefix, kPaperMediaWeightPrefix,
                                          kPaperMediaColorPrefix, kPaperPrepunchedPrefix};

// Leaves `field` as it was when the row has no answer, so the caller's starting value serves as
// the default. `map` is applied only to a code that really arrived.
void ReadInteger(const SnmpResultList& results, const char* prefix, int row, std::int32_t (*map)(std::int32_t),
                 std::int32_t& field) {
    std::int32_t code = 0;
    if (FindIntegerAnswer(RowOid(prefix, row), results, code)) field = map(code);
}

// Lets the paper number, which needs no translation, go through ReadInteger like the media codes.
std::int32_t Unchanged(std::int32_t code) { return code; }

// Media values the device did not give, or that the tables do not know,
// are stored as 0.
void ClearNoneValues(PaperNameEntry& entry) {
    if (entry.type == kMediaTypeNone) entry.type = 0;
    if (entry.weight == kMediaWeightNone) entry.weight = 0;
    if (entry.color == kMediaColorNone) entry.color = 0;
    if (entry.prepunched == kPrepunchedNone) entry.prepunched = 0;
}

PaperNameEntry ReadEntry(const SnmpResultList& results, int row) {
    PaperNameEntry entry;
    // Starting from the none values makes an unanswered column and an unmapped code end alike.
    // Type code 50, for example, is in no table, becomes 10 and is then cleared to 0.
    entry.type = kMediaTypeNone;
    entry.weight = kMediaWeightNone;
    entry.color = kMediaColorNone;
    entry.prepunched = kPrepunchedNone;
    const std::string name = RowText(results, kPaperNamePrefix, row, kNameLength);
    settings::CopyUtf8Bounded(entry.name, name.c_str(), sizeof entry.name);
    // A nameless row returns early with the none values still in its media fields, so the caller
    // has to drop it by its empty name.
    if (entry.name[0] == '\0') return entry;
    std::int32_t number = 0;
    ReadInteger(results, kPaperNumberPrefix, row, Unchanged, number);
    // Only the low 16 bits fit the record: 65537 (0x10001) is stored as 1.
    entry.paperNumber = static_cast<std::uint16_t>(number & 0xFFFF);
    ReadInteger(results, kPaperMediaTypePrefix, row, MediaTypeFromDevice, entry.type);
    ReadInteger(results, kPaperMediaWeightPrefix, row, MediaWeightFromDevice, entry.weight);
    ReadInteger(results, kPaperMediaColorPrefix, row, MediaColorFromDevice, entry.color);
    ReadInteger(results, kPaperPrepunchedPrefix, row, PrepunchedFromDevice, entry.prepunched);
    ClearNoneValues(entry);
    return entry;
}

// Compares names as they are stored in the entries, so two names that become equal when copied
// into the bounded field count as duplicates.
bool Listed(const std::vector<PaperNameEntry>& list, const char* name) {
    for (const PaperNameEntry& entry : list) {
        if (std::strcmp(entry.name, name) == 0) return true;
    }
    return false;
}

// An answered row is enough here, whatever its text; whether a name is empty is tested later, row
// by row.
bool AnyNameAnswered(const SnmpResultList& results) {
    std::string text;
    for (int row = 1; row <= kCatalogueRows; ++row)
        if (FindTextAnswer(RowOid(kPaperNamePrefix, row), results, kNameLength, text)) return true;
    return false;
}

}  // namespace

// Works in two passes to keep the second request small. All 256 names are asked first, then five
// integers for each named row, so ten named papers cost 50 further items instead of 1280.
bool DeviceLink::QueryPaperNames(std::vector<PaperNameEntry>& list) {
    if (!CheckReachable()) return false;
    std::vector<SnmpRequestItem> items;
    SnmpResultList results;
    AddRowItems(items, kPaperNamePrefix, 1, kCatalogueRows, kNameLength);
    // The return value is not used; the check for an answered name decides whether the query goes
    // on.
    QueryObjects(items, results);
    // A name column that answered no row is no catalogue, not an empty one:
    // the list the caller holds stays.
    if (!AnyNameAnswered(results)) return false;
    list.clear();

    items.clear();
    for (int row = 1; row <= kCatalogueRows; ++row) {
        if (RowText(results, kPaperNamePrefix, row, kNameLength).empty()) continue;
        for (const char* prefix : kMediaPrefixes) items.emplace_back(RowOid(prefix, row), kIntegerLength);
    }
    // ReadEntry takes names and media from the same list, so the names of the first pass must
    // still be in `results` after this call. If the media stay unanswered, a named paper is still
    // listed, with 0 in those fields.
    QueryObjects(items, results);

    for (int row = 1; row <= kCatalogueRows; ++row) {
        const PaperNameEntry entry = ReadEntry(results, row);
        if (entry.name[0] != '\0' && !Listed(list, entry.name)) list.push_back(entry);
    }
    return true;
}

}  // namespace device
