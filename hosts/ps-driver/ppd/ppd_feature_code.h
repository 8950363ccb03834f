// The PPD's feature code as the core driver writes it into a job: for each
// feature of the printer's PPD, the invocation of the option that the
// core part of the job's DEVMODE selects (the feature's default when it
// selects none), in the part of the job that the feature's
// *OrderDependency names and in the order it gives.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/ppd_description.h"

namespace psdriver {

// AnySetup features go into the document's set-up.
enum class JobSection { DocumentSetup, PageSetup };

struct FeatureInvocation {
    std::string keyword;
    std::string option;
    std::string code;
};

// Features the job's DEVMODE decides itself: each maps to the option to
// write instead of the selection, or to nothing for a feature the driver
// writes on its own.
using DecidedFeatures = std::map<std::string, std::optional<std::string>, std::less<>>;

std::vector<FeatureInvocation> SectionFeatureCode(const psdriverui::PpdDescription& ppd,
                                                  std::span<const std::uint8_t> corePart, JobSection section,
                                                  const DecidedFeatures& decided);

// One feature as the job carries it, inside the procedures that keep a
// failing feature from ending the job:
//   featurebegin{ %%BeginFeature: *Keyword Option ... %%EndFeature }featurecleanup
std::string FeatureText(const FeatureInvocation& feature);

}  // namespace psdriver
