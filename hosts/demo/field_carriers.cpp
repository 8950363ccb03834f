/*
 * Ties each field of the settings record to the place in a print job that carries it, and works in
 * both directions. Going in, a "Field=value" text is stored in a scratch copy of the record, read
 * back as a typed value and applied to the real record through the option layer. Going out,
 * CarriedValue searches the parsed PJL settings or the PostScript text according to the carrier's
 * kind, and CarrierLine dresses its result as a line for a report. The table of carriers is fixed
 * at compile time and indexed by field number.
 */
#include "hosts/demo/field_carriers.h"

#include <algorithm>
#include <cstring>

#include "rules/layer/apply_option.h"
#include "settings/text_form/text_form_values.h"

namespace demo {

namespace {

// A spliced tab sheet is its own job's PostScript, from its header to its
// end, inside the main job's.
constexpr std::string_view kTabSheetBegins = "%!PS-Adobe-3";
constexpr std::string_view kTabSheetEnds = "%%EOF";

// The name must match exactly, case included. The pointer leads into the static field table, so it
// stays valid.
std::optional<const settings::FieldInfo*> FieldNamed(std::string_view name) {
    const auto found = std::find_if(settings::kCoreDataFields.begin(), settings::kCoreDataFields.end(),
                                    [&](const settings::FieldInfo& field) { return field.name == name; });
    if (found == settings::kCoreDataFields.end()) return std::nullopt;
    return &*found;
}

std::string HexOf(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // The bytes are taken as unsigned because a negative char would shift to a negative index.
    // "Az" becomes "417A".
    for (const unsigned char c : text) {
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 15]);
    }
    return hex;
}

// A copy of the record whose field holds the value: a text field's text as
// it is, any other field's text form.
settings::CoreData WithValue(const settings::CoreData& record, const settings::FieldInfo& field,
                             std::string_view value) {
    settings::CoreData scratch = record;
    const bool text = field.storage == settings::FieldStorage::Text;
    // StoreValueText is given text fields in hexadecimal, so plain text is encoded first; other
    // values go in as written.
    settings::StoreValueText(scratch, field, text ? HexOf(value) : std::string(value));
    return scratch;
}

// Calls `each` with the field and value of every "Field=value" of the
// list, apart by ";", until it returns false; false for an item without
// "=" or one that `each` refuses.
template <class Each>
bool ForEachSetting(std::string_view list, Each each) {
    while (!list.empty()) {
        // The last item has no ";", so find gives npos and the minimum makes the item run to the
        // end of the list.
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view item = list.substr(0, end);
        // The first "=" splits the item, so a value may itself contain "=", though not ";".
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos || !each(item.substr(0, equals), item.substr(equals + 1))) return false;
        // For "A=1;B=2", end is 3 and 4 characters go, leaving "B=2"; there end is 3 again but
        // only 3 characters are left. Without the minimum, remove_prefix would go past the end,
        // which is undefined.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return true;
}

// The field's value as the option layer takes it, from a scratch record
// that holds the value.
template <class F>
void ApplyHeld(settings::CoreData& record, const settings::CoreData& scratch,
               const settings::InstallableOptions& installed) {
    rules::ChangedFieldList changes;
    rules::Apply<F>(record, rules::HeldValue<F>(scratch), &changes, &installed);
}

// Turns a field number known only at run time into the field type that the option layer needs at
// compile time. The included list expands to one case per field; an index outside it changes
// nothing.
void ApplyByIndex(std::uint32_t index, settings::CoreData& record, const settings::CoreData& scratch,
                  const settings::InstallableOptions& installed) {
    switch (index) {
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) \
    case index:                                                                 \
        ApplyHeld<settings::field::name>(record, scratch, installed);           \
        break;
#include "settings/record/core_data_fields.def"
    default: break;
    }
}

// When a key was set more than once, the first setting is the one returned.
std::optional<std::string> PjlValue(std::string_view key, const psdriver::JobEnvelope& job) {
    for (const psdriver::PjlSetting& setting : job.settings) {
        if (setting.key == key) return setting.value;
    }
    return std::nullopt;
}

// The rest of the line after the text.
std::optional<std::string> LineAfter(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + start.size();
    // With no line break after the text, find_first_of gives npos; the count is then still larger
    // than what is left, and substr stops at the end.
    return text.substr(from, text.find_first_of("\r\n", from) - from);
}

// An entry's value runs to its " put" (a dictionary value spans lines); a
// removed entry reads "undef".
std::optional<std::string> EntryValue(std::string_view key, const std::string& postscript) {
    // The slash before the key and the space after it make the match whole: a search for "Tab"
    // does not stop at "/Tab1 ".
    const std::string start = "DWTNFeatures /" + std::string(key) + " ";
    std::size_t at = postscript.find(start);
    if (at == std::string::npos) return std::nullopt;
    at += start.size();
    const std::size_t put = postscript.find(" put\r\n", at);
    const std::size_t line = postscript.find_first_of("\r\n", at);
    // A removed entry has no " put" of its own, so the one found would belong to a later entry.
    // The rest of the line must be exactly "undef" for this; the value is then cut at the line's
    // end, as it is when no " put" follows at all.
    if (put == std::string::npos || (line != std::string::npos && postscript.compare(at, line - at, "undef") == 0)) {
        return postscript.substr(at, line - at);
    }
    return postscript.substr(at, put - at);
}

// The first header belongs to the main job, so the search for sheets starts just after it. Each
// sheet runs from its header up to, but not including, the next end mark, and all sheets are
// joined into one text. A header with no end mark after it ends the search.
std::optional<std::string> TabSheetText(const std::string& postscript) {
    std::string sheets;
    const std::size_t mainHeader = postscript.find(kTabSheetBegins);
    if (mainHeader == std::string::npos) return std::nullopt;
    for (std::size_t at = postscript.find(kTabSheetBegins, mainHeader + 1); at != std::string::npos;
         at = postscript.find(kTabSheetBegins, at + 1)) {
        const std::size_t end = postscript.find(kTabSheetEnds, at);
        if (end == std::string::npos) break;
        sheets += postscript.substr(at, end - at);
    }
    if (sheets.empty()) return std::nullopt;
    return sheets;
}

}  // namespace

namespace {

// Each row takes its field number from the name in the list, which lets InSchemaOrder compare it
// with the row's position. The table is constexpr here so that this check can run at compile time;
// kFieldCarriers is the copy other files see.
constexpr std::array<FieldCarrier, settings::kCoreDataFieldCount> kRows = {{
#define FIELD_CARRIER(name, kind, key, given, value) \
    {settings::field::name::kIndex, CarrierKind::kind, key, given, value},
#include "hosts/demo/field_carriers.def"
}};

// CarrierOf uses a field's index directly as a row number, so row i must describe field i. A row
// out of place stops the build here and does not return another field's carrier at run time.
constexpr bool InSchemaOrder() {
    for (std::uint32_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].field != i) return false;
    }
    return true;
}
static_assert(InSchemaOrder(), "one carrier row per field, in schema order");

}  // namespace

const std::array<FieldCarrier, settings::kCoreDataFieldCount> kFieldCarriers = kRows;

const FieldCarrier& CarrierOf(const settings::FieldInfo& field) { return kFieldCarriers[field.index]; }

std::string DescribeCarrier(const FieldCarrier& carrier) {
    const std::string key(carrier.key);
    switch (carrier.kind) {
    case CarrierKind::Pjl: return "PJL " + key;
    case CarrierKind::Ppd: return "PPD feature " + key;
    case CarrierKind::PostScript: return "PostScript entry " + key;
    case CarrierKind::TabSheet: return "the tab sheet's drawing";
    case CarrierKind::ShownOnly: return "shown only in the preferences";
    }
    return {};
}

// The scratch record takes the raw value, and the option layer then reads it from there, so the
// given record is changed through Apply alone and `installed` can have its say.
bool ApplyFieldText(settings::CoreData& record, std::string_view field, std::string_view value,
                    const settings::InstallableOptions& installed) {
    const std::optional<const settings::FieldInfo*> info = FieldNamed(field);
    if (!info) return false;
    ApplyByIndex((*info)->index, record, WithValue(record, **info, value), installed);
    return true;
}

// Stops at the first item without "=" or with an unknown field name. The changes made before that
// item stay in the record.
bool ApplyFieldTexts(settings::CoreData& record, std::string_view list, const settings::InstallableOptions& installed) {
    return ForEachSetting(list, [&](std::string_view field, std::string_view value) {
        return ApplyFieldText(record, field, value, installed);
    });
}

std::string UnheldSettings(const settings::CoreData& record, std::string_view list) {
    std::string unheld;
    ForEachSetting(list, [&](std::string_view field, std::string_view value) {
        const std::optional<const settings::FieldInfo*> info = FieldNamed(field);
        // Compares the stored bytes, not the texts, so a value written differently but stored the
        // same counts as held. An unknown field name counts as not held.
        const bool held = info && std::memcmp(WithValue(record, **info, value).Bytes() + (*info)->offset,
                                              record.Bytes() + (*info)->offset, (*info)->size) == 0;
        if (!held) unheld += (unheld.empty() ? "" : ";") + std::string(field) + "=" + std::string(value);
        // Returning true keeps the walk going after a difference, so the result collects them all:
        // if both items of "A=1;B=2" differ, it is "A=1;B=2" again.
        return true;
    });
    return unheld;
}

std::optional<std::string> CarrierLine(const FieldCarrier& carrier, const psdriver::JobEnvelope& job) {
    const std::optional<std::string> value = CarriedValue(carrier, job);
    if (!value) return std::nullopt;
    const std::string key(carrier.key);
    // A value may begin with line breaks, which would make its first line empty. For "\r\n<<\r\n"
    // the start moves to 2 and the first line is "<<"; a value of nothing but line breaks gives an
    // empty line, not an error.
    const std::size_t from = std::min(value->find_first_not_of("\r\n"), value->size());
    const std::string firstLine = value->substr(from, value->find_first_of("\r\n", from) - from);
    switch (carrier.kind) {
    case CarrierKind::Pjl: return "@PJL SET " + key + "=" + *value;
    case CarrierKind::Ppd: return "%%BeginFeature: *" + key + " " + *value;
    case CarrierKind::PostScript: return "DWTNFeatures /" + key + " " + firstLine;
    case CarrierKind::TabSheet: return "a tab sheet: " + firstLine;
    // Not reached in practice, since CarriedValue gives nothing for this kind and the function has
    // returned by then.
    case CarrierKind::ShownOnly: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> CarriedValue(const FieldCarrier& carrier, const psdriver::JobEnvelope& job) {
    switch (carrier.kind) {
    case CarrierKind::Pjl: return PjlValue(carrier.key, job);
    // The space after the keyword keeps a longer keyword with the same beginning from matching.
    case CarrierKind::Ppd: return LineAfter(job.postscript, "%%BeginFeature: *" + std::string(carrier.key) + " ");
    case CarrierKind::PostScript: return EntryValue(carrier.key, job.postscript);
    case CarrierKind::TabSheet: return TabSheetText(job.postscript);
    case CarrierKind::ShownOnly: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace demo
