// Rows 1 to 8 of the job ticket: code set, names, orientation, N-up,
// binding and the custom paper name.
#include <array>
#include <vector>

#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "settings/record/enum_values.h"
#include "settings/util/text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;

namespace {

// Counts bytes of text; JobName adds one for the closing zero. A longer name is cut to at most 240
// bytes.
constexpr std::size_t kMaxJobNameBytes = 240;

// The custom sizes are the indices one past each table's values.
constexpr std::uint8_t kCustomPageSize = values::PageSize::kCount;
constexpr std::uint8_t kCustomTargetPaperSize = values::TargetPaperSize::kCount;

// By NUpCount index; index 0, one page per sheet, writes no line.
constexpr std::array<std::string_view, values::NUpCount::kCount> kNupWords = {"",   "N2", "N2", "N4", "N4",  "N6", "N6",
                                                                              "N8", "N8", "N9", "N9", "N16", "N16"};

// A text cut to `size` - 1 bytes as CopyUtf8Bounded cuts it.
std::string BoundedUtf8(std::string_view text, std::size_t size) {
    // A view need not end in a zero, but the C-style copy reads until one, so the text is copied
    // into a string first. The result likewise ends at the first zero byte. The size includes the
    // closing zero, so it must be at least 1, as it is for both callers.
    const std::string source(text);
    std::vector<char> buffer(size);
    settings::CopyUtf8Bounded(buffer.data(), source.c_str(), size);
    return buffer.data();
}

TicketValue CodeSet(const TicketInput&) { return "UTF8"; }

TicketValue UserName(const TicketInput& input) {
    if (!input.userName) return std::nullopt;
    // A size of the length plus one means that the bound itself cuts nothing off.
    return BoundedUtf8(*input.userName, input.userName->size() + 1);
}

TicketValue JobName(const TicketInput& input) {
    if (!input.jobName) return std::nullopt;
    return BoundedUtf8(*input.jobName, kMaxJobNameBytes + 1);
}

// N-up counts that place the pages turned by a quarter on the sheet.
bool NupTurnsPages(std::uint8_t nup) {
    // The counts that are not listed, 4, 9 and 16 among them, keep the pages upright.
    switch (nup) {
    case values::NUpCount::k2:
    case values::NUpCount::k2Reverse:
    case values::NUpCount::k6:
    case values::NUpCount::k6Reverse:
    case values::NUpCount::k8:
    case values::NUpCount::k8Reverse: return true;
    default: return false;
    }
}

bool LandscapeSheet(const settings::CoreData& record) {
    const std::uint8_t perfectBind = settings::Get<field::PerfectBindMode>(record);
    // These two perfect binding modes fix the orientation by themselves; the page orientation and
    // N-up are not asked.
    if (perfectBind == values::PerfectBindMode::k1In1Portrait) return false;
    if (perfectBind == values::PerfectBindMode::k1In1Landscape) return true;
    const bool landscape = FieldIs<field::Orientation>(record, values::Orientation::kLand);
    const std::uint8_t nup = settings::Get<field::NUpCount>(record);
    // With more than one page per sheet, a layout other than None counts as a turn whatever the
    // count, and without a layout NupTurnsPages decides.
    const bool turned =
        nup != values::NUpCount::k1 && (!FieldIs<field::Layout>(record, values::Layout::kNone) || NupTurnsPages(nup));
    // A turn swaps the two orientations: portrait pages printed two to a sheet give a landscape
    // sheet, landscape ones a portrait sheet. Four to a sheet without a layout keeps the page's
    // own orientation.
    return landscape != turned;
}

TicketValue Orientation(const TicketInput& input) { return LandscapeSheet(input.record) ? "LANDSCAPE" : "PORTRAIT"; }

TicketValue NUp(const TicketInput& input) {
    const std::uint8_t count = settings::Get<field::NUpCount>(input.record);
    // The second test keeps an unknown count from reading past the table. Neighboring indices
    // share a word, so 1 and 2 both give N2 and the line does not tell the page order.
    if (count == values::NUpCount::k1 || count >= kNupWords.size()) return std::nullopt;
    return std::string(kNupWords[count]);
}

TicketValue Binding(const TicketInput& input) { return std::string(input.side); }

TicketValue CoeType(const TicketInput&) { return "2"; }

// The name of a custom paper that the device holds.
TicketValue CustomPaperName(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    // The page size names the paper only if the target is automatic and no layout is set. The
    // second branch needs a custom target instead, so the two can never both apply. In either case
    // the size must come from the device, or no line is written.
    if (FieldIs<field::TargetPaperSize>(record, values::TargetPaperSize::kAuto) &&
        FieldIs<field::Layout>(record, values::Layout::kNone) && FieldIs<field::PageSize>(record, kCustomPageSize) &&
        FieldIs<field::PageSizeType>(record, values::PageSizeType::kFromEngine)) {
        return std::string(settings::GetText<field::PageSizeName>(record));
    }
    if (FieldIs<field::TargetPaperSize>(record, kCustomTargetPaperSize) &&
        FieldIs<field::TargetPaperSizeType>(record, values::TargetPaperSizeType::kFromEngine)) {
        return std::string(settings::GetText<field::TargetPaperSizeName>(record));
    }
    return std::nullopt;
}

// The code set row has a value for every job, which is why the ticket is never empty, and it
// stands ahead of the names.
constexpr TicketRow kRows[] = {
    {"STRINGCODESET", PjlQuoting::Rule, CodeSet}, {"USERNAME", PjlQuoting::Always, UserName},
    {"JOBNAME", PjlQuoting::Always, JobName},     {"ORIENTATION", PjlQuoting::Rule, Orientation},
    {"INFONIN1", PjlQuoting::Rule, NUp},          {"BINDING", PjlQuoting::Rule, Binding},
    {"TNCOETYPE", PjlQuoting::Rule, CoeType},     {"CUSTOMPAPERNAME0", PjlQuoting::Always, CustomPaperName},
};

}  // namespace

std::span<const TicketRow> JobLayoutTicketRows() { return kRows; }

}  // namespace ostrak
