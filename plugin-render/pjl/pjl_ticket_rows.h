// The rows of the PJL job ticket as data: each row is one key with its
// quoting and the function that gives its value (nothing: no line), or a
// group of lines written by one function. The ticket is the rows of the
// segments below in order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plugin-render/pjl/pjl_ticket_line.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace ostrak {

struct TicketInput {
    const settings::CoreData& record;
    std::optional<std::string_view> jobName;
    std::optional<std::string_view> userName;
    // The binding word, also the side text of every per-page set.
    std::string_view side;
};

using TicketValue = std::optional<std::string>;

struct TicketRow {
    std::string_view key;
    PjlQuoting quoting = PjlQuoting::Rule;
    TicketValue (*value)(const TicketInput&) = nullptr;
    // Instead of key and value: a group of lines appended to the ticket.
    void (*lines)(const TicketInput&, std::string& ticket) = nullptr;
};

// Rows 1 to 8: code set, user and job names, orientation, N-up, binding,
// the custom paper name.
std::span<const TicketRow> JobLayoutTicketRows();
// Rows 9 to 30: output division and offset, slit, crease, image shift,
// header page, perfect binding.
std::span<const TicketRow> FinishingTicketRows();
// Rows 31 to 38: forms and overlays, chapters, tab image shift.
std::span<const TicketRow> FormTicketRows();
// Row 39: the per-page sets of covers, inserts and page entries.
std::span<const TicketRow> PerPageTicketRows();
// Rows 40 to 45: page and set numbering, e-mail notice.
std::span<const TicketRow> NoticeTicketRows();
// Rows 46 to 54: hold, mailbox, user and account keys, paper name, tone
// curve, screening and layout.
std::span<const TicketRow> JobHandlingTicketRows();

// The user keys of row 48.
void AppendUserKeys(const TicketInput& input, std::string& ticket);

inline void AppendLine(std::string& ticket, std::string_view key, std::string_view value, PjlQuoting quoting) {
    ticket += PjlSetLine(key, value, quoting);
}

template <class F>
bool FieldIs(const settings::CoreData& record, std::uint32_t value) {
    return settings::Get<F>(record) == value;
}

inline std::string_view OnOffWord(bool on) { return on ? "ON" : "OFF"; }

// A length of the record (1/10000 mm) in tenths of a millimetre.
std::string Tenths(std::uint32_t length);
std::string SignedTenths(std::int32_t length);

}  // namespace ostrak
