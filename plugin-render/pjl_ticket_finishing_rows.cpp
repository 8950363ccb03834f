// Rows 9 to 30 of the job ticket: output division and offset, slit,
// crease, image shift, header page and perfect binding.
#include <array>

#include "plugin-render/pjl_ticket_rows.h"
#include "plugin-render/pjl_value_names.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// Anything but none counts as perfect binding here, even a mode beyond the word list that
// PERFECTBINDMODE reports as OFF.
bool perfectBinding(const settings::CoreData& record) {
    return !FieldIs<field::PerfectBindMode>(record, values::PerfectBindMode::kNone);
}

TicketValue pageLoop(const TicketInput& input) {
    if (!FieldIs<field::DivideOutput>(input.record, values::DivideOutput::kTrue)) return std::nullopt;
    return settings::UInt16ToString(Get<field::DivideOutputPages>(input.record));
}

// Offsetting by pages needs a copies value too: with page offset alone this writes 1 and
// sheetsOffset writes the page count. With copy offset on, its own count goes out, whether or not
// pages are offset as well.
TicketValue copiesOffset(const TicketInput& input) {
    const bool copies = FieldIs<field::OffsetCopies>(input.record, values::OffsetCopies::kTrue);
    if (!copies && !FieldIs<field::OffsetPages>(input.record, values::OffsetPages::kTrue)) return std::nullopt;
    return copies ? settings::UInt16ToString(Get<field::OffsetCopiesCount>(input.record)) : "1";
}

TicketValue sheetsOffset(const TicketInput& input) {
    if (!FieldIs<field::OffsetPages>(input.record, values::OffsetPages::kTrue)) return std::nullopt;
    return settings::UInt16ToString(Get<field::OffsetPagesCount>(input.record));
}

TicketValue externalFinisher(const TicketInput& input) {
    return FieldIs<field::ThirdPartyFinisherMode>(input.record, values::ThirdPartyFinisherMode::kTrue) ? "INLINE"
                                                                                                     : "OFF";
}

TicketValue slit(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    switch (Get<field::Slit>(record)) {
    case values::Slit::kAll: return "ALLPAGES";
    case values::Slit::kFirstOnly: return "COVERONLY";
    default:
        // The slit of perfect binding matters only when the general slit setting has not already
        // chosen a word, so "ALLPAGES" is not narrowed to the cover.
        return perfectBinding(record) && FieldIs<field::PerfectBindSlit>(record, values::PerfectBindSlit::kTrue)
                   ? "COVERONLY"
                   : "OFF";
    }
}

// The position comes from the perfect binding fields as soon as a binding mode is set, even if the
// slit itself was chosen by the general setting. The line is written whether or not slitting is
// on.
TicketValue slitTop(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    return "M," + Tenths(perfectBinding(record) ? Get<field::PerfectBindSlitPositionTop>(record)
                                                : Get<field::SlitPositionTop>(record));
}

TicketValue slitBottom(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    return "M," + Tenths(perfectBinding(record) ? Get<field::PerfectBindSlitPositionBottom>(record)
                                                : Get<field::SlitPositionBottom>(record));
}

// The margin is signed, unlike the two positions, and has a single field for both kinds of
// binding.
TicketValue slitMargin(const TicketInput& input) { return "M," + SignedTenths(Get<field::SlitMargin>(input.record)); }

// Any value but off switches creasing on, also one for which creaseLines finds no line count.
TicketValue crease(const TicketInput& input) {
    return std::string(OnOffWord(!FieldIs<field::Crease>(input.record, values::Crease::kOff)));
}

// 1Piece to 4Pieces are the crease values 1 to 4.
std::uint8_t creaseLines(const settings::CoreData& record) {
    const std::uint8_t value = Get<field::Crease>(record);
    // Values outside 1 to 4 become 0, which drops the CREASELINE line and all positions together.
    return value >= values::Crease::k1Piece && value <= values::Crease::k4Pieces ? value : 0;
}

TicketValue creaseLineCount(const TicketInput& input) {
    const std::uint8_t lines = creaseLines(input.record);
    if (lines == 0) return std::nullopt;
    return settings::UInt8ToString(lines);
}

void creasePositions(const TicketInput& input, std::string& ticket) {
    const settings::CoreData& record = input.record;
    const std::uint32_t positions[] = {Get<field::CreasePosition1Value>(record), Get<field::CreasePosition2Value>(record),
                                       Get<field::CreasePosition3Value>(record), Get<field::CreasePosition4Value>(record)};
    // The keys count from 1 and the array from 0. creaseLines gives at most 4, which keeps the
    // index inside the four positions; with 2 lines, only CREASEPOSITION1 and CREASEPOSITION2 are
    // written.
    for (std::uint8_t i = 1; i <= creaseLines(record); ++i) {
        AppendLine(ticket, "CREASEPOSITION" + settings::UInt8ToString(i), "M," + Tenths(positions[i - 1]),
                   PjlQuoting::Always);
    }
}

bool printerShiftsImages(const settings::CoreData& record) {
    return FieldIs<field::ImageShiftType>(record, values::ImageShiftType::kPrinterSettings);
}

// Says who shifts the image. With "ENGINE" no shift values follow, as imageShiftInfo then returns
// nothing.
TicketValue imageShift(const TicketInput& input) {
    return printerShiftsImages(input.record) ? "ENGINE" : "CONTROLLER";
}

// From 10000 units per millimetre to 10: a length of 25000, which is 2.5 mm, becomes 25.
std::int32_t tenthsOf(std::int32_t length) { return settings::RescaleSigned(length, 10000, 10); }

// The front side's horizontal and vertical shift, then the back side's,
// each pair followed by two zeros; the back side mirrors the front unless
// it has its own shift.
TicketValue imageShiftInfo(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    if (printerShiftsImages(record)) return std::nullopt;
    // The zeros stay when the type is neither printer nor driver settings, so the line is still
    // written with eight zeros.
    std::int32_t shifts[4] = {0, 0, 0, 0};
    if (FieldIs<field::ImageShiftType>(record, values::ImageShiftType::kDriverSettings)) {
        shifts[0] = tenthsOf(Get<field::HorizontalShift>(record));
        shifts[1] = tenthsOf(Get<field::VerticalShift>(record));
        const bool ownBack = FieldIs<field::ShiftFrontBack>(record, values::ShiftFrontBack::kTrue);
        // The mirrored back side negates the front value already converted, so the two sides
        // cannot differ by rounding. Front shifts of 25000 and -10000 without an own back side
        // give "25,-10,0,0,-25,10,0,0".
        shifts[2] = ownBack ? tenthsOf(Get<field::HorizontalShiftBack>(record)) : -shifts[0];
        shifts[3] = ownBack ? tenthsOf(Get<field::VerticalShiftBack>(record)) : -shifts[1];
    }
    using settings::Int32ToString;
    return Int32ToString(shifts[0]) + "," + Int32ToString(shifts[1]) + ",0,0," + Int32ToString(shifts[2]) + "," +
           Int32ToString(shifts[3]) + ",0,0";
}

TicketValue headerPage(const TicketInput& input) {
    return std::string(OnOffWord(!FieldIs<field::HeaderPage>(input.record, values::HeaderPage::kOff)));
}

TicketValue headerPageTray(const TicketInput& input) {
    const std::uint8_t value = Get<field::HeaderPage>(input.record);
    if (value == values::HeaderPage::kOff) return std::nullopt;
    // One field holds both the off state and the tray choice, so any value other than off is
    // passed on as an option index of the header page column.
    return std::string(TrayPjlName(settings::TrayIdFromOptionIndex(settings::TrayColumn::HeaderPage, value)));
}

// By PerfectBindMode index.
constexpr std::array<std::string_view, values::PerfectBindMode::kCount> kPerfectBindModeWords = {
    "OFF", "BLANK", "1IN1", "1IN1", "2IN1", "3IN1"};

// The mode is a position in the word list, where 2 and 3 share "1IN1"; a mode past the end reads
// as "OFF". The list takes its size from kCount, so a mode added there without a word compiles and
// gives an empty text.
TicketValue perfectBindMode(const TicketInput& input) {
    const std::uint8_t mode = Get<field::PerfectBindMode>(input.record);
    return std::string(mode < kPerfectBindModeWords.size() ? kPerfectBindModeWords[mode] : kPerfectBindModeWords[0]);
}

TicketValue perfectBindTrim(const TicketInput& input) {
    return std::string(OnOffWord(FieldIs<field::PerfectBindTrim>(input.record, values::PerfectBindTrim::kTrue)));
}

// The spine trim length is written even when PERFECTBINDTRIM is OFF.
TicketValue perfectBindSpine(const TicketInput& input) {
    return Tenths(Get<field::PerfectBindTrimSpine>(input.record));
}

TicketValue perfectBindDuplex(const TicketInput& input) {
    return std::string(OnOffWord(FieldIs<field::PerfectBindDuplex>(input.record, values::PerfectBindDuplex::kTrue)));
}

TicketValue perfectBindCrease(const TicketInput& input) {
    switch (Get<field::PerfectBindCrease>(input.record)) {
    case values::PerfectBindCrease::kSpine: return "SPINE";
    case values::PerfectBindCrease::kGutter: return "GUTTER";
    case values::PerfectBindCrease::kBoth: return "SPINEANDGUTTER";
    default: return "OFF";
    }
}

TicketValue perfectBindTray(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    const std::int32_t tray = settings::TrayIdFromPerfectBindTray(Get<field::PerfectBindTray>(record));
    // Left empty on purpose of the lookup: with no media given, the words come from the record's
    // fields for this tray.
    const std::optional<settings::TrayMedia> fromRecord;
    // Tray, type, weight and colour in that order, such as "TRAY1,PAPER,NORMAL,WHITE" for tray id
    // 1 with media indexes 1, 3 and 1. An inserter tray has no media fields and gives
    // "PITRAY1,NOSET,NOSET,NOSET".
    std::string value(TrayPjlName(tray));
    value += ",";
    value += TrayMediaTypePjlName(tray, record, fromRecord);
    value += ",";
    value += TrayMediaWeightPjlName(tray, record, fromRecord);
    value += ",";
    value += TrayMediaColorPjlName(tray, record, fromRecord);
    return value;
}

TicketValue perfectBindPaperName(const TicketInput& input) {
    const std::string_view name = settings::GetText<field::PerfectBindPaperName>(input.record);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

// The table order is the order of the ticket lines. The row without a key stands for the crease
// positions, whose number varies; that function passes its own quoting to AppendLine.
constexpr TicketRow kRows[] = {
    {"PAGELOOP", PjlQuoting::Rule, pageLoop},
    {"COPIESOFFSET", PjlQuoting::Rule, copiesOffset},
    {"SHEETSOFFSET", PjlQuoting::Rule, sheetsOffset},
    {"EXTFINISHERMODE", PjlQuoting::Rule, externalFinisher},
    {"SLIT", PjlQuoting::Rule, slit},
    {"SLITPOSITION1", PjlQuoting::Always, slitTop},
    {"SLITPOSITION2", PjlQuoting::Always, slitBottom},
    {"BODYSLITPOSITIONOFFSET", PjlQuoting::Always, slitMargin},
    {"CREASE", PjlQuoting::Rule, crease},
    {"CREASELINE", PjlQuoting::Rule, creaseLineCount},
    {{}, PjlQuoting::Always, nullptr, creasePositions},
    {"IMAGESHIFT", PjlQuoting::Rule, imageShift},
    {"IMAGESHIFTINFO", PjlQuoting::Rule, imageShiftInfo},
    {"HEADERPAGE", PjlQuoting::Rule, headerPage},
    {"HEADERPAGETRAY", PjlQuoting::Rule, headerPageTray},
    {"PERFECTBINDMODE", PjlQuoting::Rule, perfectBindMode},
    {"PERFECTBINDTRIM", PjlQuoting::Rule, perfectBindTrim},
    {"PERFECTBINDSPINE", PjlQuoting::Rule, perfectBindSpine},
    {"PERFECTBINDDUPLEX", PjlQuoting::Rule, perfectBindDuplex},
    {"PERFECTBINDCREASE", PjlQuoting::Rule, perfectBindCrease},
    {"PERFECTBINDTRAY", PjlQuoting::Always, perfectBindTray},
    {"PERFECTBINDUSERMEDIANAME", PjlQuoting::Always, perfectBindPaperName},
};

}  // namespace

// The span refers to a table with static storage, so callers may keep it.
std::span<const TicketRow> FinishingTicketRows() { return kRows; }

}  // namespace ostrak
