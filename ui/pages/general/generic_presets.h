// The three quick-print presets of the general page (one-sided,
// two-sided, booklet): what each sets, on a record or through the
// application's user changes, and whether a record already matches it.
// Plain C++, without windows.
#pragma once

#include <array>

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/changes/change_engine.h"

namespace kestrum {

enum class QuickPreset { kSimplex, kDuplex, kBooklet };

// In the order of the page's buttons.
inline constexpr std::array<QuickPreset, 3> kQuickPresets = {QuickPreset::kSimplex, QuickPreset::kDuplex,
                                                             QuickPreset::kBooklet};

// Sets the preset's values on the record, each as the option rules take it
// with these units. A booklet is folded, stitched and trimmed by a saddle
// unit or saddle stitcher; trimmed only by the stitcher.
void ApplyQuickPreset(QuickPreset preset, settings::CoreData& record, const settings::InstallableOptions& installed);
// The same values as the user's changes, one each; a booklet with a saddle
// unit or stitcher asks for the trim either way and the rules decide.
void ApplyQuickPreset(QuickPreset preset, ChangeEngine& engine);
// Whether the record holds the preset's values (with these units).
bool MatchesQuickPreset(QuickPreset preset, const settings::CoreData& record,
                        const settings::InstallableOptions& installed);

}  // namespace kestrum
