/*
 * Converts lists of paper names and tone curves to Base64 text and back through byte records of
 * fixed size. Encoding fills one buffer with all records and then converts it as a whole; decoding
 * checks the total length before it cuts the bytes into records. Fields are placed by explicit
 * offsets and byte order, so the stored form does not depend on how the compiler lays out the
 * structures. A separate step copies hidden marks from an old paper list to a new one by name.
 */
#include "ui/app/device/device_list_records.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "settings/record/byte_order.h"
#include "settings/util/base64.h"

namespace kestrum {

namespace {

constexpr std::size_t kNumberOffset = 0;
constexpr std::size_t kNameOffset = 2;
constexpr std::size_t kNameSize = sizeof(device::PaperNameEntry::name);
constexpr std::size_t kHiddenOffset = 91;
constexpr std::size_t kTypeOffset = 92;
constexpr std::size_t kWeightOffset = 96;
constexpr std::size_t kColorOffset = 100;
constexpr std::size_t kPrepunchedOffset = 104;
constexpr std::size_t kCurveNameSize = sizeof(device::ToneCurveName::name);

// Changing the size of a name array would shift the stored fields, so it stops the build here. The
// name must fill bytes 2 to 90, 89 in all, and the last number bytes 104 to 107.
static_assert(kNameOffset + kNameSize == kHiddenOffset && kPrepunchedOffset + 4 == kPaperNameRecordSize);
static_assert(kCurveNameSize == kToneCurveRecordSize);

using PaperRecord = std::span<std::uint8_t, kPaperNameRecordSize>;
using ConstPaperRecord = std::span<const std::uint8_t, kPaperNameRecordSize>;

// The low byte goes first whatever the processor: 0x1234 is stored as 0x34, 0x12.
void StoreWord(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t LoadWord(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

void StoreNumber(std::uint8_t* at, std::int32_t value) {
    settings::StoreLittleEndian32(at, static_cast<std::uint32_t>(value));
}

std::int32_t LoadNumber(const std::uint8_t* at) { return static_cast<std::int32_t>(settings::LoadLittleEndian32(at)); }

void EncodePaper(const device::PaperNameEntry& paper, PaperRecord record) {
    std::fill(record.begin(), record.end(), std::uint8_t{0});
    StoreWord(&record[kNumberOffset], paper.paperNumber);
    std::memcpy(&record[kNameOffset], paper.name, kNameSize);
    // Forces a terminator even if the array was full, so at most 88 bytes of a name survive.
    record[kNameOffset + kNameSize - 1] = 0;
    record[kHiddenOffset] = paper.userFlag;
    StoreNumber(&record[kTypeOffset], paper.type);
    StoreNumber(&record[kWeightOffset], paper.weight);
    StoreNumber(&record[kColorOffset], paper.color);
    StoreNumber(&record[kPrepunchedOffset], paper.prepunched);
}

device::PaperNameEntry DecodePaper(ConstPaperRecord record) {
    device::PaperNameEntry paper;
    paper.paperNumber = LoadWord(&record[kNumberOffset]);
    std::memcpy(paper.name, &record[kNameOffset], kNameSize);
    // The stored text may come from elsewhere than EncodePaper, so the terminator is set again
    // rather than relied on.
    paper.name[kNameSize - 1] = '\0';
    paper.userFlag = record[kHiddenOffset];
    paper.type = LoadNumber(&record[kTypeOffset]);
    paper.weight = LoadNumber(&record[kWeightOffset]);
    paper.color = LoadNumber(&record[kColorOffset]);
    paper.prepunched = LoadNumber(&record[kPrepunchedOffset]);
    return paper;
}

// The decoded bytes when the text is Base64 of whole records.
std::optional<std::vector<std::uint8_t>> DecodeRecords(const std::string& text, std::size_t recordSize) {
    // The empty text is a valid empty list, distinct from the nullopt that reports a malformed
    // one.
    if (text.empty()) return std::vector<std::uint8_t>();
    std::string decoded;
    // A partial record rejects the whole text: 216 bytes are two papers, while 200 bytes give
    // nullopt.
    if (!settings::Base64DecodeAll(text, decoded) || decoded.size() % recordSize != 0) return std::nullopt;
    return std::vector<std::uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace

std::string EncodePaperNames(const PaperNames& papers) {
    std::vector<std::uint8_t> bytes(papers.size() * kPaperNameRecordSize, 0);
    for (std::size_t i = 0; i < papers.size(); ++i) {
        // The span covers exactly one record; the paper at index 2 starts at byte 216.
        EncodePaper(papers[i], PaperRecord(&bytes[i * kPaperNameRecordSize], kPaperNameRecordSize));
    }
    return settings::Base64Encode(bytes.data(), bytes.size());
}

std::string EncodeToneCurves(const ToneCurves& curves) {
    std::vector<std::uint8_t> bytes(curves.size() * kToneCurveRecordSize, 0);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        std::uint8_t* record = &bytes[i * kToneCurveRecordSize];
        // Copies up to the name's terminator and at most 511 bytes. The buffer began as zeros, so
        // the rest of the record stays zero and the name is terminated.
        std::memcpy(record, curves[i].name, strnlen(curves[i].name, kCurveNameSize - 1));
    }
    return settings::Base64Encode(bytes.data(), bytes.size());
}

std::optional<PaperNames> DecodePaperNames(const std::string& text) {
    const std::optional<std::vector<std::uint8_t>> bytes = DecodeRecords(text, kPaperNameRecordSize);
    if (!bytes) return std::nullopt;
    PaperNames papers;
    for (std::size_t at = 0; at < bytes->size(); at += kPaperNameRecordSize) {
        papers.push_back(DecodePaper(ConstPaperRecord(&(*bytes)[at], kPaperNameRecordSize)));
    }
    return papers;
}

std::optional<ToneCurves> DecodeToneCurves(const std::string& text) {
    const std::optional<std::vector<std::uint8_t>> bytes = DecodeRecords(text, kToneCurveRecordSize);
    if (!bytes) return std::nullopt;
    ToneCurves curves;
    for (std::size_t at = 0; at < bytes->size(); at += kToneCurveRecordSize) {
        device::ToneCurveName curve;
        std::memcpy(curve.name, &(*bytes)[at], kCurveNameSize);
        curve.name[kCurveNameSize - 1] = '\0';
        curves.push_back(curve);
    }
    return curves;
}

// Searches the old list from its start for each fresh paper, so among old papers of equal name the
// first decides. A fresh paper without a match keeps the mark it came with.
void CarryHiddenMarks(const PaperNames& old, PaperNames& fresh) {
    for (device::PaperNameEntry& paper : fresh) {
        // Unnamed papers would all match one another, so they are left alone.
        if (paper.name[0] == '\0') continue;
        const auto same = std::find_if(old.begin(), old.end(), [&](const device::PaperNameEntry& before) {
            return std::strncmp(before.name, paper.name, kNameSize) == 0;
        });
        if (same != old.end()) paper.userFlag = same->userFlag;
    }
}

}  // namespace kestrum
