/*
 * Builds a printer's DEVMODE from a settings record by taking the user's default one and
 * overwriting its three parts in turn. The record goes into the plug-in part first; then the
 * public fields are read into a summary, corrected for paper and tray and written back; last the
 * PPD options are selected in the core part. The PPD found through the printer handle serves both
 * the tray lookup and the option selection. A missing DEVMODE, printer or PPD ends it with
 * nothing.
 */
#include "hosts/demo/settings_devmode.h"

#include <filesystem>

#include "driver-shared/devmode/core_data_to_devmode.h"
#include "driver-shared/devmode/devmode_to_core_data.h"
#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/ppd/ppd_feature_options.h"
#include "hosts/ps-driver-ui/core_feature_selection.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver/devmode/application_devmode.h"
#include "hosts/ps-driver/ppd/ppd_bins.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "settings/util/wide_text.h"
#include "winapi/spooler.h"

namespace demo {

namespace {

// The bin of the record's tray among the printer's bins; the automatic
// choice for a tray that is none of them.
WORD SourceOfTray(const psdriverui::PpdDescription& ppd, const settings::CoreData& record) {
    // The slot indexes the value table, so it is checked against the count first. A slot past the
    // end leaves `option` null; no bin can match then and the automatic choice is returned.
    const std::uint8_t slot = settings::Get<settings::field::InputSlot>(record);
    const char* option =
        slot < settings::kInputSlotValues.valueCount ? settings::kInputSlotValues.entries[slot].ppdOption : nullptr;
    const std::optional<std::size_t> feature = ppd.FindFeature("InputSlot");
    for (const psdriver::PpdBin& bin : psdriver::PpdBins(ppd)) {
        // `bin.option` is an index into the options of the InputSlot feature, so it is followed
        // only when the PPD has that feature and the bin has an option at all.
        if (option != nullptr && feature && bin.option &&
            ppd.Features()[*feature].options[*bin.option].keyword == option)
            return bin.code;
    }
    return static_cast<WORD>(DMBIN_FORMSOURCE);
}

// The record's PPD options as the core driver stores them when the
// user-interface plug-in hands them over on Apply.
void SelectRecordOptions(const psdriverui::PpdDescription& ppd, const settings::CoreData& record,
                         psdriver::DevmodeBuffer& devmode) {
    driver_shared::PpdOptionPairs pairs;
    driver_shared::CollectFeatureOptions(record, pairs);
    for (const driver_shared::PpdOptionPair& pair : pairs) {
        // A pair whose feature or option the PPD lacks is skipped; the default DEVMODE's choice
        // then stays.
        const std::optional<std::size_t> feature = ppd.FindFeature(pair.keyword);
        if (!feature) continue;
        if (const std::optional<std::size_t> option = ppd.Features()[*feature].FindOption(pair.option))
            psdriverui::SelectOption(devmode.CorePart(), *feature, *option);
    }
}

// The record's paper as the settings library hands it back: a paper of the
// system by its code, another standard paper by its size, a custom size
// as the core driver's own.
void TakeRecordPaper(const settings::CoreData& record, summary::DevModeSummary& summary) {
    constexpr std::uint32_t kMicrometresPerMillimetre = 1000;
    // At 10000 units to the millimetre, a custom width of 210 mm stands in the record as 2100000.
    constexpr std::uint32_t kRecordUnitsPerMillimetre = 10000;
    constexpr std::uint32_t kCorePaperCode = 0x7FFF;
    const std::int32_t id = settings::Get<settings::field::PageSize>(record);
    const settings::PaperSizeInfo* paper = settings::FindPaperSize(id);
    // An id the paper table does not know is treated like the custom paper and takes its size from
    // the custom fields.
    if (id == settings::kCustomPaperId || paper == nullptr) {
        // The form name bit is cleared here and set again only for a paper of the engine, so a
        // name left from the default DEVMODE cannot go along with the custom size.
        summary.SetFields((summary.Fields() | summary::kSummaryPaperCodeField) & ~summary::kSummaryFormNameField);
        summary.SetPaperCode(kCorePaperCode);
        summary.SetCustomSize(settings::Get<settings::field::CustomPageSizeWidth>(record),
                              settings::Get<settings::field::CustomPageSizeHeight>(record), kRecordUnitsPerMillimetre);
        // A custom paper of the device is a form of the spooler by its name.
        if (settings::Get<settings::field::PageSizeType>(record) == settings::values::PageSizeType::kFromEngine) {
            summary.SetFields(summary.Fields() | summary::kSummaryFormNameField);
            summary.SetFormName(settings::Utf8ToWideText(settings::GetText<settings::field::PageSizeName>(record)));
        }
        return;
    }
    settings::PaperEntry entry;
    entry.paperId = static_cast<std::uint32_t>(id);
    // A paper without a Windows code goes as DMPAPER_USER, with its width and height set below.
    entry.paperCode = paper->windowsPaperCode != 0 ? static_cast<std::uint32_t>(paper->windowsPaperCode)
                                                   : static_cast<std::uint32_t>(DMPAPER_USER);
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(id, kMicrometresPerMillimetre, settings::kDimensionsFromMicrometres, size);
    entry.width = static_cast<std::uint32_t>(size.width);
    entry.height = static_cast<std::uint32_t>(size.height);
    summary.SetPaper(entry);
    summary.SetFields(summary.Fields() & ~summary::kSummaryFormNameField);
}

}  // namespace

std::optional<psdriver::DevmodeBuffer> SettingsDevmode(const std::u16string& printerName,
                                                       const settings::CoreData& record) {
    std::optional<psdriver::DevmodeBuffer> devmode = psdriver::UserDefaultDevmode(printerName);
    // The plug-in part must have room for a whole private DEVMODE, or writing the record would run
    // past its end.
    if (!devmode || devmode->PluginPart().size() < driver_shared::kPrivateDevmodeSize) return std::nullopt;
    driver_shared::WritePartRecord(devmode->PluginPart().data(), record);
    // OpenPrinterW takes a pointer to writable text, so it gets a copy of the name.
    std::u16string name = printerName;
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW(name.data(), &printer, &access)) return std::nullopt;
    const std::optional<std::filesystem::path> ppdFile = psdriverui::ReadPrinterPpdFile(printer);
    const std::optional<psdriverui::PpdDescription> ppd =
        ppdFile ? psdriverui::PpdDescription::Read(*ppdFile) : std::nullopt;
    // The record's paper, orientation, resolution and tray go into the
    // public fields.
    summary::DevModeSummary publicFields;
    // This needs the open printer handle. The close follows directly, before the check of the PPD,
    // so that the early return does not leak the handle.
    driver_shared::DevmodeToCoreData(devmode->Public(), nullptr, &publicFields, printer);
    ClosePrinter(printer);
    if (!ppd) return std::nullopt;
    // Paper and tray are set after the read above, which fills the summary from the default
    // DEVMODE and would otherwise bring back the old ones.
    TakeRecordPaper(record, publicFields);
    publicFields.SetFields(publicFields.Fields() | summary::kSummaryDefaultSourceField);
    publicFields.SetDefaultSource(SourceOfTray(*ppd, record));
    driver_shared::CoreDataToDevmode(record, publicFields, *devmode->Public());
    SelectRecordOptions(*ppd, record, *devmode);
    return devmode;
}

}  // namespace demo
