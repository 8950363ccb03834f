// Rows 46 to 54 of the job ticket: hold and secure print, mailbox storage,
// user authentication, account track, the paper name, the tone curve,
// screening and layout.
#include <array>

#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "settings/record/enum_values.h"
#include "settings/util/secret_cipher.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// Pairs a stored wait mode with the word that the HOLD line carries for it.
struct HoldWord {
    std::uint8_t waitMode;
    std::string_view hold;
};

// The public hold modes; secure print has its own lines.
constexpr HoldWord kPublicHoldWords[] = {
    {values::WaitMode::kProofMode, "TNWAITPROOF"},
    {values::WaitMode::kProofMode1st, "TNWAITPROOF1STSHEET"},
    {values::WaitMode::kWait, "TNWAITSTORE"},
    {values::WaitMode::kHoldPrint, "TNHOLD"},
};

// Secure print writes four lines and returns, so the public pair below can never follow it. Every
// other mode writes exactly two lines.
void HoldKeys(const TicketInput& input, std::string& ticket) {
    const settings::CoreData& record = input.record;
    const std::uint8_t mode = Get<field::WaitMode>(record);
    if (mode == values::WaitMode::kSecurePrint) {
        AppendLine(ticket, "HOLD", "ON", PjlQuoting::Rule);
        AppendLine(ticket, "TNJOBID", settings::GetText<field::WaitModeSecurePrintId>(record), PjlQuoting::Always);
        // The password is encrypted and turned into hexadecimal text before it enters the ticket,
        // as in SectionKey.
        AppendLine(ticket, "HOLDKEY2",
                   settings::EncryptPasswordToHex(settings::GetText<field::WaitModePassword>(record)),
                   PjlQuoting::Always);
        AppendLine(ticket, "HOLDTYPE", "PRIVATE", PjlQuoting::Rule);
        return;
    }
    // Stays OFF for a mode that the table does not list; the HOLDTYPE line is still written then.
    std::string_view hold = "OFF";
    for (const HoldWord& word : kPublicHoldWords) {
        if (word.waitMode == mode) hold = word.hold;
    }
    AppendLine(ticket, "HOLD", hold, PjlQuoting::Rule);
    AppendLine(ticket, "HOLDTYPE", "PUBLIC", PjlQuoting::Rule);
}

// Only the two mailbox methods leave the switch by break, each with its word set, and go on to the
// three BOX lines. Saving as a form writes its single line and returns, and other output methods
// write nothing.
void MailboxKeys(const TicketInput& input, std::string& ticket) {
    const settings::CoreData& record = input.record;
    std::string_view boxHold;
    switch (Get<field::OutputMethod>(record)) {
    case values::OutputMethod::kSaveInUB: boxHold = "STORE"; break;
    case values::OutputMethod::kSaveInUBAndP: boxHold = "STOREANDPRINT"; break;
    case values::OutputMethod::kForm: AppendLine(ticket, "DWERNFORMSAVE", "ON", PjlQuoting::Rule); return;
    default: return;
    }
    AppendLine(ticket, "BOXHOLD", boxHold, PjlQuoting::Rule);
    AppendLine(ticket, "BOXFILENAME", settings::GetText<field::OutputMethodFileName>(record), PjlQuoting::Always);
    // Under this quoting a number of plain digits goes out bare, as in BOXNUM=12, whereas the file
    // name above is quoted whatever it holds.
    AppendLine(ticket, "BOXNUM", settings::GetText<field::OutputMethodUserboxNumber>(record), PjlQuoting::Rule);
}

// Guards both the section name and its key, so the two lines appear together or not at all.
bool TracksAccount(const settings::CoreData& record) {
    return FieldIs<field::AccountTrack>(record, values::AccountTrack::kTrue);
}

TicketValue SectionName(const TicketInput& input) {
    if (!TracksAccount(input.record)) return std::nullopt;
    // An empty department name still gives a line, because tracking itself is on.
    return std::string(settings::GetText<field::AccountTrackDepartmentName>(input.record));
}

TicketValue SectionKey(const TicketInput& input) {
    if (!TracksAccount(input.record)) return std::nullopt;
    return settings::EncryptPasswordToHex(settings::GetText<field::AccountTrackPassword>(input.record));
}

TicketValue UserMediaName(const TicketInput& input) {
    const std::string_view name = settings::GetText<field::InputSlotPaperName>(input.record);
    // An empty paper name drops the line. ToneCurve below has no such test and writes its line
    // with an empty value.
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

TicketValue ToneCurve(const TicketInput& input) {
    return std::string(settings::GetText<field::ToneCurve>(input.record));
}

TicketValue ScreenType(const TicketInput& input) {
    switch (Get<field::Screening>(input.record)) {
    case values::Screening::kText: return "AMTEXT";
    case values::Screening::kTextPhoto: return "AMPHOTOTEXT";
    case values::Screening::kDot: return "DOTSCREEN";
    // Stands for every stored value without a case of its own, so the line is never missing.
    default: return "AMPHOTO";
    }
}

// The same for every job. The unnamed parameter is there only to fit the signature that the table
// needs.
TicketValue Layout(const TicketInput&) { return "NORMAL"; }

// The first three rows write several lines each, or none, so they have no key and a null value
// function. Their quoting entry has no effect, since each AppendLine call names its own.
constexpr TicketRow kRows[] = {
    {{}, PjlQuoting::Rule, nullptr, HoldKeys},
    {{}, PjlQuoting::Rule, nullptr, MailboxKeys},
    {{}, PjlQuoting::Rule, nullptr, AppendUserKeys},
    {"TNSECTIONNAME", PjlQuoting::Always, SectionName},
    {"TNSECTIONKEY2", PjlQuoting::Always, SectionKey},
    {"USERMEDIANAME", PjlQuoting::Always, UserMediaName},
    {"TONECURVE", PjlQuoting::Always, ToneCurve},
    {"SCREENTYPE", PjlQuoting::Rule, ScreenType},
    {"LAYOUT", PjlQuoting::Rule, Layout},
};

}  // namespace

std::span<const TicketRow> JobHandlingTicketRows() { return kRows; }

}  // namespace ostrak
