/*
 * Translates the public DEVMODE into a DevmodeValues, compares it with the record and applies it
 * as one change. Paper takes the longest path: ChoosePaper finds a standard id or a size,
 * DescribeCustomPaper settles the name and kind of a custom one, and CarryPaper converts the
 * result to the record's units. The printer handle serves the lookups of forms, installed options,
 * bins and stored custom papers. A value that cannot be derived stays unset and is not applied.
 */
#include "driver-shared/devmode_to_core_data.h"

#include <optional>
#include <string>
#include <vector>

#include "driver-shared/bin_cache.h"
#include "driver-shared/core_private_part.h"
#include "driver-shared/devmode_paper.h"
#include "driver-shared/devmode_values.h"
#include "driver-shared/paper_entry.h"
#include "settings/paper/paper_size_table.h"
#include "settings/platform/printer_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "settings/util/arithmetic.h"
#include "settings/util/wide_text.h"
#include "winapi/kernel.h"

namespace plugin {

namespace field = settings::field;
namespace values = settings::values;

namespace {

constexpr std::int32_t kCoreCustomPaperCode = 0x7FFF;
// DEVMODE sizes are in 0.1 mm.
constexpr std::uint32_t kDevmodeUnitsPerMillimetre = 10;
// 0.1 mm to the record's 1/10000 mm.
constexpr std::uint32_t kDevmodeToRecordLength = 1000;

struct PaperSize01mm {
    std::uint32_t width;
    std::uint32_t length;
};

// A form copied out of the EnumFormsW buffer, so that it outlives that buffer.
struct Form {
    std::u16string name;
    PaperSize01mm size;
};

bool Has(const DEVMODEW& devmode, DWORD flag) { return (devmode.dmFields & flag) != 0; }

// Falls back to default-constructed options when the value cannot be read or its bytes are not
// accepted.
settings::InstallableOptions InstalledOptions(settings::PrinterHandle& printer) {
    std::uint8_t bytes[settings::kInstallableOptionsSize] = {};
    std::uint64_t read = 0;
    if (settings::GetPrinterDataValue(&printer, u"InstallableOptions", nullptr, bytes, sizeof bytes, &read) ==
        ERROR_SUCCESS) {
        if (auto options = settings::InstallableOptions::FromBytes({bytes, static_cast<std::size_t>(read)})) return *options;
    }
    return {};
}

std::uint32_t FormLengthTo01mm(LONG micrometres) {
    // Form sizes are in thousandths of a millimetre, so 210000 becomes 2100. A negative result
    // turns into 0 rather than a huge unsigned length.
    const std::int32_t length = settings::RescaleSigned(micrometres, 1000, kDevmodeUnitsPerMillimetre);
    return length > 0 ? static_cast<std::uint32_t>(length) : 0;
}

std::vector<Form> EnumerateForms(HANDLE printer) {
    std::vector<Form> forms;
    DWORD needed = 0;
    DWORD returned = 0;
    // The first call passes no buffer and only learns the byte count, so its return value is not
    // looked at. A failure of either call ends in an empty list, which callers treat as no forms.
    EnumFormsW(printer, 1, nullptr, 0, &needed, &returned);
    if (needed == 0) return forms;
    std::vector<BYTE> buffer(needed);
    if (!EnumFormsW(printer, 1, buffer.data(), needed, &needed, &returned)) return forms;
    const auto* infos = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    for (DWORD i = 0; i < returned; ++i) {
        // pName points into the buffer, so the text must be copied before the buffer goes.
        forms.push_back({infos[i].pName ? infos[i].pName : u"",
                         {FormLengthTo01mm(infos[i].Size.cx), FormLengthTo01mm(infos[i].Size.cy)}});
    }
    return forms;
}

// The form at a 1-based position.
const Form* FormAt(const std::vector<Form>& forms, std::int32_t position) {
    // Positions below 1 are refused before the cast, which would make them huge. Position 1 is
    // forms[0]. The pointer returned is valid only while the vector lives unchanged.
    if (position < 1 || static_cast<std::size_t>(position) > forms.size()) return nullptr;
    return &forms[static_cast<std::size_t>(position - 1)];
}

// The form at the position when it has the name, else the first of that name.
const Form* FormNamed(const std::vector<Form>& forms, std::int32_t position, const std::u16string& name) {
    // The position is tried first because it can tell apart forms whose names differ only in case.
    if (const Form* form = FormAt(forms, position); form && settings::WideNamesEqualIgnoringCase(form->name, name))
        return form;
    for (const Form& form : forms) {
        if (settings::WideNamesEqualIgnoringCase(form.name, name)) return &form;
    }
    return nullptr;
}

// The id stays custom until a standard paper is found. An empty size means that no source gave
// one, which differs from a size given as 0.
struct PaperChoice {
    std::int32_t id = settings::kCustomPaperId;
    std::u16string name;
    std::optional<PaperSize01mm> size;
};

// The standard paper, or the custom size, the DEVMODE's paper fields stand
// for, looking the form database and the core driver's custom size up when
// the fields give no size of their own.
PaperChoice ChoosePaper(const DEVMODEW& devmode, HANDLE printer, std::int32_t code) {
    PaperChoice choice;
    if (Has(devmode, DM_FORMNAME)) choice.name = settings::BoundedWideText(devmode.dmFormName, CCHFORMNAME);
    if (Has(devmode, DM_PAPERWIDTH) && Has(devmode, DM_PAPERLENGTH)) {
        // The DEVMODE members are signed 16-bit, and the cast recovers lengths above 32767: 40000
        // is held as -25536 and comes back as 40000.
        choice.size = PaperSize01mm{static_cast<std::uint16_t>(devmode.dmPaperWidth),
                                    static_cast<std::uint16_t>(devmode.dmPaperLength)};
    }
    const PaperSize01mm given = choice.size.value_or(PaperSize01mm{0, 0});
    choice.id = PaperIdFromDevmode(code, choice.name, given.width, given.length, kDevmodeUnitsPerMillimetre);
    // A size given by the fields ends the search even when no standard paper fits, since it then
    // describes a custom paper. Only a custom result without a size goes on to the form list.
    if (choice.id != settings::kCustomPaperId || choice.size) return choice;

    const std::vector<Form> forms = EnumerateForms(printer);
    // The paper code doubles as a 1-based position in the form list.
    const std::int32_t position = devmode.dmPaperSize;
    if (Has(devmode, DM_FORMNAME)) {
        if (const Form* form = FormNamed(forms, position, choice.name)) {
            choice.size = form->size;
            // The form's size may turn out to be that of a standard paper, so the lookup is
            // repeated with it. If it still gives the custom id, the form's size is used as the
            // custom size.
            choice.id = PaperIdFromDevmode(code, choice.name, form->size.width, form->size.length,
                                           kDevmodeUnitsPerMillimetre);
            return choice;
        }
    }
    if (Has(devmode, DM_PAPERSIZE) && code == kCoreCustomPaperCode) {
        if (const auto custom = ReadCoreCustomPageSize(&devmode); custom && custom->width != 0 && custom->length != 0) {
            // Thousandths of a millimetre are rounded to the nearest tenth: 215940 gives 2159 and
            // 215950 gives 2160. The id stays custom here without another lookup.
            choice.size = PaperSize01mm{(custom->width + 50) / 100, (custom->length + 50) / 100};
            return choice;
        }
    }
    // The last resort trusts the position alone, so the form's name replaces whatever name the
    // DEVMODE gave.
    if (const Form* form = FormAt(forms, position)) {
        choice.name = form->name;
        choice.size = form->size;
        if (Has(devmode, DM_PAPERSIZE)) {
            choice.id = PaperIdFromDevmode(code, choice.name, form->size.width, form->size.length,
                                           kDevmodeUnitsPerMillimetre);
        }
    }
    return choice;
}

// The custom size's name and kind: a stored custom paper of the same name
// lends its name, and is a device paper when its kind says so; the core
// driver's custom page size is the built-in custom size.
void DescribeCustomPaper(settings::PrinterHandle& printer, bool coreCustomCode, std::u16string& name,
                         std::uint8_t& type) {
    // Stands when no stored paper has the name, or when the one that has it is of another kind
    // than device custom.
    type = coreCustomCode ? values::PageSizeType::kBuiltInCustomSize : values::PageSizeType::kNotFromEngine;
    std::vector<PaperEntry> papers;
    ReadLastCustomPapers(&printer, papers);
    for (const PaperEntry& paper : papers) {
        const std::u16string paperName = settings::Utf8ToWideText(paper.name);
        // The comparison ignores case, so the stored spelling is taken over below. The first match
        // ends the search.
        if (!settings::WideNamesEqualIgnoringCase(paperName, name)) continue;
        name = paperName;
        if (paper.kind == kPaperKindDeviceCustom) type = values::PageSizeType::kFromEngine;
        return;
    }
}

void CarryPaper(const DEVMODEW& devmode, settings::PrinterHandle& printer, DevmodeValues& carried) {
    // DMPAPER_USER is 256, beyond the codes that PaperIdFromDevmode looks up, so without
    // DM_PAPERSIZE only the name and the size count there.
    const std::int32_t code = Has(devmode, DM_PAPERSIZE) ? devmode.dmPaperSize : DMPAPER_USER;
    PaperChoice choice = ChoosePaper(devmode, printer.Handle(), code);
    std::uint8_t type = values::PageSizeType::kNotFromEngine;
    if (choice.id == settings::kCustomPaperId) {
        // When no source gave a size, the raw width and length members are used even if their
        // dmFields bits are clear.
        const PaperSize01mm size = choice.size.value_or(PaperSize01mm{static_cast<std::uint16_t>(devmode.dmPaperWidth),
                                                                      static_cast<std::uint16_t>(devmode.dmPaperLength)});
        // A width of 2100 tenths of a millimetre becomes 2100000 in the record's unit.
        carried.customPageSizeWidth = size.width * kDevmodeToRecordLength;
        carried.customPageSizeHeight = size.length * kDevmodeToRecordLength;
        DescribeCustomPaper(printer, Has(devmode, DM_PAPERSIZE) && code == kCoreCustomPaperCode, choice.name, type);
    } else {
        // A standard paper clears the custom size, so none is left over from an earlier custom
        // paper. Both branches set the width, which DevmodeToCoreData dereferences after the paper
        // step.
        carried.customPageSizeWidth = 0;
        carried.customPageSizeHeight = 0;
    }
    carried.pageSize = static_cast<std::uint8_t>(choice.id);
    carried.pageSizeType = type;
    carried.pageSizeName = settings::WideToUtf8Text(choice.name);
}

std::uint8_t ResolutionOf(const DEVMODEW& devmode) {
    // Only exactly 600 by 600 yields 600 dpi; a missing quality, the negative DMRES codes and
    // mixed pairs such as 600 by 1200 all yield 1200. Without DM_YRESOLUTION the horizontal value
    // counts for both directions, so a lone 600 is 600 by 600.
    if (!Has(devmode, DM_PRINTQUALITY)) return values::Resolution::k1200dpi;
    const SHORT horizontal = devmode.dmPrintQuality;
    const SHORT vertical = Has(devmode, DM_YRESOLUTION) ? devmode.dmYResolution : horizontal;
    if (horizontal == 600 && vertical == 600) return values::Resolution::k600dpi;
    return values::Resolution::k1200dpi;
}

}  // namespace

bool DevmodeToCoreData(const DEVMODEW* devmode, settings::CoreData* record, HANDLE printer) {
    if (devmode == nullptr || record == nullptr) return false;
    settings::PrinterHandle holder(printer);
    DevmodeValues carried;

    if (Has(*devmode, DM_ORIENTATION)) {
        // Any value other than landscape counts as portrait.
        carried.orientation = devmode->dmOrientation == DMORIENT_LANDSCAPE ? values::Orientation::kLand
                                                                           : values::Orientation::kPort;
    }
    if (Has(*devmode, DM_DEFAULTSOURCE)) {
        // The automatic source maps directly and needs no bin lookup. For another source, a result
        // of kNoTray leaves the slot unset, so this function carries no new slot to the record.
        const std::int32_t slot = devmode->dmDefaultSource == DMBIN_AUTO
                                      ? std::int32_t{values::InputSlot::kAuto}
                                      : LookupInputSlot(&holder, InstalledOptions(holder), devmode->dmDefaultSource);
        if (slot != kNoTray) carried.inputSlot = static_cast<std::uint8_t>(slot);
    }
    // A form name alone does not start the paper step, nor does a width without a length.
    const bool paperStep = Has(*devmode, DM_PAPERSIZE) || (Has(*devmode, DM_PAPERWIDTH) && Has(*devmode, DM_PAPERLENGTH));
    if (paperStep) CarryPaper(*devmode, holder, carried);
    carried.resolution = ResolutionOf(*devmode);

    // Must be evaluated before ApplyDevmodeValues overwrites the record. The custom height, the
    // paper name and the paper type are applied but not compared, so a difference in those alone
    // returns false. The resolution needs no test for being set because ResolutionOf gives a value
    // in every case.
    const bool changed =
        (carried.orientation && *carried.orientation != settings::Get<field::Orientation>(*record)) ||
        (carried.inputSlot && *carried.inputSlot != settings::Get<field::InputSlot>(*record)) ||
        (paperStep && (*carried.customPageSizeWidth != settings::Get<field::CustomPageSizeWidth>(*record) ||
                       *carried.pageSize != settings::Get<field::PageSize>(*record))) ||
        *carried.resolution != settings::Get<field::Resolution>(*record);
    // Passing no installed options means the slot is applied without the tray check.
    ApplyDevmodeValues(*record, carried, nullptr);
    return changed;
}

}  // namespace plugin
