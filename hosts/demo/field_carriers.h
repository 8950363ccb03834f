// The carriers of the settings record's fields in a job (the table of
// field_carriers.def), changing a field through the option layer by its
// text, and finding a carrier's value in a job.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/ps-driver/job/job_envelope.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"

namespace demo {

enum class CarrierKind { Pjl, Ppd, PostScript, TabSheet, ShownOnly };

struct FieldCarrier {
    std::uint32_t field;
    CarrierKind kind;
    std::string_view key;
    std::string_view given;
    std::string_view value;
};

extern const std::array<FieldCarrier, settings::kCoreDataFieldCount> kFieldCarriers;

const FieldCarrier& CarrierOf(const settings::FieldInfo& field);

// "PJL key", "PPD keyword", ... with the key, for a report.
std::string DescribeCarrier(const FieldCarrier& carrier);

// Changes the field to the value through the option layer, as one user
// change; a text field takes the text itself, every other field its text
// form. False for a field name the record does not have.
bool ApplyFieldText(settings::CoreData& record, std::string_view field, std::string_view value,
                    const settings::InstallableOptions& installed);
// Each "Field=value" of the list, apart by ";", in order.
bool ApplyFieldTexts(settings::CoreData& record, std::string_view list, const settings::InstallableOptions& installed);

// The "Field=value" items of the list that the record does not hold, apart
// by ";"; empty when it holds them all.
std::string UnheldSettings(const settings::CoreData& record, std::string_view list);

// The job's line for the carrier as it stands in the job: "@PJL SET KEY=value",
// "%%BeginFeature: *Keyword Option", "DWTNFeatures /Key value", or the tab
// sheets' first line; nothing when the job holds none.
std::optional<std::string> CarrierLine(const FieldCarrier& carrier, const psdriver::JobEnvelope& job);

// What the job holds for the carrier: the PJL line's value, the feature's
// option, the dictionary entry's value or the text of the spliced tab
// sheets; nothing when the job does not hold it (and for a field shown
// only).
std::optional<std::string> CarriedValue(const FieldCarrier& carrier, const psdriver::JobEnvelope& job);

}  // namespace demo
