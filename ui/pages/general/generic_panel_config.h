// The general page's chosen features as the per-user configuration keeps
// them, in the printer's group: the subgroup "CustomPanel" with "Count" and,
// per entry n from 0, "Feature{n}" (its id) and "Panel{n}" (the page's class
// name as Base64 over its UTF-8 bytes). A choice equal to the page's
// defaults is kept as no values at all. No windows are involved.
#pragma once

#include <wx/config.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/pages/framework/feature_controls.h"

namespace kestrum {

// The last feature id that names a settings field.
inline constexpr int kLastFeatureId = 236;

// The key of a value of the subgroup: "CustomPanel/" and the name.
wxString MakeCustomPanelKey(const wxString& valueName);

// Whether a page class of that name exists to own a stored feature.
using KnownPage = std::function<bool(const wxString& className)>;

// The stored entries that are complete, have an id from 1 to 236, decode
// to a class name of more than one byte and name a known page, in stored
// order; nullopt when no Count is stored. A Count that is not a number,
// negative, or larger than `maxCount` gives an empty list.
std::optional<FeatureList> LoadCustomPanelSelection(const wxConfigBase& config, const KnownPage& knownPage,
                                                    std::uint64_t maxCount);

// Deletes the stored entries (those the stored Count covers, at most
// `maxCount`) and the Count; then, unless the list equals the defaults,
// writes the Count and each entry.
void StoreCustomPanelSelection(wxConfigBase& config, const FeatureList& features, const FeatureList& defaults,
                               std::uint64_t maxCount);

}  // namespace kestrum
