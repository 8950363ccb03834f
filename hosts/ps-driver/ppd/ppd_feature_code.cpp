/*
 * Collects the PPD code that belongs in one section of a job. Features of that section are put in
 * their declared order, then each is resolved to an option: the caller's decision comes first,
 * then the selection in the core part or the default. FeatureText wraps one result for the job.
 */
#include "hosts/ps-driver/ppd/ppd_feature_code.h"

#include <algorithm>

#include "hosts/ps-driver-ui/core_feature_selection.h"

namespace psdriver {

namespace {

using psdriverui::PpdOrderSection;

std::optional<JobSection> SectionOf(PpdOrderSection section) {
    switch (section) {
    case PpdOrderSection::AnySetup:
    case PpdOrderSection::DocumentSetup: return JobSection::DocumentSetup;
    case PpdOrderSection::PageSetup: return JobSection::PageSetup;
    // Features of other sections match neither job section and are left out.
    default: return std::nullopt;
    }
}

}  // namespace

std::vector<FeatureInvocation> SectionFeatureCode(const psdriverui::PpdDescription& ppd,
                                                  std::span<const std::uint8_t> corePart, JobSection section,
                                                  const DecidedFeatures& decided) {
    std::vector<std::size_t> order;
    for (std::size_t feature = 0; feature < ppd.Features().size(); ++feature) {
        if (SectionOf(ppd.Features()[feature].section) == section) order.push_back(feature);
    }
    // Stable, so features with equal order values keep the PPD's sequence.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ppd.Features()[a].order < ppd.Features()[b].order; });
    std::vector<FeatureInvocation> code;
    for (const std::size_t feature : order) {
        const psdriverui::PpdFeature& described = ppd.Features()[feature];
        std::size_t option = psdriverui::SelectedOrDefault(ppd, corePart, feature);
        if (const auto given = decided.find(described.keyword); given != decided.end()) {
            // An entry without an option means the feature is left out here.
            if (!given->second) continue;
            // An option the PPD does not list falls back to the selection.
            option = described.FindOption(*given->second).value_or(option);
        }
        const psdriverui::PpdOption& chosen = described.options[option];
        code.push_back({described.keyword, chosen.keyword, chosen.invocation});
    }
    return code;
}

std::string FeatureText(const FeatureInvocation& feature) {
    std::string text = "featurebegin{\n%%BeginFeature: *" + feature.keyword + " " + feature.option + "\n";
    text += feature.code;
    // The closing DSC comment must start its own line.
    if (!feature.code.empty() && feature.code.back() != '\n') text += '\n';
    return text + "%%EndFeature\n}featurecleanup\n";
}

}  // namespace psdriver
