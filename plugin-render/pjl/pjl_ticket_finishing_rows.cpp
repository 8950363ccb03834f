// Rows 9 to 30 of the job ticket: output division and offset, slit,
// crease, image shift, header page and perfect binding.
#include <array>

#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "plugin-render/pjl/pjl_value_names.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// Every stored value other than None counts as perfect binding. The slit rows use this to choose
// between the job's slit fields and those of perfect binding.
bool PerfectBinding(const settings::CoreData& record) {
    return !FieldIs<field::PerfectBindMode>(record, values::PerfectBindMode::kNone);
}

TicketValue PageLoop(const TicketInput& input) {
    if (!FieldIs<field::DivideOutput>(input.record, values::DivideOutput::kTrue)) return std::nullopt;
    return settings::UInt16ToString(Get<field::DivideOutputPages>(input.record));
}

// Two settings share this line. Offset by copies supplies its own count and wins when both are on;
// offset by pages alone gives 1. SheetsOffset then carries the page count, so offset by pages has
// a value in both rows.
TicketValue CopiesOffset(const TicketInput& input) {
    const bool copies = FieldIs<field::OffsetCopies>(input.record, values::OffsetCopies::kTrue);
    if (!copies && !FieldIs<field::OffsetPages>(input.record, values::OffsetPages::kTrue)) return std::nullopt;
    return copies ? settings::UInt16ToString(Get<field::OffsetCopiesCount>(input.record)) : "1";
}

TicketValue SheetsOffset(const TicketInput& input) {
    if (!FieldIs<field::OffsetPages>(input.record, values::OffsetPages::kTrue)) return std::nullopt;
    return settings::UInt16ToString(Get<field::OffsetPagesCount>(input.record));
}

TicketValue ExternalFinisher(const TicketInput& input) {
    return FieldIs<field::ThirdPartyFinisherMode>(input.record, values::ThirdPartyFinisherMode::kTrue) ? "INLINE"
                                                                                                       : "OFF";
}

// The job's own slit setting goes first. Perfect binding is asked only when that setting is
// neither All nor FirstOnly, and it then needs both an active mode and its own slit flag to give
// COVERONLY.
TicketValue Slit(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    switch (Get<field::Slit>(record)) {
    case values::Slit::kAll: return "ALLPAGES";
    case values::Slit::kFirstOnly: return "COVERONLY";
    default:
        return PerfectBinding(record) && FieldIs<field::PerfectBindSlit>(record, values::PerfectBindSlit::kTrue)
                   ? "COVERONLY"
                   : "OFF";
    }
}

// The source depends on the perfect binding mode alone, not on which setting turned the slit on.
// SlitBottom makes the same choice, and the two must stay alike or one ticket would mix positions
// from two settings. Both lines are written even when the slit is OFF.
TicketValue SlitTop(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    return "M," + Tenths(PerfectBinding(record) ? Get<field::PerfectBindSlitPositionTop>(record)
                                                : Get<field::SlitPositionTop>(record));
}

TicketValue SlitBottom(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    return "M," + Tenths(PerfectBinding(record) ? Get<field::PerfectBindSlitPositionBottom>(record)
                                                : Get<field::SlitPositionBottom>(record));
}

// The margin is a signed length, so it needs the signed conversion, and a negative one keeps its
// minus behind the "M,".
TicketValue SlitMargin(const TicketInput& input) { return "M," + SignedTenths(Get<field::SlitMargin>(input.record)); }

TicketValue Crease(const TicketInput& input) {
    return std::string(OnOffWord(!FieldIs<field::Crease>(input.record, values::Crease::kOff)));
}

// 1Piece to 4Pieces are the crease values 1 to 4.
std::uint8_t CreaseLines(const settings::CoreData& record) {
    // A value outside 1 to 4 counts as no lines, which drops both the count and the positions. The
    // upper bound also keeps the index in CreasePositions inside its array of four.
    const std::uint8_t value = Get<field::Crease>(record);
    return value >= values::Crease::k1Piece && value <= values::Crease::k4Pieces ? value : 0;
}

TicketValue CreaseLineCount(const TicketInput& input) {
    const std::uint8_t lines = CreaseLines(input.record);
    if (lines == 0) return std::nullopt;
    return settings::UInt8ToString(lines);
}

// Writes a varying number of lines, so it appends to the ticket itself instead of returning one
// value.
void CreasePositions(const TicketInput& input, std::string& ticket) {
    const settings::CoreData& record = input.record;
    const std::uint32_t positions[] = {
        Get<field::CreasePosition1Value>(record), Get<field::CreasePosition2Value>(record),
        Get<field::CreasePosition3Value>(record), Get<field::CreasePosition4Value>(record)};
    // Keys count from 1 and the array from 0. With a crease value of 2 the lines CREASEPOSITION1
    // and CREASEPOSITION2 are written from the first two fields, and the other two positions are
    // left out. With no crease lines the loop does not run.
    for (std::uint8_t i = 1; i <= CreaseLines(record); ++i) {
        AppendLine(ticket, "CREASEPOSITION" + settings::UInt8ToString(i), "M," + Tenths(positions[i - 1]),
                   PjlQuoting::Always);
    }
}

bool PrinterShiftsImages(const settings::CoreData& record) {
    return FieldIs<field::ImageShiftType>(record, values::ImageShiftType::kPrinterSettings);
}

// Every type but the printer's own gives CONTROLLER, also when no shift is set; ImageShiftInfo
// then sends zeros.
TicketValue ImageShift(const TicketInput& input) { return PrinterShiftsImages(input.record) ? "ENGINE" : "CONTROLLER"; }

std::int32_t TenthsOf(std::int32_t length) { return settings::RescaleSigned(length, 10000, 10); }

// The front side's horizontal and vertical shift, then the back side's,
// each pair followed by two zeros; the back side mirrors the front unless
// it has its own shift.
TicketValue ImageShiftInfo(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    // When the printer shifts the images by its own settings, the ticket carries no amounts at
    // all.
    if (PrinterShiftsImages(record)) return std::nullopt;
    // The zeros stay when the type is neither the printer's nor the driver's, and the line then
    // reads 0,0,0,0,0,0,0,0.
    std::int32_t shifts[4] = {0, 0, 0, 0};
    if (FieldIs<field::ImageShiftType>(record, values::ImageShiftType::kDriverSettings)) {
        shifts[0] = TenthsOf(Get<field::HorizontalShift>(record));
        shifts[1] = TenthsOf(Get<field::VerticalShift>(record));
        const bool ownBack = FieldIs<field::ShiftFrontBack>(record, values::ShiftFrontBack::kTrue);
        // Negates the front value after it was rescaled, so front and back have exactly the same
        // size. A front shift of 12 and -5 without an own back shift gives 12,-5,0,0,-12,5,0,0.
        shifts[2] = ownBack ? TenthsOf(Get<field::HorizontalShiftBack>(record)) : -shifts[0];
        shifts[3] = ownBack ? TenthsOf(Get<field::VerticalShiftBack>(record)) : -shifts[1];
    }
    using settings::Int32ToString;
    return Int32ToString(shifts[0]) + "," + Int32ToString(shifts[1]) + ",0,0," + Int32ToString(shifts[2]) + "," +
           Int32ToString(shifts[3]) + ",0,0";
}

TicketValue HeaderPage(const TicketInput& input) {
    return std::string(OnOffWord(!FieldIs<field::HeaderPage>(input.record, values::HeaderPage::kOff)));
}

// The stored header page value serves two purposes: Off means no header page and drops the line,
// and every other value is an option index that is looked up in the header page column to get the
// tray.
TicketValue HeaderPageTray(const TicketInput& input) {
    const std::uint8_t value = Get<field::HeaderPage>(input.record);
    if (value == values::HeaderPage::kOff) return std::nullopt;
    return std::string(TrayPjlName(settings::TrayIdFromOptionIndex(settings::TrayColumn::HeaderPage, value)));
}

// By PerfectBindMode index.
constexpr std::array<std::string_view, values::PerfectBindMode::kCount> kPerfectBindModeWords = {
    "OFF", "BLANK", "1IN1", "1IN1", "2IN1", "3IN1"};

TicketValue PerfectBindMode(const TicketInput& input) {
    const std::uint8_t mode = Get<field::PerfectBindMode>(input.record);
    // An index past the table reads as OFF, which keeps the lookup inside the array.
    return std::string(mode < kPerfectBindModeWords.size() ? kPerfectBindModeWords[mode] : kPerfectBindModeWords[0]);
}

// This row and the spine, duplex, crease and tray rows below do not look at the binding mode, so
// their lines are written in every ticket, also when PERFECTBINDMODE says OFF.
TicketValue PerfectBindTrim(const TicketInput& input) {
    return std::string(OnOffWord(FieldIs<field::PerfectBindTrim>(input.record, values::PerfectBindTrim::kTrue)));
}

TicketValue PerfectBindSpine(const TicketInput& input) {
    return Tenths(Get<field::PerfectBindTrimSpine>(input.record));
}

TicketValue PerfectBindDuplex(const TicketInput& input) {
    return std::string(OnOffWord(FieldIs<field::PerfectBindDuplex>(input.record, values::PerfectBindDuplex::kTrue)));
}

TicketValue PerfectBindCrease(const TicketInput& input) {
    switch (Get<field::PerfectBindCrease>(input.record)) {
    case values::PerfectBindCrease::kSpine: return "SPINE";
    case values::PerfectBindCrease::kGutter: return "GUTTER";
    case values::PerfectBindCrease::kBoth: return "SPINEANDGUTTER";
    // Covers no crease as well as unknown stored values.
    default: return "OFF";
    }
}

TicketValue PerfectBindTray(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    const std::int32_t tray = settings::TrayIdFromPerfectBindTray(Get<field::PerfectBindTray>(record));
    // Stays empty: unlike a per-page entry, which can bring its own media, this row has only the
    // record to offer the three media name functions. The value then joins tray, type, weight and
    // color with commas.
    const std::optional<settings::TrayMedia> fromRecord;
    std::string value(TrayPjlName(tray));
    value += ",";
    value += TrayMediaTypePjlName(tray, record, fromRecord);
    value += ",";
    value += TrayMediaWeightPjlName(tray, record, fromRecord);
    value += ",";
    value += TrayMediaColorPjlName(tray, record, fromRecord);
    return value;
}

TicketValue PerfectBindPaperName(const TicketInput& input) {
    const std::string_view name = settings::GetText<field::PerfectBindPaperName>(input.record);
    // Without a name the line is left out, not written with an empty value.
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

// The 22 entries stand in the order in which their lines appear in the ticket. The crease position
// row has no key and no value function because its keys are numbered as they are written;
// AppendRow calls its lines function, and the quoting named in the row is not used there.
constexpr TicketRow kRows[] = {
    {"PAGELOOP", PjlQuoting::Rule, PageLoop},
    {"COPIESOFFSET", PjlQuoting::Rule, CopiesOffset},
    {"SHEETSOFFSET", PjlQuoting::Rule, SheetsOffset},
    {"EXTFINISHERMODE", PjlQuoting::Rule, ExternalFinisher},
    {"SLIT", PjlQuoting::Rule, Slit},
    {"SLITPOSITION1", PjlQuoting::Always, SlitTop},
    {"SLITPOSITION2", PjlQuoting::Always, SlitBottom},
    {"BODYSLITPOSITIONOFFSET", PjlQuoting::Always, SlitMargin},
    {"CREASE", PjlQuoting::Rule, Crease},
    {"CREASELINE", PjlQuoting::Rule, CreaseLineCount},
    {{}, PjlQuoting::Always, nullptr, CreasePositions},
    {"IMAGESHIFT", PjlQuoting::Rule, ImageShift},
    {"IMAGESHIFTINFO", PjlQuoting::Rule, ImageShiftInfo},
    {"HEADERPAGE", PjlQuoting::Rule, HeaderPage},
    {"HEADERPAGETRAY", PjlQuoting::Rule, HeaderPageTray},
    {"PERFECTBINDMODE", PjlQuoting::Rule, PerfectBindMode},
    {"PERFECTBINDTRIM", PjlQuoting::Rule, PerfectBindTrim},
    {"PERFECTBINDSPINE", PjlQuoting::Rule, PerfectBindSpine},
    {"PERFECTBINDDUPLEX", PjlQuoting::Rule, PerfectBindDuplex},
    {"PERFECTBINDCREASE", PjlQuoting::Rule, PerfectBindCrease},
    {"PERFECTBINDTRAY", PjlQuoting::Always, PerfectBindTray},
    {"PERFECTBINDUSERMEDIANAME", PjlQuoting::Always, PerfectBindPaperName},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const TicketRow> FinishingTicketRows() { return kRows; }

}  // namespace ostrak
