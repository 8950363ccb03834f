// The saved-settings file (".pdcfg"): the Base64 text of a body of
// "key=value\n" lines that carries a settings record in its text form and
// the paper summary of the public DEVMODE. Reading a file is all or
// nothing: a damaged file is refused with the reason and changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"

namespace kestrum {

// The body's keys, in the order a file writes them.
inline constexpr std::string_view kSettingsFileVersionKey = "SavedSettingsVersionNumber";
inline constexpr std::string_view kSettingsFileRecordVersionKey = "CoreDataVersion";
inline constexpr std::string_view kSettingsFileDescriptionKey = "CoreDataDescription";
inline constexpr std::string_view kSettingsFileRecordKey = "CoreData";
inline constexpr std::string_view kSettingsFilePlatformKey = "Platform";
inline constexpr std::string_view kSettingsFilePlatformDataKey = "PlatformData";

inline constexpr std::string_view kSettingsFileVersion = "2";
inline constexpr std::string_view kSettingsFilePlatform = "Windows";
inline constexpr std::u16string_view kBuiltInSettingsFileWildcard = u"Settings files (*.pdcfg)|*.pdcfg";

// Appends key "=" value "\n".
void AppendSettingsFileLine(std::string& body, std::string_view key, std::string_view value);

// The text between the first "key=" anywhere in the body and the next "\n"
// after it; empty when the key is missing or no "\n" follows.
std::string GetSettingsFileValue(std::string_view body, std::string_view key);

// The body of the six lines for a record already prepared for saving
// (printer-wide options reset, neutral favourite header).
std::string SettingsFileBody(const settings::CoreData& record, const summary::DevModeSummary& summary);

// The file's whole text: the Base64 of the body.
std::string EncodeSettingsFile(const settings::CoreData& record, const summary::DevModeSummary& summary);

enum class SettingsFileError {
    kNone,
    kEmptyFile,
    kNotBase64,     // the text does not decode
    kEmptyBody,     // it decodes to nothing
    kNoVersion,     // no SavedSettingsVersionNumber value
    kNoRecord,      // no CoreData value
    kRecordNotHex,  // CoreData is not pairs of hexadecimal digits
};

// What a file gives: the record read from its text form over the default
// record and validated, and the summary when the file carries one for this
// platform.
struct SettingsFileContent {
    settings::CoreData record;
    std::optional<summary::DevModeSummary> summary;
};

// Reads the file's whole text into `content`, which is written only on
// success. "CoreDataVersion" and "CoreDataDescription" are not needed: the
// text form is read by field name, so a file of another schema gives the
// fields both schemas know, and defaults for the others.
SettingsFileError ReadSettingsFile(std::string_view fileText, SettingsFileContent& content);

// The localised wildcard when it holds exactly one "|" and does not end in
// one; the built-in wildcard otherwise.
std::u16string SettingsFileWildcard(std::u16string_view localised);

}  // namespace kestrum
