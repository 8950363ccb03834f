// The parameter block of one tab sheet, handed to the process that prints
// it in a shared mapping: a little-endian byte image of 194,256 bytes.
//
//   offset    size  field
//        0       8  module of the plug-in in the process that runs the worker
//        8       8  printer handle of the main job (null in the child)
//       16   8,194  printer name, 4,097 UTF-16 units with the NUL
//    8,210 131,074  output file, 65,537 UTF-16 units with the NUL
//  139,284   8,194  document name, 4,097 UTF-16 units with the NUL
//  147,478       2  orientation
//  147,480       2  scale
//  147,482  25,557  settings record
//  173,039       1  zero
//  173,040       4  job id of the main job
//  173,044       4  tab bytes: kind, tab set, flag, tab number
//  173,048  21,203  tab text, UTF-8 with its NUL, zero-filled
//  194,251       1  zero
//  194,252       4  result: 0 when the tab job completed, else 1
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/lists/tabs/tab_descriptor.h"
#include "settings/record/core_data.h"

namespace ostrak {

struct RequestField {
    std::uint64_t offset;
    std::uint64_t size;
};

inline constexpr std::uint64_t kRequestNameUnits = 4097;
inline constexpr std::uint64_t kRequestPathUnits = 65537;
inline constexpr std::uint64_t kRequestTabTextBytes = 21203;

inline constexpr RequestField kRequestModule{0, 8};
inline constexpr RequestField kRequestPrinter{8, 8};
inline constexpr RequestField kRequestPrinterName{16, 2 * kRequestNameUnits};
inline constexpr RequestField kRequestOutputFile{8210, 2 * kRequestPathUnits};
inline constexpr RequestField kRequestDocumentName{139284, 2 * kRequestNameUnits};
inline constexpr RequestField kRequestOrientation{147478, 2};
inline constexpr RequestField kRequestScale{147480, 2};
inline constexpr RequestField kRequestSettings{147482, settings::kCoreDataSize};
inline constexpr RequestField kRequestJobId{173040, 4};
inline constexpr RequestField kRequestTabBytes{173044, 4};
inline constexpr RequestField kRequestTabText{173048, kRequestTabTextBytes};
inline constexpr RequestField kRequestResult{194252, 4};
inline constexpr std::uint64_t kTabSheetRequestSize = 194256;

constexpr std::uint64_t End(RequestField field) { return field.offset + field.size; }
static_assert(End(kRequestModule) == kRequestPrinter.offset);
static_assert(End(kRequestPrinter) == kRequestPrinterName.offset);
static_assert(End(kRequestPrinterName) == kRequestOutputFile.offset);
static_assert(End(kRequestOutputFile) == kRequestDocumentName.offset);
static_assert(End(kRequestDocumentName) == kRequestOrientation.offset);
static_assert(End(kRequestOrientation) == kRequestScale.offset);
static_assert(End(kRequestScale) == kRequestSettings.offset);
// One zero byte after the settings and after the tab text.
static_assert(End(kRequestSettings) + 1 == kRequestJobId.offset);
static_assert(End(kRequestJobId) == kRequestTabBytes.offset);
static_assert(End(kRequestTabBytes) == kRequestTabText.offset);
static_assert(End(kRequestTabText) + 1 == kRequestResult.offset);
static_assert(End(kRequestResult) == kTabSheetRequestSize);

// Results the worker stores.
inline constexpr std::uint32_t kTabSheetPrinted = 0;
inline constexpr std::uint32_t kTabSheetNotPrinted = 1;

class TabSheetRequest {
public:
    // Every byte zero.
    TabSheetRequest() : bytes_(kTabSheetRequestSize) {}

    std::span<std::uint8_t, kTabSheetRequestSize> Bytes() {
        return std::span<std::uint8_t, kTabSheetRequestSize>(bytes_.data(), kTabSheetRequestSize);
    }
    std::span<const std::uint8_t, kTabSheetRequestSize> Bytes() const {
        return std::span<const std::uint8_t, kTabSheetRequestSize>(bytes_.data(), kTabSheetRequestSize);
    }

    std::uint64_t Module() const { return LoadUnsigned(kRequestModule); }
    void SetModule(std::uint64_t module) { StoreUnsigned(kRequestModule, module); }
    std::uint64_t Printer() const { return LoadUnsigned(kRequestPrinter); }
    void SetPrinter(std::uint64_t printer) { StoreUnsigned(kRequestPrinter, printer); }

    // Texts are cut to their arrays; a read gives none when the array holds
    // no NUL.
    void SetPrinterName(std::u16string_view name) { StoreWide(kRequestPrinterName, name); }
    std::optional<std::u16string> PrinterName() const { return LoadWide(kRequestPrinterName); }
    void SetOutputFile(std::u16string_view path) { StoreWide(kRequestOutputFile, path); }
    std::optional<std::u16string> OutputFile() const { return LoadWide(kRequestOutputFile); }
    void SetDocumentName(std::u16string_view name) { StoreWide(kRequestDocumentName, name); }
    std::optional<std::u16string> DocumentName() const { return LoadWide(kRequestDocumentName); }

    std::int16_t Orientation() const { return static_cast<std::int16_t>(LoadUnsigned(kRequestOrientation)); }
    void SetOrientation(std::int16_t value) { StoreUnsigned(kRequestOrientation, static_cast<std::uint16_t>(value)); }
    std::int16_t Scale() const { return static_cast<std::int16_t>(LoadUnsigned(kRequestScale)); }
    void SetScale(std::int16_t value) { StoreUnsigned(kRequestScale, static_cast<std::uint16_t>(value)); }

    settings::CoreData Settings() const;
    void SetSettings(const settings::CoreData& record);

    std::uint32_t JobId() const { return static_cast<std::uint32_t>(LoadUnsigned(kRequestJobId)); }
    void SetJobId(std::uint32_t id) { StoreUnsigned(kRequestJobId, id); }

    // The tab bytes and text; the text is cut at a UTF-8 character boundary.
    settings::TabDescriptor Tab() const;
    void SetTab(const settings::TabDescriptor& tab);

    std::uint32_t Result() const { return static_cast<std::uint32_t>(LoadUnsigned(kRequestResult)); }
    void SetResult(std::uint32_t result) { StoreUnsigned(kRequestResult, result); }

private:
    std::uint64_t LoadUnsigned(RequestField field) const;
    void StoreUnsigned(RequestField field, std::uint64_t value);
    std::optional<std::u16string> LoadWide(RequestField field) const;
    void StoreWide(RequestField field, std::u16string_view text);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace ostrak
