// The label row of each settings option.
//
// Options are named by feature id: the index of the settings field in the
// record plus 2 (ids 2 to 236); id 1 stands for the quick-print buttons of
// the general page.
#pragma once

#include <cstdint>

namespace settings {

inline constexpr std::int32_t kQuickPrintFeatureId = 1;
inline constexpr std::int32_t kFirstFieldFeatureId = 2;

// The row of the option's label, or -1 for an option without one and for
// any id outside 1 to 236. A field's label is the row keyed "L10N_LBL_" and
// its name in upper case, with a few fixed exceptions. `app` is the
// application object; only its presence matters: with it, a label that has
// a stand-alone variant ("L10N_CUSTOMIZED_LBL_...") gives that variant's
// row instead.
std::int64_t GetOptionTextRow(const void* app, std::int32_t featureId);

}  // namespace settings
