/*
 * Turns one per-page entry into comma-joined text whose fields stand in a fixed order. A staple,
 * punch or page type code that the tables or switches know decides its word, and other codes fall
 * back to the job's settings in the record. A missing side or page text, or a page text that is
 * too long, makes the whole value empty instead of partial.
 */
#include "plugin-render/pjl/pjl_per_page_set.h"

#include <array>

#include "plugin-render/pjl/pjl_value_names.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;

namespace {

// Staple codes 1 to 7; code 4, one staple on the binding side, is decided
// by the binding.
constexpr std::uint8_t kBindingSideStaple = 4;
// Indexed by staple code. Entries 0 and 4 stay empty because StapleWord settles both codes before
// it reads the table.
constexpr std::array<std::string_view, 8> kStapleWords = {
    "", "OFF", "LEFT1POINT", "RIGHT1POINT", "", "ANY2POINTPITCH3", "ANY2POINTPITCH2", "ANY2POINTPITCH1"};

// The staple code that each Staple value of the job stands for; None, 0,
// leaves the word to the stitching.
static_assert(values::Staple::kCount == 7);
// Indexed by the stored Staple value. The assertion catches a changed count but not a changed
// order.
constexpr std::array<std::uint8_t, values::Staple::kCount> kStapleCodeOfJobStaple = {
    0,  // None
    2,  // 1StapleLeft
    3,  // 1StapleRight
    4,  // 1Staple
    5,  // 2StaplesWide
    6,  // 2StaplesNormal
    7,  // 2StaplesNarrow
};

// Punch codes 1 to 5.
constexpr std::array<std::string_view, 6> kPunchWords = {"", "OFF", "2", "3", "4", "10"};

// The punch code that each Punch value of the job stands for.
static_assert(values::Punch::kCount == 5);
constexpr std::array<std::uint8_t, values::Punch::kCount> kPunchCodeOfJobPunch = {
    1,  // None
    2,  // 2Holes
    3,  // 3Holes
    4,  // 4Holes
    5,  // GBCStreampunch
};

std::string_view StitchWord(const settings::CoreData& record) {
    switch (settings::Get<field::Stitch>(record)) {
    case values::Stitch::kNone: return "OFF";
    case values::Stitch::k2Positions: return "CENTER";
    default: return "CENTER4POINT";
    }
}

// The job's staple value is read only when the entry's code is 0 or past the table. Job value 1
// becomes code 2, so LEFT1POINT; job value 3 becomes code 4 and takes its side from the binding,
// where everything but right gives left. Job value 0 hands over to the stitching, whereas an entry
// code of 1 says OFF whatever the job stitches.
std::string_view StapleWord(std::uint8_t code, const settings::CoreData& record) {
    if (code == 0 || code >= kStapleWords.size()) {
        const std::uint8_t staple = settings::Get<field::Staple>(record);
        code = staple < kStapleCodeOfJobStaple.size() ? kStapleCodeOfJobStaple[staple] : 0;
        if (code == 0) return StitchWord(record);
    }
    if (code == kBindingSideStaple) {
        return settings::Get<field::Binding>(record) == values::Binding::kRight ? "RIGHT1POINT" : "LEFT1POINT";
    }
    return kStapleWords[code];
}

std::string_view PunchWord(std::uint8_t code, const settings::CoreData& record) {
    if (code == 0 || code >= kPunchWords.size()) {
        const std::uint8_t punch = settings::Get<field::Punch>(record);
        // A stored punch value past the table becomes code 1, so OFF.
        code = punch < kPunchCodeOfJobPunch.size() ? kPunchCodeOfJobPunch[punch] : 1;
    }
    return kPunchWords[code];
}

std::string_view DuplexWord(std::uint8_t pageType, const settings::CoreData& record) {
    switch (pageType) {
    case 4: return "ON";
    case 1:
    case 2:
    case 3:
    case 5: return "OFF";
    default: return settings::Get<field::Duplex>(record) == values::Duplex::kTrue ? "ON" : "OFF";
    }
}

// Only page type 5 with tab set 0 or 1 gets a tab word. Five tabs give TAB5, while a count of 0 or
// 1 gives plain TAB.
std::string TabWord(const PerPageSetEntry& entry, const settings::CoreData& record) {
    if (entry.pageType != 5 || entry.tabSet > 1) return "NONE";
    const std::uint16_t tabs =
        entry.tabSet == 0 ? settings::Get<field::Tab1NumOfTabs>(record) : settings::Get<field::Tab2NumOfTabs>(record);
    return tabs > 1 ? "TAB" + settings::UInt16ToString(tabs) : "TAB";
}

}  // namespace

std::string BuildPerPageSetValue(const PerPageSetEntry& entry, std::optional<std::string_view> side,
                                 std::optional<std::string_view> pageText, const settings::CoreData& record) {
    // The limit counts bytes: 20 pass, 21 give the empty text.
    if (!side || side->empty() || !pageText || pageText->size() > kMaxPerPageSetPageText) return {};
    const bool blank = entry.pageType == 1 || entry.pageType == 2;
    const std::string_view fields[] = {
        blank ? "BLANK" : "PRINT",
        *side,
        DuplexWord(entry.pageType, record),
        TrayPjlName(entry.trayId),
        TrayMediaTypePjlName(entry.trayId, record, entry.media),
        TrayMediaWeightPjlName(entry.trayId, record, entry.media),
        TrayMediaColorPjlName(entry.trayId, record, entry.media),
        TrayPrepunchedPjlName(entry.trayId, record, entry.media),
    };
    std::string value;
    // Eight fields here and four below each bring their own comma; the page text comes thirteenth
    // and last without one, so an empty page text leaves the value ending in a comma.
    for (std::string_view text : fields) {
        value += text;
        value += ',';
    }
    value += TabWord(entry, record) + ',';
    value += std::string(StapleWord(entry.stapleCode, record)) + ',';
    value += std::string(PunchWord(entry.punchCode, record)) + ',';
    value += entry.finish == 1 ? "END," : "CONT,";
    value += *pageText;
    return value;
}

}  // namespace ostrak
