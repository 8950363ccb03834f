/*
 * Compares a settings record field by field with a baseline and pairs each difference with the job
 * line that carries it. CarriedOptions gathers the findings without judging them;
 * ReportCarriedOptions prints them and takes its verdict from CarriedOption::Carried.
 */
#include "hosts/demo/carried_options.h"

#include <cstring>

#include "hosts/demo/field_carriers.h"
#include "rules/layer/reset_unavailable_options.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/text_form/text_form_writer.h"

namespace demo {

namespace {

bool SameField(const settings::FieldInfo& field, const settings::CoreData& a, const settings::CoreData& b) {
    return std::memcmp(a.Bytes() + field.offset, b.Bytes() + field.offset, field.size) == 0;
}

std::string TextFormOf(const settings::FieldInfo& field, const std::string& text) {
    const std::string start = std::string(field.name) + "=";
    // The name must begin a line, so "Tray=" is not found inside "InputTray=2".
    const std::size_t at = text.starts_with(start) ? 0 : text.find("\n" + start);
    if (at == std::string::npos) return std::string(field.name);
    // A later match starts at the line break, which is skipped: in "A=1\nB=2", B matches at 3 and
    // its text starts at 4.
    const std::size_t from = at == 0 ? 0 : at + 1;
    // On the last line no break is found, and substr stops at the end of the text.
    return text.substr(from, text.find('\n', from) - from);
}

}  // namespace

std::vector<CarriedOption> CarriedOptions(const settings::CoreData& record,
                                          const settings::InstallableOptions& installed,
                                          const psdriver::JobEnvelope& job) {
    settings::CoreData baseline = settings::DefaultCoreData();
    // Without this, a field that differs only because a unit is not installed would count as
    // changed.
    rules::ResetUnavailableOptions(installed, baseline, nullptr);
    const std::string text = settings::CoreDataToText(record);
    std::vector<CarriedOption> options;
    for (const settings::FieldInfo& field : settings::kCoreDataFields) {
        if (SameField(field, record, baseline)) continue;
        const FieldCarrier& carrier = CarrierOf(field);
        CarriedOption option;
        option.field = TextFormOf(field, text);
        option.carrier = DescribeCarrier(carrier);
        option.shownOnly = carrier.kind == CarrierKind::ShownOnly;
        // A field that is only shown has nothing to look for in the job, so its line and unheld
        // stay empty.
        if (!option.shownOnly) {
            option.unheld = UnheldSettings(record, carrier.given);
            option.line = CarrierLine(carrier, job);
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
        if (option.shownOnly) {
            std::fprintf(out, "      (%s)\n", option.carrier.c_str());
        } else if (option.line) {
            // A line found in the job is printed even when unheld names settings. The last case is
            // reached exactly when Carried() is false.
            std::fprintf(out, "      %s\n", option.line->c_str());
        } else if (!option.unheld.empty()) {
            std::fprintf(out, "      (%s carries it only with %s)\n", option.carrier.c_str(), option.unheld.c_str());
        } else {
            std::fprintf(out, "      MISSING FROM THE JOB: %s\n", option.carrier.c_str());
        }
        // One missing option settles the result, but the loop goes on so that the rest are still
        // listed.
        carried = carried && option.Carried();
    }
    return carried;
}

}  // namespace demo
