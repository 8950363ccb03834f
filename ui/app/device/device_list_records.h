// The device's paper names and tone curves as the user's configuration
// keeps them ("LastPaperNames", "LastToneCurves"): Base64 of records laid
// end to end, 108 bytes per paper name and 512 per tone curve, each read
// through its offsets with its texts always terminated. Toolkit-free.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "device/queries/paper_name_entry.h"
#include "device/queries/tone_curve_name.h"

namespace kestrum {

inline constexpr std::size_t kPaperNameRecordSize = 108;
inline constexpr std::size_t kToneCurveRecordSize = 512;

using PaperNames = std::vector<device::PaperNameEntry>;
using ToneCurves = std::vector<device::ToneCurveName>;

// The empty text for an empty list.
std::string EncodePaperNames(const PaperNames& papers);
std::string EncodeToneCurves(const ToneCurves& curves);

// Nothing when the text is not Base64 of whole records; an empty text is
// the empty list.
std::optional<PaperNames> DecodePaperNames(const std::string& text);
std::optional<ToneCurves> DecodeToneCurves(const std::string& text);

// Each fresh paper with a name takes the hidden mark of the first old
// paper of exactly its name.
void CarryHiddenMarks(const PaperNames& old, PaperNames& fresh);

}  // namespace kestrum
