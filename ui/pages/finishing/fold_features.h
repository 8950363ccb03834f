// The controls of the fold, slit and crease settings, features 44 to 59:
// the fold, its direction, fold-and-staple, trim, spine corner forming and
// its strength, two-side slitting with its positions and offset, and
// creasing with its count, side and four positions. Any page creates them
// under its own page key: the fold page binds its own controls, the
// finishing page its fold controls, the general page asks for hidden ones
// in a parent of its own.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/feature_controls.h"

namespace kestrum {

inline constexpr int kFirstFoldFeatureId = 44;
inline constexpr int kLastFoldFeatureId = 59;

// The feature's option name, its field's name ("SlitPositionTop"); empty
// for an id outside 44 to 59.
wxString FoldFeatureOptionName(int featureId);

// Finds the feature's control below the page (no parent) or creates a
// hidden one in the parent, with its label (and unit label), and binds it
// to its field; an empty record for an id outside 44 to 59 or a control
// the page does not have.
FeatureControls CreateFoldFeatureControls(Base4Panels& page, int featureId, wxWindow* parent);

}  // namespace kestrum
