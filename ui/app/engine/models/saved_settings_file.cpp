// Writing and reading the saved-settings file.
#include "ui/app/engine/models/saved_settings_file.h"

#include <algorithm>

#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "settings/text_form/text_form_reader.h"
#include "settings/text_form/text_form_writer.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"

namespace kestrum {

namespace {

constexpr char kLineEnd = '\n';
// Two digits for each byte of the summary.
constexpr std::size_t kPlatformDataDigits = 2 * summary::kDevModeSummarySize;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The bytes of a text of hexadecimal digit pairs and nothing else.
bool DecodeHexText(std::string_view digits, std::string& bytes) {
    // Everything is checked before the conversion, so `bytes` is untouched on refusal. Empty text
    // needs its own test because all_of accepts it.
    if (digits.empty() || digits.size() % 2 != 0 || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return false;
    // Sized beforehand because HexToBytes writes into the buffer in place; four digits make two
    // bytes.
    bytes.assign(digits.size() / 2, '\0');
    settings::HexToBytes(digits, reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

// The summary of a file for this platform: its digits (a stray last one is
// ignored) over the initial summary.
std::optional<summary::DevModeSummary> ReadPlatformData(std::string_view body) {
    const std::string data = GetSettingsFileValue(body, kSettingsFilePlatformDataKey);
    // The summary's bytes are taken over as they are, so a file of another platform gives no
    // summary even when its data has the right length.
    if (GetSettingsFileValue(body, kSettingsFilePlatformKey) != kSettingsFilePlatform) return std::nullopt;
    if (data.size() != kPlatformDataDigits && data.size() != kPlatformDataDigits + 1) return std::nullopt;
    summary::DevModeSummary result;
    summary::InitDevModeSummary(result);
    settings::HexToBytes(std::string_view(data).substr(0, kPlatformDataDigits), result.Bytes(),
                         summary::kDevModeSummarySize);
    return result;
}

}  // namespace

// Nothing is escaped: a line break inside a value would end it early on reading. The record's text
// therefore goes in as hexadecimal digits.
void AppendSettingsFileLine(std::string& body, std::string_view key, std::string_view value) {
    body.append(key);
    body.push_back('=');
    body.append(value);
    body.push_back(kLineEnd);
}

std::string GetSettingsFileValue(std::string_view body, std::string_view key) {
    // With "=" in the marker, a key does not match a longer key that begins with it: "CoreData="
    // passes over "CoreDataVersion=". As the first marker counts, a value must not contain the
    // marker of a key written after it.
    std::string marker(key);
    marker.push_back('=');
    const std::size_t at = body.find(marker);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + marker.size();
    const std::size_t end = body.find(kLineEnd, start);
    if (end == std::string_view::npos) return {};
    return std::string(body.substr(start, end - start));
}

std::string SettingsFileBody(const settings::CoreData& record, const summary::DevModeSummary& summary) {
    const std::string text = settings::CoreDataToText(record);
    std::string body;
    AppendSettingsFileLine(body, kSettingsFileVersionKey, kSettingsFileVersion);
    AppendSettingsFileLine(body, kSettingsFileRecordVersionKey, settings::CoreDataVersionText());
    AppendSettingsFileLine(body, kSettingsFileDescriptionKey, settings::SchemaDescription());
    AppendSettingsFileLine(body, kSettingsFileRecordKey, settings::BytesToHex(text.data(), text.size()));
    AppendSettingsFileLine(body, kSettingsFilePlatformKey, kSettingsFilePlatform);
    AppendSettingsFileLine(body, kSettingsFilePlatformDataKey,
                           settings::BytesToHex(summary.Bytes(), summary::kDevModeSummarySize));
    return body;
}

std::string EncodeSettingsFile(const settings::CoreData& record, const summary::DevModeSummary& summary) {
    const std::string body = SettingsFileBody(record, summary);
    return settings::Base64Encode(body.data(), body.size());
}

// The checks run from the outer layer inwards, each working on what the one before produced. All
// refusals come before the first write to `content`, and new checks must keep to that.
SettingsFileError ReadSettingsFile(std::string_view fileText, SettingsFileContent& content) {
    if (fileText.empty()) return SettingsFileError::kEmptyFile;
    std::string body;
    if (!settings::Base64DecodeAll(fileText, body)) return SettingsFileError::kNotBase64;
    if (body.empty()) return SettingsFileError::kEmptyBody;
    if (GetSettingsFileValue(body, kSettingsFileVersionKey).empty()) return SettingsFileError::kNoVersion;
    const std::string digits = GetSettingsFileValue(body, kSettingsFileRecordKey);
    if (digits.empty()) return SettingsFileError::kNoRecord;
    std::string text;
    if (!DecodeHexText(digits, text)) return SettingsFileError::kRecordNotHex;
    settings::CoreDataFromText(text, content.record);
    // A missing or unsuitable summary is no error: the field is emptied, even if the caller's
    // `content` held one, and the record still counts.
    content.summary = ReadPlatformData(body);
    return SettingsFileError::kNone;
}

std::u16string SettingsFileWildcard(std::u16string_view localised) {
    // The count also guards back(), which must not be called on an empty text: with no "|" the
    // second test is skipped. "Files|*.pdcfg" is kept, while "Files|" has no pattern and gives way
    // to the built-in text.
    const bool usable = std::count(localised.begin(), localised.end(), u'|') == 1 && localised.back() != u'|';
    return std::u16string(usable ? localised : kBuiltInSettingsFileWildcard);
}

}  // namespace kestrum
