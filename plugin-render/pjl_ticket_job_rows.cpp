// Rows 46 to 54 of the job ticket: hold and secure print, mailbox storage,
// user authentication, account track, the paper name, the tone curve,
// screening and layout.
#include <array>

#include "plugin-render/pjl_ticket_rows.h"
#include "settings/record/enum_values.h"
#include "settings/util/secret_cipher.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// Pairs a wait mode with the word written after HOLD.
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

// Each path writes both HOLD and HOLDTYPE. Secure print sets HOLD to ON, puts the job id and the
// encrypted password between the two and returns early. The remaining modes are PUBLIC and differ
// only in the HOLD word: kProofMode, for example, gives TNWAITPROOF.
void holdKeys(const TicketInput& input, std::string& ticket) {
    const settings::CoreData& record = input.record;
    const std::uint8_t mode = Get<field::WaitMode>(record);
    if (mode == values::WaitMode::kSecurePrint) {
        AppendLine(ticket, "HOLD", "ON", PjlQuoting::Rule);
        AppendLine(ticket, "TNJOBID", settings::GetText<field::WaitModeSecurePrintId>(record), PjlQuoting::Always);
        // The password passes through the cipher first, so the ticket carries hexadecimal text and
        // not the password as typed.
        AppendLine(ticket, "HOLDKEY2", settings::EncryptPasswordToHex(settings::GetText<field::WaitModePassword>(record)),
                   PjlQuoting::Always);
        AppendLine(ticket, "HOLDTYPE", "PRIVATE", PjlQuoting::Rule);
        return;
    }
    // Stays OFF for a mode that the table lacks, so a job that is not held still states its HOLD
    // value.
    std::string_view hold = "OFF";
    for (const HoldWord& word : kPublicHoldWords) {
        if (word.waitMode == mode) hold = word.hold;
    }
    AppendLine(ticket, "HOLD", hold, PjlQuoting::Rule);
    AppendLine(ticket, "HOLDTYPE", "PUBLIC", PjlQuoting::Rule);
}

// Storing in a box takes three lines: the action, the file name and the box number. kForm writes
// its single line and returns from inside the switch, and the remaining output methods write
// nothing, so boxHold is set whenever the code after the switch runs.
void mailboxKeys(const TicketInput& input, std::string& ticket) {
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
    AppendLine(ticket, "BOXNUM", settings::GetText<field::OutputMethodUserboxNumber>(record), PjlQuoting::Rule);
}

// Both account rows ask this one question, so the name and the key have a value or lack one
// together.
bool tracksAccount(const settings::CoreData& record) {
    return FieldIs<field::AccountTrack>(record, values::AccountTrack::kTrue);
}

// Without account track there is no value. With it, an empty department name still counts as a
// value and is returned as an empty string.
TicketValue sectionName(const TicketInput& input) {
    if (!tracksAccount(input.record)) return std::nullopt;
    return std::string(settings::GetText<field::AccountTrackDepartmentName>(input.record));
}

// Encrypts the account password in the same way as holdKeys does for HOLDKEY2.
TicketValue sectionKey(const TicketInput& input) {
    if (!tracksAccount(input.record)) return std::nullopt;
    return settings::EncryptPasswordToHex(settings::GetText<field::AccountTrackPassword>(input.record));
}

// An empty paper name gives no value, whereas toneCurve passes empty text on as a value.
TicketValue userMediaName(const TicketInput& input) {
    const std::string_view name = settings::GetText<field::InputSlotPaperName>(input.record);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

TicketValue toneCurve(const TicketInput& input) { return std::string(settings::GetText<field::ToneCurve>(input.record)); }

// AMPHOTO is the fallback, so a screening value outside the three cases still gets a word.
TicketValue screenType(const TicketInput& input) {
    switch (Get<field::Screening>(input.record)) {
    case values::Screening::kText: return "AMTEXT";
    case values::Screening::kTextPhoto: return "AMPHOTOTEXT";
    case values::Screening::kDot: return "DOTSCREEN";
    default: return "AMPHOTO";
    }
}

TicketValue layout(const TicketInput&) { return "NORMAL"; }

// The order is that of the ticket: holdKeys is row 46 and layout is row 54. The first three rows
// have an empty key and no value function, because which lines they write depends on the settings;
// their function appends to the ticket itself. The others join a key and its quoting to a function
// that returns the value.
constexpr TicketRow kRows[] = {
    {{}, PjlQuoting::Rule, nullptr, holdKeys},
    {{}, PjlQuoting::Rule, nullptr, mailboxKeys},
    {{}, PjlQuoting::Rule, nullptr, AppendUserKeys},
    {"TNSECTIONNAME", PjlQuoting::Always, sectionName},
    {"TNSECTIONKEY2", PjlQuoting::Always, sectionKey},
    {"USERMEDIANAME", PjlQuoting::Always, userMediaName},
    {"TONECURVE", PjlQuoting::Always, toneCurve},
    {"SCREENTYPE", PjlQuoting::Rule, screenType},
    {"LAYOUT", PjlQuoting::Rule, layout},
};

}  // namespace

std::span<const TicketRow> JobHandlingTicketRows() { return kRows; }

}  // namespace ostrak
