/*
 * Walks six row tables in a fixed order and lets each row add its text to one string. A row either
 * computes a single value, which goes out under its key, or appends lines of its own. The rows
 * share one read-only input that holds the settings record, both names and the binding word.
 */
#include "plugin-render/pjl/pjl_job_ticket.h"

#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace {

std::string_view BindingWord(const settings::CoreData& record) {
    switch (settings::Get<settings::field::Binding>(record)) {
    case settings::values::Binding::kRight: return "RIGHT";
    case settings::values::Binding::kTop: return "TOP";
    default: return "LEFT";
    }
}

// Rows with a lines function hold a null value function, so the test for lines has to come first.
// An empty optional drops the line, while an empty string still goes on to AppendLine.
void AppendRow(const TicketRow& row, const TicketInput& input, std::string& ticket) {
    if (row.lines != nullptr) {
        row.lines(input, ticket);
        return;
    }
    if (const TicketValue value = row.value(input)) AppendLine(ticket, row.key, *value, row.quoting);
}

}  // namespace

std::string Tenths(std::uint32_t length) {
    return settings::UInt32ToString(settings::RescaleUnsigned(length, 10000, 10));
}

std::string SignedTenths(std::int32_t length) {
    return settings::Int32ToString(settings::RescaleSigned(length, 10000, 10));
}

std::string BuildPjlJobTicket(const settings::CoreData& record, std::optional<std::string_view> jobName,
                              std::optional<std::string_view> userName) {
    const TicketInput input{record, jobName, userName, BindingWord(record)};
    const std::span<const TicketRow> segments[] = {JobLayoutTicketRows(), FinishingTicketRows(),
                                                   FormTicketRows(),      PerPageTicketRows(),
                                                   NoticeTicketRows(),    JobHandlingTicketRows()};
    std::string ticket;
    // Room for a usual ticket; a longer one simply grows the string.
    ticket.reserve(2048);
    for (const std::span<const TicketRow> segment : segments) {
        for (const TicketRow& row : segment) AppendRow(row, input, ticket);
    }
    return ticket;
}

}  // namespace ostrak
