// The value names of the per-user configuration.
#pragma once

namespace kestrum {

// These strings are a storage format, not labels: once one is respelt, values saved under the old
// name are no longer found. The registry ignores case in value names, so a new name must differ
// from the others in more than its capitals.
inline constexpr char kLanguageKey[] = "Language";
inline constexpr char kLanguageCrcKey[] = "LanguageCrc";
inline constexpr char kMetricKey[] = "Metric";
inline constexpr char kWeightKey[] = "Weight";
inline constexpr char kKeyChainKey[] = "KeyChain";
inline constexpr char kSnmpVersionKey[] = "SnmpVersion";
inline constexpr char kSnmpCommunityKey[] = "SnmpCommunity";
inline constexpr char kSnmpAuthPasswordKey[] = "SnmpAuthPw";
inline constexpr char kSnmpPrivPasswordKey[] = "SnmpPrivPw";
inline constexpr char kSnmpSecurityLevelKey[] = "SnmpSecurityLevel";
inline constexpr char kSnmpContextNameKey[] = "SnmpContextName";
inline constexpr char kSnmpReadUserNameKey[] = "SnmpReadUserName";
inline constexpr char kLastPaperNamesKey[] = "LastPaperNames";
inline constexpr char kLastToneCurvesKey[] = "LastToneCurves";
inline constexpr char kUserAuthenticationSettingsKey[] = "UserAuthenticationSettings";

}  // namespace kestrum
