// The PostScript vocabulary that hands settings to the device: entries of
// the "DWTNFeatures" dictionary in userdict, and guarded calls of the
// device-resident procedures kept in it.
//
// Each builder keeps one header flag for its call; the first writer of the
// call puts the dictionary header in front of its own text, which creates
// the dictionary only when userdict lacks it, so that all builders of a job
// fill the same dictionary.
#pragma once

#include <string>
#include <string_view>

namespace ostrak {

inline constexpr std::string_view kFeatureDictionaryName = "DWTNFeatures";
inline constexpr std::string_view kPageTrailerComment = "%%DWERNPAGETRAILER%%";

// CR LF, "userdict /" and the dictionary name.
std::string PsUserDictPrefix();

// Nothing once the flag is set; else sets it and returns the line that
// creates the dictionary (100 entries) unless userdict has it.
std::string PsFeaturesHeader(bool& headerWritten);

// "DWTNFeatures /key value put", or "... /key undef" for an empty value,
// each after the header when due; nothing for an empty key or one that
// begins with NUL, nor for a value that begins with NUL.
std::string PsFeaturePut(bool& headerWritten, std::string_view key, std::string_view value);

// Runs the procedure with the arguments only when the dictionary holds it;
// nothing for an empty name.
std::string PsCallIfKnown(bool& headerWritten, std::string_view procedure, std::string_view arguments);

}  // namespace ostrak
