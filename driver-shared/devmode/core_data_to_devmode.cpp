/*
 * Updates a DEVMODE in place from two sources: the settings record supplies orientation and
 * resolution, the summary supplies paper, form name, source and custom page size. Each public
 * member is handled together with its bit in dmFields, because a DEVMODE member counts only while
 * its bit is set. The custom page size has no public member, so it goes last and separately into
 * the core driver's private part. Everything else in the caller's DEVMODE stays as it was.
 */
#include "driver-shared/devmode/core_data_to_devmode.h"

#include <algorithm>
#include <limits>
#include <string>

#include "driver-shared/devmode/core_private_part.h"
#include "driver-shared/devmode/devmode_resolution.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace driver_shared {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// 0.1 mm to micrometres.
constexpr std::uint64_t kSummaryToMicrometres = 100;

void SetFlag(DEVMODEW& devmode, DWORD flag, bool set) {
    devmode.dmFields = set ? devmode.dmFields | flag : devmode.dmFields & ~flag;
}

bool SummaryHas(const summary::DevModeSummary& summary, DWORD flag) { return (summary.Fields() & flag) != 0; }

void WriteRecordFields(const settings::CoreData& record, DEVMODEW& devmode) {
    SetFlag(devmode, DM_ORIENTATION, true);
    devmode.dmOrientation = settings::Get<field::Orientation>(record) == values::Orientation::kLand ? DMORIENT_LANDSCAPE
                                                                                                    : DMORIENT_PORTRAIT;
    // A Resolution value without a row in the table leaves the old dots and both flags untouched.
    if (const std::optional<DevmodeDots> dots = DotsOfResolution(settings::Get<field::Resolution>(record))) {
        SetFlag(devmode, DM_PRINTQUALITY | DM_YRESOLUTION, true);
        devmode.dmPrintQuality = dots->horizontal;
        devmode.dmYResolution = dots->vertical;
    }
}

// A length or width of the summary: written with its flag, which is set
// only for a user-defined paper and otherwise kept; cleared without it.
void WritePaperDimension(const summary::DevModeSummary& summary, DWORD flag, std::uint32_t value, SHORT& field,
                         DEVMODEW& devmode) {
    if (!SummaryHas(summary, flag)) {
        SetFlag(devmode, flag, false);
        return;
    }
    // The cast keeps the low 16 bits: 40000 (4 m) is stored as -25536, and DevmodeToCoreData gets
    // 40000 back by reading the member as unsigned.
    field = static_cast<SHORT>(value);
    if (SummaryHas(summary, DM_PAPERSIZE) && summary.PaperCode() == static_cast<std::uint32_t>(DMPAPER_USER)) {
        SetFlag(devmode, flag, true);
    }
}

void WriteFormName(const summary::DevModeSummary& summary, DEVMODEW& devmode) {
    // Clearing the whole array first ends the name with a zero, since at most CCHFORMNAME - 1
    // characters are copied over it, and leaves no tail of a longer old name.
    std::fill(std::begin(devmode.dmFormName), std::end(devmode.dmFormName), u'\0');
    const std::u16string name = summary.FormName();
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), CCHFORMNAME - 1), devmode.dmFormName);
}

void WriteSummaryFields(const summary::DevModeSummary& summary, DEVMODEW& devmode) {
    WritePaperDimension(summary, DM_PAPERLENGTH, summary.PaperLength(), devmode.dmPaperLength, devmode);
    WritePaperDimension(summary, DM_PAPERWIDTH, summary.PaperWidth(), devmode.dmPaperWidth, devmode);
    SetFlag(devmode, DM_PAPERSIZE, SummaryHas(summary, DM_PAPERSIZE));
    if (SummaryHas(summary, DM_PAPERSIZE)) devmode.dmPaperSize = static_cast<SHORT>(summary.PaperCode());
    SetFlag(devmode, DM_FORMNAME, SummaryHas(summary, DM_FORMNAME));
    if (SummaryHas(summary, DM_FORMNAME)) WriteFormName(summary, devmode);
    SetFlag(devmode, DM_DEFAULTSOURCE, SummaryHas(summary, DM_DEFAULTSOURCE));
    if (SummaryHas(summary, DM_DEFAULTSOURCE)) devmode.dmDefaultSource = static_cast<SHORT>(summary.DefaultSource());
}

// The factor is 64 bits wide, so the product cannot wrap before it is capped: 2100 (210 mm)
// becomes 210000, and anything above 42949672 becomes the largest 32-bit value.
std::uint32_t SummaryToMicrometres(std::uint32_t value) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(value * kSummaryToMicrometres, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

void CoreDataToDevmode(const settings::CoreData& record, const summary::DevModeSummary& summary, DEVMODEW& devmode) {
    WriteRecordFields(record, devmode);
    WriteSummaryFields(summary, devmode);
    // The result is dropped on purpose of the flow: a DEVMODE whose core part cannot hold the size
    // still keeps the public fields written above.
    WriteCoreCustomPageSize(
        &devmode, {SummaryToMicrometres(summary.CustomWidth()), SummaryToMicrometres(summary.CustomHeight())});
}

}  // namespace driver_shared
