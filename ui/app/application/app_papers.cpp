// The application's paper and bin lists, the choice of a paper, and the
// default source of the summary that follows the input slot.
#include <algorithm>
#include <cstring>

#include "device/queries/paper_entry.h"
#include "driver-shared/printer/custom_paper_forms.h"
#include "driver-shared/printer/printer_papers.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/enum_values.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/bindings/app_observer.h"
#include "ui/app/toolkit/wide_text.h"

namespace kestrum {

namespace {

// Unsigned and 64 bits wide like the keys of a choice's items, so a bin's signed tray number is
// cast before it is compared.
constexpr std::uint64_t kAutoTray = settings::values::InputSlot::kAuto;

settings::PaperEntry FromDevice(const device::PaperEntry& found) {
    settings::PaperEntry paper;
    paper.kind = static_cast<std::uint32_t>(found.kind);
    paper.paperId = static_cast<std::uint32_t>(found.paperId);
    paper.height = static_cast<std::uint32_t>(found.length);
    paper.width = static_cast<std::uint32_t>(found.width);
    // The name is a fixed array that may be filled to its last byte without a terminator; strnlen
    // stops at the array's end.
    paper.name.assign(found.name, strnlen(found.name, sizeof found.name));
    paper.paperCode = static_cast<std::uint32_t>(found.windowsPaperCode);
    return paper;
}

// The device's custom papers that the printer can take, as paper records.
PaperList FittingCustomPapers(const std::vector<device::PaperEntry>& found) {
    PaperList papers;
    for (const device::PaperEntry& size : found) {
        settings::PaperEntry paper = FromDevice(size);
        // Sizes the printer cannot take are dropped here, before RefreshPaperList hands the rest
        // on to be stored.
        if (CustomPaperFits(paper)) papers.push_back(std::move(paper));
    }
    return papers;
}

}  // namespace

// An empty list means "not read yet", so clearing papers_ is what makes the next call read again.
// A printer that cannot be opened or read gives the built-in papers instead. The reference points
// at the member itself, so its entries last only until the next refresh.
const PaperList& PrinterDriverApp::GetPaperList() {
    if (!papers_.empty()) return papers_;
    settings::PrinterHandle printer;
    const std::u16string name = ToUtf16(printerName_);
    printer.Open(name.c_str(), settings::kPrinterUseAccess);
    if (!printer.IsUsable() || !driver_shared::ReadPrinterPapers(&printer, &papers_)) {
        // A read that failed halfway may have left entries behind; the built-in papers must not be
        // appended to them.
        papers_.clear();
        BuildBuiltinPaperList(papers_);
    }
    // Reached only when the list was rebuilt; a call answered from the kept list leaves the
    // summary alone.
    if (driverKind_ == kPostScriptDriverKind) UpdateSummaryPaperEntry(summary_, papers_);
    SortPaperList(papers_);
    return papers_;
}

void PrinterDriverApp::BuildBuiltinPaperList(PaperList& papers) const { AppendBuiltinPapers(papers, language_); }

// Only the value 1 asks the device; with any other the list is just dropped and the result is 1. A
// device that does not answer gives 0, but the list is dropped and the observers are told all the
// same.
std::uint8_t PrinterDriverApp::RefreshPaperList(int fromDevice) {
    std::uint8_t result = 1;
    if (fromDevice == 1) {
        std::vector<device::PaperEntry> found;
        result = deviceLink_.QueryCustomPaperSizes(found) ? 1 : 0;
        if (result != 0) {
            settings::PrinterHandle printer;
            const std::u16string name = ToUtf16(printerName_);
            // Asks for more access than the reading methods do, because the custom papers are
            // replaced through this handle.
            printer.Open(name.c_str(), settings::kPrinterFullThenUseAccess);
            driver_shared::ReplaceCustomPapers(&printer, FittingCustomPapers(found));
        }
    }
    // Must come before the notification: observers that call GetPaperList while being told would
    // otherwise get the old list.
    papers_.clear();
    const ChangedFields papers = {engine_.FieldAddress<settings::field::PageSize>(),
                                  engine_.FieldAddress<settings::field::TargetPaperSize>()};
    engine_.NotifyChanges(papers, change_flags::kValueListChanged);
    return result;
}

// Kept like the paper list, but without a fallback: after a failed read the list stays empty, so
// the next call tries the printer again.
const std::vector<driver_shared::PrinterBinEntry>& PrinterDriverApp::GetBinList() {
    if (!bins_.empty()) return bins_;
    settings::PrinterHandle printer;
    const std::u16string name = ToUtf16(printerName_);
    printer.Open(name.c_str(), settings::kPrinterUseAccess);
    if (!printer.IsUsable() || !driver_shared::ReadPrinterBins(&printer, &engine_.Installed(), bins_)) bins_.clear();
    return bins_;
}

// The bins are read against the installed units, so a list read before those change has to be
// dropped here to be read anew.
void PrinterDriverApp::ForgetBinList() { bins_.clear(); }

SettingsObserverPtr PrinterDriverApp::MakeTrayLabelCallback(BoundChoice* choice) {
    if (choice == nullptr) return nullptr;
    return MakeAppObserver(this, &PrinterDriverApp::OnTrayLabelCallback,
                           TrayLabelChoice{&choice->ChoiceWindow(), choice, kAutoTray});
}

// Gives the automatic tray's item the name the printer uses for that bin. Without bins, without
// such an item or without an automatic bin, the item keeps its text.
void PrinterDriverApp::OnTrayLabelCallback(int /*flags*/, const ObservedValues* /*values*/,
                                           const TrayLabelChoice* bound) {
    if (bound == nullptr || bound->choice == nullptr) return;
    const std::vector<driver_shared::PrinterBinEntry>& bins = GetBinList();
    if (bins.empty()) return;
    const std::int64_t item = bound->choice->FindItemByKey(bound->value);
    // Guards the index both ways, as the item may be absent from the choice.
    if (item < 0 || item >= bound->choice->ItemCount()) return;
    const auto automatic = std::find_if(bins.begin(), bins.end(), [](const driver_shared::PrinterBinEntry& bin) {
        return static_cast<std::uint64_t>(bin.tray) == kAutoTray;
    });
    if (automatic != bins.end()) bound->choice->SetItemTextIfChanged(item, FromUtf16(automatic->name));
}

void PrinterDriverApp::SelectPaper(const settings::PaperEntry* paper) {
    if (paper == nullptr) return;
    // Observers of the reload below may rebuild the list the paper is in.
    const settings::PaperEntry chosen = *paper;
    // Works on a copy, which LoadSettings then takes over into summary_ and announces as one load.
    summary::DevModeSummary changed = summary_;
    changed.SetPaper(chosen);
    LoadSettings(&changed, nullptr);
    // The load above passes no record and so leaves the page size in the live settings alone; it
    // is changed here as a change by the user, after the summary already names the new paper.
    engine_.UserChangePageSize(PageSizeOfPaper(chosen));
}

void PrinterDriverApp::SelectTargetPaper(std::int32_t targetIndex, const settings::PaperEntry* paper) {
    // Copied for the same reason as in SelectPaper. A null paper stays null for TargetPaperOf, and
    // when that yields no value nothing changes.
    const std::optional<settings::PaperEntry> chosen =
        paper != nullptr ? std::optional<settings::PaperEntry>(*paper) : std::nullopt;
    const std::optional<rules::PageSizeValue> value = TargetPaperOf(targetIndex, chosen ? &*chosen : nullptr);
    if (value) engine_.UserChangeTargetPaperSize(*value);
}

// Registered by ObserveInputSlot with the application as `app`. Notifications without the
// value-changed flag are ignored.
void PrinterDriverApp::OnInputSlotChanged(int flags, const ObservedValues* /*values*/, void* app) {
    if ((flags & change_flags::kValueChanged) == 0 || app == nullptr) return;
    auto& self = *static_cast<PrinterDriverApp*>(app);
    summary::DevModeSummary changed = self.summary_;
    const std::int32_t tray = settings::Get<settings::field::InputSlot>(self.engine_.Live());
    for (const driver_shared::PrinterBinEntry& bin : self.GetBinList()) {
        if (bin.tray != tray) continue;
        // The field bit is set along with the value, as a DEVMODE's reader goes by the bits to
        // tell which members count. Bits already set are kept.
        changed.SetFields(changed.Fields() | summary::kSummaryDefaultSourceField);
        changed.SetDefaultSource(bin.code);
        break;
    }
    // Runs even when no bin matched; the summary then keeps its old source but is still announced
    // as reloaded.
    self.LoadSettings(&changed, nullptr);
}

}  // namespace kestrum
