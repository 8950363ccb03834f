/*
 * Turns paper records into spooler forms and keeps the printer's stored list in step with them.
 * Each record yields a wanted form, which is compared with the spooler's form of the same name to
 * choose between adding, changing, replacing or leaving it. The result code then decides whether
 * the record enters the stored list. Forms to delete later are found through that list, so a
 * replacement has to read it before the new list overwrites it.
 */
#include "driver-shared/printer/custom_paper_forms.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "driver-shared/printer/paper_entry.h"
#include "settings/platform/printer_admin_access.h"
#include "settings/platform/printer_data.h"
#include "settings/util/arithmetic.h"
#include "settings/util/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace driver_shared {

namespace {

constexpr std::uint32_t kTenthsPerMillimetre = 10;
constexpr std::uint32_t kMicrometresPerMillimetre = 1000;

// A length in 1/1000 mm rounded to whole 0.1 mm.
LONG RoundedToTenths(std::uint32_t micrometres) {
    // The value goes down to tenths and back up, which drops the finer digits: 279420 becomes 2794
    // and then 279400. Spooler forms are measured in 1/1000 mm, so the result returns to that
    // unit.
    const std::uint32_t tenths =
        settings::RescaleUnsigned(micrometres, kMicrometresPerMillimetre, kTenthsPerMillimetre);
    return static_cast<LONG>(settings::RescaleUnsigned(tenths, kTenthsPerMillimetre, kMicrometresPerMillimetre));
}

// The parts of a form that WriteForm compares and writes. The name is left out because both forms
// compared belong to the same name.
struct Form {
    DWORD flags = FORM_USER;
    SIZEL size{};
    RECTL imageableArea{};

    bool operator==(const Form& other) const {
        return flags == other.flags && size.cx == other.size.cx && size.cy == other.size.cy &&
               imageableArea.left == other.imageableArea.left && imageableArea.top == other.imageableArea.top &&
               imageableArea.right == other.imageableArea.right && imageableArea.bottom == other.imageableArea.bottom;
    }
};

// The flags stay FORM_USER unless both conditions hold, so without administrator access a device
// custom paper still gets a form, but a user's one.
Form FormOf(const settings::PaperEntry& paper, const settings::PrinterHandle& printer) {
    Form form;
    if (paper.kind == kPaperKindDeviceCustom && settings::HasPrinterAdminAccess(printer.PrinterName().c_str())) {
        form.flags = FORM_PRINTER;
    }
    form.size = {RoundedToTenths(paper.width), RoundedToTenths(paper.height)};
    form.imageableArea = {0, 0, form.size.cx, form.size.cy};
    return form;
}

// The spooler's form of that name: nothing when there is none, an error
// when it exists but cannot be read.
struct ExistingForm {
    bool exists = false;
    bool readable = false;
    Form form;
};

ExistingForm FindForm(HANDLE printer, std::u16string& name) {
    ExistingForm existing;
    DWORD needed = 0;
    // Without a buffer this call just reports the size it needs; a size still at 0 is taken to
    // mean that there is no such form.
    GetFormW(printer, name.data(), 1, nullptr, 0, &needed);
    if (needed == 0) return existing;
    existing.exists = true;
    // The form's name is stored behind the structure, so more than sizeof(FORM_INFO_1W) is
    // normally needed. The lower bound keeps the copy below inside the buffer in every case.
    std::vector<BYTE> buffer(std::max<std::size_t>(needed, sizeof(FORM_INFO_1W)), 0);
    if (!GetFormW(printer, name.data(), 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) return existing;
    FORM_INFO_1W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    existing.readable = true;
    // The name pointer in info leads into the local buffer, so only the plain values may leave
    // this function.
    existing.form = {info.Flags, info.Size, info.ImageableArea};
    return existing;
}

bool WriteForm(HANDLE printer, std::u16string& name, const Form& form) {
    const ExistingForm existing = FindForm(printer, name);
    FORM_INFO_1W info{form.flags, name.data(), form.size, form.imageableArea};
    auto* bytes = reinterpret_cast<LPBYTE>(&info);
    if (!existing.exists) return AddFormW(printer, 1, bytes) != FALSE;
    if (!existing.readable || existing.form.flags == FORM_BUILTIN) return false;
    // An equal form counts as success without a spooler write, so registering an unchanged list
    // again succeeds.
    if (existing.form == form) return true;
    if (existing.form.flags == FORM_USER && form.flags == FORM_PRINTER) {
        // The old form must be gone before the same name can be added again, hence the order. The
        // opposite change, from a printer's form to a user's, goes through SetFormW below.
        return DeleteFormW(printer, name.data()) != FALSE && AddFormW(printer, 1, bytes) != FALSE;
    }
    return SetFormW(printer, name.data(), 1, bytes) != FALSE;
}

// Papers "A", "B" and "a" give two entries, "a" and "B": the third record overwrites the first in
// its place, name included.
std::vector<settings::PaperEntry> MergedByName(const std::vector<settings::PaperEntry>& papers) {
    std::vector<settings::PaperEntry> merged;
    for (const settings::PaperEntry& paper : papers) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const settings::PaperEntry& taken) {
            return settings::PaperNamesEqualIgnoringCase(taken.name, paper.name);
        });
        if (same != merged.end()) {
            *same = paper;
        } else {
            merged.push_back(paper);
        }
    }
    return merged;
}

// Lays the records end to end without a header, the layout ReadLastCustomPapers expects; no papers
// give no bytes.
std::vector<std::uint8_t> Records(const std::vector<settings::PaperEntry>& papers) {
    std::vector<std::uint8_t> bytes(papers.size() * kPaperEntrySize, 0);
    for (std::size_t i = 0; i < papers.size(); ++i) {
        settings::EncodePaperEntry(
            papers[i], std::span<std::uint8_t, kPaperEntrySize>(&bytes[i * kPaperEntrySize], kPaperEntrySize));
    }
    return bytes;
}

bool Usable(const settings::PrinterHandle* printer) { return printer != nullptr && printer->IsUsable(); }

}  // namespace

int RegisterCustomPaperForm(settings::PrinterHandle* printer, const settings::PaperEntry* paper, bool retryAsUserForm) {
    if (!Usable(printer) || paper == nullptr) return kFormNotRegistered;
    std::u16string name = settings::Utf8ToWideText(paper->name);
    if (!name.empty() && WriteForm(printer->Handle(), name, FormOf(*paper, *printer))) {
        // The result follows the paper's kind and not the form's flags: a device custom paper that
        // got a user's form for lack of administrator access still reports
        // kRegisteredDeviceCustomPaper.
        return paper->kind == kPaperKindDeviceCustom ? kRegisteredDeviceCustomPaper : kRegisteredAsUserForm;
    }
    if (paper->kind != kPaperKindDeviceCustom || !retryAsUserForm) return kFormNotRegistered;
    // Changing the kind on a copy makes FormOf choose FORM_USER and the success code become
    // kRegisteredAsUserForm. The false below ends the recursion after this one retry.
    settings::PaperEntry asUserForm = *paper;
    asUserForm.kind = kPaperKindPrinter;
    return RegisterCustomPaperForm(printer, &asUserForm, false);
}

bool StoreLastCustomPapers(settings::PrinterHandle* printer, const std::vector<settings::PaperEntry>& papers) {
    if (!Usable(printer)) return false;
    std::size_t registered = 0;
    std::vector<settings::PaperEntry> stored;
    for (const settings::PaperEntry& paper : MergedByName(papers)) {
        const int result = RegisterCustomPaperForm(printer, &paper, true);
        if (result != kFormNotRegistered) ++registered;
        // A paper that was registered only by the retry is counted but not stored.
        if (result == kRegisteredDeviceCustomPaper) stored.push_back(paper);
    }
    // The value is written even when nothing qualified, so that an older list does not remain.
    const std::vector<std::uint8_t> bytes = Records(stored);
    const bool written = settings::SetPrinterDataValue(printer, kLastCustomPapersValue, REG_BINARY, bytes.data(),
                                                       bytes.size()) == ERROR_SUCCESS;
    return registered > 0 || written;
}

bool ReplaceCustomPapers(settings::PrinterHandle* printer, const std::vector<settings::PaperEntry>& papers) {
    std::vector<settings::PaperEntry> stored;
    // The result can be ignored because a failed read leaves the list empty, and then no form is
    // deleted.
    ReadLastCustomPapers(printer, stored);
    for (const settings::PaperEntry& old : stored) {
        const bool kept = std::any_of(papers.begin(), papers.end(), [&](const settings::PaperEntry& paper) {
            return settings::PaperNamesEqualIgnoringCase(paper.name, old.name);
        });
        if (kept || printer == nullptr) continue;
        std::u16string name = settings::Utf8ToWideText(old.name);
        DeleteFormW(printer->Handle(), name.data());
    }
    return StoreLastCustomPapers(printer, papers);
}

}  // namespace driver_shared
