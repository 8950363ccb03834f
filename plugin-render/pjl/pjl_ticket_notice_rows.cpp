// Rows 40 to 45 of the job ticket: page stamps, set numbering and the
// e-mail notice.
#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "settings/record/enum_values.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// Joins the mode word, the start page and the starting number with commas: NOTFRONTCOVER mode with
// start page 2 and starting number 1 gives "NOTFRONTCOVER,2,1".
TicketValue PageStamp(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    std::string_view mode;
    switch (Get<field::PageNumberingMode>(record)) {
    case values::PageNumberingMode::kOff: return std::nullopt;
    case values::PageNumberingMode::kAllPages: mode = "ALLPAGES"; break;
    case values::PageNumberingMode::kNotFrontCover: mode = "NOTFRONTCOVER"; break;
    case values::PageNumberingMode::kNotFrontBackCover: mode = "NOTCOVER"; break;
    // An unknown mode drops the line just as the off mode does, so the text below cannot begin
    // with an empty mode word.
    default: return std::nullopt;
    }
    return std::string(mode) + "," + settings::UInt32ToString(Get<field::PageNumberingStartPage>(record)) + "," +
           settings::UInt32ToString(Get<field::PageNumberingStartingNumber>(record));
}

std::string SetStartingNumber(const settings::CoreData& record) {
    return settings::UInt16ToString(Get<field::SetNumberingStartingNumber>(record));
}

// Reads the same field as Numbering, whose switch does not name the watermark mode; there it falls
// to the default and writes no NUMBERING line.
TicketValue WatermarkNumber(const TicketInput& input) {
    if (!FieldIs<field::SetNumberingMode>(input.record, values::SetNumberingMode::kWatermarkForAllPages)) {
        return std::nullopt;
    }
    return SetStartingNumber(input.record);
}

TicketValue Numbering(const TicketInput& input) {
    switch (Get<field::SetNumberingMode>(input.record)) {
    // A starting number of 5 gives "1,BLACK,ALLPAGES,5"; stamping the first page differs in the
    // third part alone.
    case values::SetNumberingMode::kStampForAllPages: return "1,BLACK,ALLPAGES," + SetStartingNumber(input.record);
    case values::SetNumberingMode::kStampFor1stPage: return "1,BLACK,FRONTCOVER," + SetStartingNumber(input.record);
    default: return std::nullopt;
    }
}

// The one condition behind all three e-mail rows, which keeps them in step. A mode that asks for
// mail but has no address counts as off, so the ticket then says SENDEMAIL OFF and has neither
// timing nor address.
bool SendsEMail(const settings::CoreData& record) {
    const std::uint8_t mode = Get<field::SendEMail>(record);
    return (mode == values::SendEMail::kOnError || mode == values::SendEMail::kAlways) &&
           !settings::GetText<field::SendEMailAddress>(record).empty();
}

TicketValue SendEMail(const TicketInput& input) { return std::string(OnOffWord(SendsEMail(input.record))); }

TicketValue SendEMailTiming(const TicketInput& input) {
    if (!SendsEMail(input.record)) return std::nullopt;
    // SendsEMail has let through just two modes, so whatever is not kOnError here is kAlways. A
    // third sending mode would need its own word here.
    return FieldIs<field::SendEMail>(input.record, values::SendEMail::kOnError) ? "ONERROR" : "ALWAYS";
}

TicketValue SendEMailAddress(const TicketInput& input) {
    if (!SendsEMail(input.record)) return std::nullopt;
    return std::string(settings::GetText<field::SendEMailAddress>(input.record));
}

constexpr TicketRow kRows[] = {
    {"PAGESTAMP", PjlQuoting::Always, PageStamp},
    {"WATERMARKNUMBER", PjlQuoting::Rule, WatermarkNumber},
    {"NUMBERING", PjlQuoting::Rule, Numbering},
    {"SENDEMAIL", PjlQuoting::Rule, SendEMail},
    {"SENDEMAILTIMING", PjlQuoting::Rule, SendEMailTiming},
    {"SENDEMAILADDRESS", PjlQuoting::Rule, SendEMailAddress},
};

}  // namespace

std::span<const TicketRow> NoticeTicketRows() { return kRows; }

}  // namespace ostrak
