// The 158-byte summary of the public DEVMODE's paper values that the
// user-interface plug-in and the user-interface library exchange by value.
// Little-endian, packed:
//
//   offset  size  field
//        0     4  fields: DEVMODE field flags of the values given
//                 (0x2 paper code, 0x4 length, 0x8 width, 0x200 default
//                 source, 0x10000 form name)
//        4     4  paper code (DMPAPER; 0x7FFF the PostScript custom size)
//        8     4  paper length, 0.1 mm
//       12     4  paper width, 0.1 mm
//       16   130  form name, UTF-16: at most 64 characters and a NUL
//      146     4  default source (DMBIN)
//      150     4  custom page width, 0.1 mm (0: none)
//      154     4  custom page height, 0.1 mm (0: none)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/paper/paper_entry.h"

namespace summary {

inline constexpr std::size_t kDevModeSummarySize = 158;
inline constexpr std::size_t kSummaryFormNameLength = 64;
inline constexpr std::uint32_t kDefaultSummaryFields = 0x202;
inline constexpr std::uint32_t kPostScriptCustomPaperCode = 0x7FFF;
inline constexpr std::uint32_t kNoNearPaperCode = 256;
inline constexpr std::uint32_t kUserDefinedPaperCode = 256;

// The DEVMODE field flags of the summary's values.
inline constexpr std::uint32_t kSummaryPaperCodeField = 0x2;
inline constexpr std::uint32_t kSummaryPaperLengthField = 0x4;
inline constexpr std::uint32_t kSummaryPaperWidthField = 0x8;
inline constexpr std::uint32_t kSummaryDefaultSourceField = 0x200;
inline constexpr std::uint32_t kSummaryFormNameField = 0x10000;

class DevModeSummary {
public:
    DevModeSummary() noexcept : bytes_{} {}

    std::uint32_t Fields() const noexcept { return Word(kFieldsOffset); }
    void SetFields(std::uint32_t value) noexcept { SetWord(kFieldsOffset, value); }
    std::uint32_t PaperCode() const noexcept { return Word(kPaperCodeOffset); }
    void SetPaperCode(std::uint32_t value) noexcept { SetWord(kPaperCodeOffset, value); }
    std::uint32_t PaperLength() const noexcept { return Word(kPaperLengthOffset); }
    void SetPaperLength(std::uint32_t value) noexcept { SetWord(kPaperLengthOffset, value); }
    std::uint32_t PaperWidth() const noexcept { return Word(kPaperWidthOffset); }
    void SetPaperWidth(std::uint32_t value) noexcept { SetWord(kPaperWidthOffset, value); }
    std::uint32_t DefaultSource() const noexcept { return Word(kDefaultSourceOffset); }
    void SetDefaultSource(std::uint32_t value) noexcept { SetWord(kDefaultSourceOffset, value); }
    std::uint32_t CustomWidth() const noexcept { return Word(kCustomWidthOffset); }
    void SetCustomWidth(std::uint32_t value) noexcept { SetWord(kCustomWidthOffset, value); }
    std::uint32_t CustomHeight() const noexcept { return Word(kCustomHeightOffset); }
    void SetCustomHeight(std::uint32_t value) noexcept { SetWord(kCustomHeightOffset, value); }

    // Up to the first NUL of the 65 units.
    std::u16string FormName() const;
    // At most 64 characters; the rest of the field is zero.
    void SetFormName(std::u16string_view name) noexcept;

    // Makes the entry the summary's paper: code and form name (at most 64
    // units), and for a device custom paper or a code of 0 or 256 its size
    // in 0.1 mm, rounded half up; other papers clear the size and its
    // flags. The default source and the custom page size stay.
    void SetPaper(const settings::PaperEntry& entry);
    // The summary's paper as an entry (sizes in 1/1000 mm); always true.
    bool GetPaperEntry(settings::PaperEntry* entry) const;
    // Whether the summary's paper size (both flags set, neither 0) lies
    // within `tolerance` of the size; all in 1/1000 mm, a zero size never
    // matches.
    bool SizeMatches(std::uint32_t width, std::uint32_t height, std::uint32_t tolerance) const;
    // The custom page size from units of 1/units mm (0 taken as 1), rounded
    // half up; the field flags are left alone.
    void SetCustomSize(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre);

    std::uint8_t* Bytes() noexcept { return bytes_.data(); }
    const std::uint8_t* Bytes() const noexcept { return bytes_.data(); }

    friend bool operator==(const DevModeSummary&, const DevModeSummary&) = default;

private:
    static constexpr std::size_t kFieldsOffset = 0;
    static constexpr std::size_t kPaperCodeOffset = 4;
    static constexpr std::size_t kPaperLengthOffset = 8;
    static constexpr std::size_t kPaperWidthOffset = 12;
    static constexpr std::size_t kFormNameOffset = 16;
    static constexpr std::size_t kFormNameUnits = kSummaryFormNameLength + 1;
    static constexpr std::size_t kDefaultSourceOffset = 146;
    static constexpr std::size_t kCustomWidthOffset = 150;
    static constexpr std::size_t kCustomHeightOffset = 154;
    static_assert(kFormNameOffset + 2 * kFormNameUnits == kDefaultSourceOffset);
    static_assert(kCustomHeightOffset + 4 == kDevModeSummarySize);

    std::uint32_t Word(std::size_t offset) const noexcept;
    void SetWord(std::size_t offset, std::uint32_t value) noexcept;

    std::array<std::uint8_t, kDevModeSummarySize> bytes_;
};

static_assert(sizeof(DevModeSummary) == kDevModeSummarySize);
static_assert(alignof(DevModeSummary) == 1);

// The Windows paper code whose size lies within 1/1000 mm of the size
// (0.1 mm), else the closest in area among those within 1 mm each way
// (the lowest code on a tie), else 256.
std::uint32_t NearestDmPaperCode(std::uint32_t width, std::uint32_t height);

// Fields 0x202, default source 15 (DMBIN_FORMSOURCE), the code of the
// locale's default paper and its size as the custom page size.
void InitDevModeSummary(DevModeSummary& summary);

}  // namespace summary
