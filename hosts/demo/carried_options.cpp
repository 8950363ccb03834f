#include "hosts/demo/carried_options.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>

#include "driver-shared/ppd_feature_options.h"
#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "rules/layer/reset_unavailable_options.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/text_form/text_form_writer.h"

namespace demo {

namespace {

using Segment = std::span<const ostrak::TicketRow> (*)();

constexpr std::array<Segment, 6> kTicketSegments = {
    ostrak::JobLayoutTicketRows, ostrak::FinishingTicketRows, ostrak::FormTicketRows,
    ostrak::PerPageTicketRows,   ostrak::NoticeTicketRows,    ostrak::JobHandlingTicketRows,
};

bool SameField(const settings::FieldInfo& field, const settings::CoreData& a, const settings::CoreData& b) {
    return std::memcmp(a.Bytes() + field.offset, b.Bytes() + field.offset, field.size) == 0;
}

// The baseline with the one field taken from `record`.
settings::CoreData WithField(const settings::FieldInfo& field, const settings::CoreData& baseline,
                             const settings::CoreData& record) {
    settings::CoreData trial = baseline;
    std::memcpy(trial.Bytes() + field.offset, record.Bytes() + field.offset, field.size);
    return trial;
}

std::optional<std::string> PairOption(const plugin::PpdOptionPairs& pairs, const std::string& keyword) {
    for (const plugin::PpdOptionPair& pair : pairs) {
        if (pair.keyword == keyword) return pair.option;
    }
    return std::nullopt;
}

void ExpectFeatureCode(const settings::CoreData& baseline, const settings::CoreData& trial,
                       const settings::CoreData& record, CarriedOption& option) {
    plugin::PpdOptionPairs defaults;
    plugin::PpdOptionPairs changed;
    plugin::PpdOptionPairs printed;
    plugin::CollectFeatureOptions(baseline, defaults);
    plugin::CollectFeatureOptions(trial, changed);
    plugin::CollectFeatureOptions(record, printed);
    for (const plugin::PpdOptionPair& pair : changed) {
        if (PairOption(defaults, pair.keyword) == pair.option) continue;
        if (const std::optional<std::string> chosen = PairOption(printed, pair.keyword)) {
            option.expected.push_back("%%BeginFeature: *" + pair.keyword + " " + *chosen);
        }
    }
}

std::optional<std::string> RowValue(const ostrak::TicketRow& row, const settings::CoreData& record) {
    return row.value(ostrak::TicketInput{record, std::nullopt, std::nullopt, {}});
}

void ExpectTicketLines(const settings::CoreData& baseline, const settings::CoreData& trial,
                       const settings::CoreData& record, CarriedOption& option) {
    for (const Segment segment : kTicketSegments) {
        for (const ostrak::TicketRow& row : segment()) {
            if (row.value == nullptr) continue;
            if (RowValue(row, trial) == RowValue(row, baseline)) continue;
            if (const std::optional<std::string> value = RowValue(row, record)) {
                option.expected.push_back("@PJL SET " + std::string(row.key) + "=" + *value);
            }
        }
    }
}

bool JobHolds(const std::string& line, const psdriver::JobEnvelope& job) {
    if (line.starts_with("@PJL SET ")) {
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(9, equals - 9);
        const std::string value = line.substr(equals + 1);
        return std::any_of(job.settings.begin(), job.settings.end(), [&](const psdriver::PjlSetting& setting) {
            return setting.key == key && setting.value == value;
        });
    }
    return job.postscript.find("\n" + line + "\n") != std::string::npos;
}

std::string TextFormOf(const settings::FieldInfo& field, const settings::CoreData& record) {
    const std::string text = settings::CoreDataToText(record);
    const std::string start = std::string(field.name) + "=";
    const std::size_t at = text.starts_with(start) ? 0 : text.find("\n" + start);
    if (at == std::string::npos) return std::string(field.name);
    const std::size_t from = at == 0 ? 0 : at + 1;
    return text.substr(from, text.find('\n', from) - from);
}

}  // namespace

std::vector<CarriedOption> CarriedOptions(const settings::CoreData& record,
                                          const settings::InstallableOptions& installed,
                                          const psdriver::JobEnvelope& job) {
    settings::CoreData baseline = settings::DefaultCoreData();
    settings::ResetUnavailableOptions(installed, baseline, nullptr);
    std::vector<CarriedOption> options;
    for (const settings::FieldInfo& field : settings::kCoreDataFields) {
        if (SameField(field, record, baseline)) continue;
        CarriedOption option{TextFormOf(field, record), {}, {}};
        const settings::CoreData trial = WithField(field, baseline, record);
        ExpectFeatureCode(baseline, trial, record, option);
        ExpectTicketLines(baseline, trial, record, option);
        for (const std::string& line : option.expected) {
            if (JobHolds(line, job)) option.found.push_back(line);
        }
        options.push_back(std::move(option));
    }
    return options;
}

bool ReportCarriedOptions(const std::vector<CarriedOption>& options, std::FILE* out) {
    bool carried = true;
    std::fprintf(out, "The options changed in the printing preferences, with the lines of the job that carry them:\n");
    for (const CarriedOption& option : options) {
        std::fprintf(out, "  %s\n", option.field.c_str());
        if (option.expected.empty()) std::fprintf(out, "      (no PJL line or PPD feature carries it)\n");
        for (const std::string& line : option.expected) {
            const bool found = std::find(option.found.begin(), option.found.end(), line) != option.found.end();
            std::fprintf(out, "      %s%s\n", found ? "" : "MISSING FROM THE JOB: ", line.c_str());
        }
        carried = carried && option.Carried();
    }
    return carried;
}

}  // namespace demo
