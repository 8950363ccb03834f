/*
 * Reads the public DEVMODE fields once and feeds two receivers: a set of carried values that is
 * applied to the settings record, and a summary of the public fields. The paper is the hard part:
 * DecidePaper gathers the flagged fields, ChoosePaper looks for a standard paper or a size, and
 * DescribeCustomPaper names and classifies what remains custom. The resulting PaperChoice goes to
 * both receivers, so record and summary describe the same paper. The comparison with the record
 * has to come before the values are applied.
 */
#include "driver-shared/devmode/devmode_to_core_data.h"

#include <optional>
#include <string>
#include <vector>

#include "driver-shared/devmode/core_private_part.h"
#include "driver-shared/devmode/devmode_paper.h"
#include "driver-shared/devmode/devmode_resolution.h"
#include "driver-shared/devmode/devmode_values.h"
#include "driver-shared/printer/bin_cache.h"
#include "driver-shared/printer/paper_entry.h"
#include "driver-shared/printer/spooler_forms.h"
#include "driver-shared/printer/stored_installable_options.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"
#include "settings/util/wide_text.h"

namespace driver_shared {

namespace field = settings::field;
namespace values = settings::values;

namespace {

constexpr std::int32_t kCoreCustomPaperCode = 0x7FFF;
// DEVMODE sizes are in 0.1 mm.
constexpr std::uint32_t kDevmodeUnitsPerMillimetre = 10;
// 0.1 mm to the record's 1/10000 mm.
constexpr std::uint32_t kDevmodeToRecordLength = 1000;
constexpr DWORD kSummaryPaperFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;

struct PaperSize01mm {
    std::uint32_t width;
    std::uint32_t length;
};

bool Has(const DEVMODEW& devmode, DWORD flag) { return (devmode.dmFields & flag) != 0; }

void SetFields(summary::DevModeSummary& summary, DWORD fields, bool set) {
    summary.SetFields(set ? summary.Fields() | fields : summary.Fields() & ~fields);
}

// A form of 210000 micrometres gives 2100; a zero or negative length gives 0.
std::uint32_t FormLengthTo01mm(LONG micrometres) {
    const std::int32_t length = settings::RescaleSigned(micrometres, 1000, kDevmodeUnitsPerMillimetre);
    return length > 0 ? static_cast<std::uint32_t>(length) : 0;
}

PaperSize01mm FormSize(const SpoolerForm& form) {
    return {FormLengthTo01mm(form.width), FormLengthTo01mm(form.height)};
}

// The form at the position when it has the name, else the first of that name.
const SpoolerForm* FormNamed(const std::vector<SpoolerForm>& forms, std::int32_t position, const std::u16string& name) {
    // Trying the position first lets dmPaperSize pick between forms whose names differ only in
    // case.
    if (const SpoolerForm* form = FormAtPosition(forms, position);
        form && settings::WideNamesEqualIgnoringCase(form->name, name)) {
        return form;
    }
    return FormAtPosition(forms, static_cast<std::int64_t>(FormPositionOfName(forms, name)));
}

// The core driver's custom page size in 0.1 mm, when it holds one.
std::optional<PaperSize01mm> CoreCustomSize01mm(const DEVMODEW& devmode) {
    const std::optional<CoreCustomPageSize> custom = ReadCoreCustomPageSize(&devmode);
    // A pair with either side 0 counts as no custom size.
    if (!custom || custom->width == 0 || custom->length == 0) return std::nullopt;
    // Rounds to the nearest 0.1 mm: 279449 gives 2794 and 279450 gives 2795. The sum is 64 bits
    // wide, so adding 50 cannot wrap.
    return PaperSize01mm{static_cast<std::uint32_t>((std::uint64_t{custom->width} + 50) / 100),
                         static_cast<std::uint32_t>((std::uint64_t{custom->length} + 50) / 100)};
}

// What the DEVMODE's paper fields stand for.
struct PaperChoice {
    // These defaults stand for an unnamed user-defined paper. A DEVMODE that flags only a width
    // and a length keeps this code and is matched by its size.
    std::int32_t code = DMPAPER_USER;
    std::int32_t id = settings::kCustomPaperId;
    std::u16string name;
    std::optional<PaperSize01mm> size;  // given by the DEVMODE or found for it
    std::uint8_t type = settings::values::PageSizeType::kNotFromEngine;
};

// The standard paper, or the custom size, looking the form database and
// the core driver's custom size up when the fields give no size of their
// own.
void ChoosePaper(const DEVMODEW& devmode, HANDLE printer, PaperChoice& choice) {
    const PaperSize01mm given = choice.size.value_or(PaperSize01mm{0, 0});
    choice.id = PaperIdFromDevmode(choice.code, choice.name, given.width, given.length, kDevmodeUnitsPerMillimetre);
    // The forms are read from the spooler only when the fields gave neither a standard paper nor a
    // size. A standard paper found by code alone leaves with an empty size, and the summary then
    // gets no length or width flag.
    if (choice.id != settings::kCustomPaperId || choice.size) return;

    const std::vector<SpoolerForm> forms = ReadSpoolerForms(printer);
    const std::int32_t position = devmode.dmPaperSize;
    if (Has(devmode, DM_FORMNAME)) {
        if (const SpoolerForm* form = FormNamed(forms, position, choice.name)) {
            choice.size = FormSize(*form);
            // The second lookup has the form's size to go by, so a form can still turn out to be a
            // standard paper. If it does not, the paper stays custom with the form's size.
            choice.id = PaperIdFromDevmode(choice.code, choice.name, choice.size->width, choice.size->length,
                                           kDevmodeUnitsPerMillimetre);
            return;
        }
    }
    // This comes after the name, so a form found by name wins over the core driver's custom size.
    // Without a usable custom size the search goes on to the form at the position.
    if (Has(devmode, DM_PAPERSIZE) && choice.code == kCoreCustomPaperCode) {
        if (const std::optional<PaperSize01mm> custom = CoreCustomSize01mm(devmode)) {
            choice.size = custom;
            return;
        }
    }
    // As a last resort dmPaperSize is taken as a position in the form list, and the form found
    // there replaces the DEVMODE's own form name. If there is none, the size stays empty and
    // CarryPaper falls back on the raw members.
    if (const SpoolerForm* form = FormAtPosition(forms, position)) {
        choice.name = form->name;
        choice.size = FormSize(*form);
        if (Has(devmode, DM_PAPERSIZE)) {
            choice.id = PaperIdFromDevmode(choice.code, choice.name, choice.size->width, choice.size->length,
                                           kDevmodeUnitsPerMillimetre);
        }
    }
}

// The custom size's name and kind: the core driver's custom page size is
// the built-in custom size; a stored custom paper of the same name lends
// its name, and makes it a device paper when its kind says so.
void DescribeCustomPaper(settings::PrinterHandle& printer, bool coreCustomCode, PaperChoice& choice) {
    namespace values = settings::values;
    // This kind holds unless a stored paper of the same name is a device paper.
    choice.type = coreCustomCode ? values::PageSizeType::kBuiltInCustomSize : values::PageSizeType::kNotFromEngine;
    std::vector<PaperEntry> papers;
    ReadLastCustomPapers(&printer, papers);
    for (const PaperEntry& paper : papers) {
        const std::u16string paperName = settings::Utf8ToWideText(paper.name);
        // The first match ends the search and lends its stored spelling, so a name differing only
        // in case is replaced by the stored one. Without a match the name stays as it is.
        if (!settings::WideNamesEqualIgnoringCase(paperName, choice.name)) continue;
        choice.name = paperName;
        if (paper.kind == kPaperKindDeviceCustom) choice.type = values::PageSizeType::kFromEngine;
        return;
    }
}

PaperChoice DecidePaper(const DEVMODEW& devmode, settings::PrinterHandle& printer) {
    PaperChoice choice;
    if (Has(devmode, DM_PAPERSIZE)) choice.code = devmode.dmPaperSize;
    // The array may be filled to the end without a terminating zero, so the read is bounded by its
    // length.
    if (Has(devmode, DM_FORMNAME)) choice.name = settings::BoundedWideText(devmode.dmFormName, CCHFORMNAME);
    // One dimension alone does not make a size; the lookup then works as if neither were given.
    if (Has(devmode, DM_PAPERWIDTH) && Has(devmode, DM_PAPERLENGTH)) {
        // The members are signed 16-bit numbers; reading them as unsigned turns -25536 back into
        // 40000 instead of a huge 32-bit value.
        choice.size = PaperSize01mm{static_cast<std::uint16_t>(devmode.dmPaperWidth),
                                    static_cast<std::uint16_t>(devmode.dmPaperLength)};
    }
    ChoosePaper(devmode, printer.Handle(), choice);
    // This must follow ChoosePaper, which settles whether the paper is custom and may replace the
    // name that is compared with the stored papers.
    if (choice.id == settings::kCustomPaperId) {
        DescribeCustomPaper(printer, Has(devmode, DM_PAPERSIZE) && choice.code == kCoreCustomPaperCode, choice);
    }
    return choice;
}

void CarryPaper(const DEVMODEW& devmode, const PaperChoice& choice, DevmodeValues& carried) {
    if (choice.id == settings::kCustomPaperId) {
        const PaperSize01mm size = choice.size.value_or(PaperSize01mm{
            static_cast<std::uint16_t>(devmode.dmPaperWidth), static_cast<std::uint16_t>(devmode.dmPaperLength)});
        // The record counts in 1/10000 mm: 2100 (210 mm) becomes 2100000.
        carried.customPageSizeWidth = size.width * kDevmodeToRecordLength;
        carried.customPageSizeHeight = size.length * kDevmodeToRecordLength;
    } else {
        // Zeros are carried explicitly for a standard paper. DiffersFromRecord reads the width
        // after every paper step, so both branches have to set it.
        carried.customPageSizeWidth = 0;
        carried.customPageSizeHeight = 0;
    }
    carried.pageSize = static_cast<std::uint8_t>(choice.id);
    carried.pageSizeType = choice.type;
    carried.pageSizeName = settings::WideToUtf8Text(choice.name);
}

void SummarisePaper(const DEVMODEW& devmode, const PaperChoice& choice, summary::DevModeSummary& summary) {
    if (choice.size) {
        summary.SetPaperLength(choice.size->length);
        summary.SetPaperWidth(choice.size->width);
    }
    // Without a size the summary's old numbers remain, but the cleared flags mark them as not
    // valid.
    SetFields(summary, DM_PAPERLENGTH | DM_PAPERWIDTH, choice.size.has_value());
    summary.SetPaperCode(static_cast<std::uint16_t>(choice.code));
    SetFields(summary, DM_PAPERSIZE, true);
    // The core driver's custom size goes into the summary whichever paper was chosen, because
    // CoreDataToDevmode later writes the summary's custom size back. On that way 279430
    // micrometres becomes 2794 and returns as 279400. When the core part holds none, the summary's
    // custom size is left alone.
    if (const std::optional<PaperSize01mm> custom = CoreCustomSize01mm(devmode)) {
        summary.SetCustomWidth(custom->width);
        summary.SetCustomHeight(custom->length);
    }
    summary.SetFormName(choice.name);
    SetFields(summary, DM_FORMNAME, !choice.name.empty());
}

void SummariseNoPaper(summary::DevModeSummary& summary) {
    SetFields(summary, kSummaryPaperFields, false);
    summary.SetFormName(u"");
}

void SummariseSource(const DEVMODEW& devmode, summary::DevModeSummary& summary) {
    if (Has(devmode, DM_DEFAULTSOURCE)) summary.SetDefaultSource(static_cast<std::uint16_t>(devmode.dmDefaultSource));
    SetFields(summary, DM_DEFAULTSOURCE, Has(devmode, DM_DEFAULTSOURCE));
}

// The tray of the source; nothing for a source no bin of the printer has.
std::optional<std::uint8_t> SlotOfSource(const DEVMODEW& devmode, settings::PrinterHandle& printer) {
    // The automatic source has a fixed tray value, so it needs no look at the printer.
    if (devmode.dmDefaultSource == DMBIN_AUTO) return settings::values::InputSlot::kAuto;
    const settings::InstallableOptions installed =
        ReadStoredInstallableOptions(printer).value_or(settings::InstallableOptions{});
    const std::int32_t slot = LookupInputSlot(&printer, installed, devmode.dmDefaultSource);
    // An empty result leaves the carried slot unset, and an unset slot never counts as a
    // difference from the record.
    if (slot == kNoTray) return std::nullopt;
    return static_cast<std::uint8_t>(slot);
}

std::uint8_t ResolutionOf(const DEVMODEW& devmode) {
    if (!Has(devmode, DM_PRINTQUALITY)) return settings::values::Resolution::k1200dpi;
    const SHORT horizontal = devmode.dmPrintQuality;
    // A lone dmPrintQuality stands for both directions, so 600 without DM_YRESOLUTION means 600 by
    // 600. Pairs outside the table end as 1200 dpi, among them 600 by 1200 and the negative
    // quality codes such as DMRES_HIGH.
    const SHORT vertical = Has(devmode, DM_YRESOLUTION) ? devmode.dmYResolution : horizontal;
    return ResolutionOfDots({horizontal, vertical}).value_or(settings::values::Resolution::k1200dpi);
}

// Orientation and slot are optional and tested before use. The paper values may be read only when
// paperStep is true, since only CarryPaper sets them; the resolution is set on every call.
bool DiffersFromRecord(const DevmodeValues& carried, bool paperStep, const settings::CoreData& record) {
    return (carried.orientation && *carried.orientation != settings::Get<field::Orientation>(record)) ||
           (carried.inputSlot && *carried.inputSlot != settings::Get<field::InputSlot>(record)) ||
           (paperStep && (*carried.customPageSizeWidth != settings::Get<field::CustomPageSizeWidth>(record) ||
                          *carried.pageSize != settings::Get<field::PageSize>(record))) ||
           *carried.resolution != settings::Get<field::Resolution>(record);
}

}  // namespace

bool DevmodeToCoreData(const DEVMODEW* devmode, settings::CoreData* record, summary::DevModeSummary* summary,
                       HANDLE printer) {
    if (devmode == nullptr || (record == nullptr && summary == nullptr)) return false;
    settings::PrinterHandle holder(printer);
    DevmodeValues carried;
    if (Has(*devmode, DM_ORIENTATION)) {
        carried.orientation =
            devmode->dmOrientation == DMORIENT_LANDSCAPE ? values::Orientation::kLand : values::Orientation::kPort;
    }
    // The slot is looked up only for a record, which spares a summary-only call the search through
    // the printer's bins.
    if (record != nullptr && Has(*devmode, DM_DEFAULTSOURCE)) carried.inputSlot = SlotOfSource(*devmode, holder);
    if (summary != nullptr) SummariseSource(*devmode, *summary);

    // A form name alone, or just one dimension, does not start the paper step: no paper values are
    // carried to the record then, and the summary loses its paper flags and form name.
    const bool paperStep =
        Has(*devmode, DM_PAPERSIZE) || (Has(*devmode, DM_PAPERWIDTH) && Has(*devmode, DM_PAPERLENGTH));
    if (paperStep) {
        const PaperChoice choice = DecidePaper(*devmode, holder);
        CarryPaper(*devmode, choice, carried);
        if (summary != nullptr) SummarisePaper(*devmode, choice, *summary);
    } else if (summary != nullptr) {
        SummariseNoPaper(*summary);
    }
    carried.resolution = ResolutionOf(*devmode);
    // For a summary-only call false is the normal result and no sign of failure; the summary has
    // been filled by now.
    if (record == nullptr) return false;

    // Compared before applying, because afterwards the record would already hold the new values
    // and the change would go unnoticed.
    const bool changed = DiffersFromRecord(carried, paperStep, *record);
    ApplyDevmodeValues(*record, carried, nullptr);
    return changed;
}

}  // namespace driver_shared
