// The main dialog's remembered size: the key it is remembered under and
// its reading and remembering in the user's configuration.
#include <dlfcn.h>
#include <sys/stat.h>
#include <wx/font.h>
#include <wx/settings.h>

#include "ui/app/config/sheet_size_store.h"
#include "ui/pages/framework/main_dialog.h"

namespace kestrum {

namespace {

// The library file this code was loaded from, by its size and its time
// of change: another build, with its own layouts and pictures inside,
// measures anew.
wxString LibraryBuild() {
    static const wxString build = [] {
        Dl_info info{};
        struct stat file {};
        if (dladdr(reinterpret_cast<void*>(&LibraryBuild), &info) == 0 || info.dli_fname == nullptr ||
            ::stat(info.dli_fname, &file) != 0)
            return wxString("unknown");
        return wxString::Format("%lld.%lld.%ld", static_cast<long long>(file.st_size),
                                static_cast<long long>(file.st_mtim.tv_sec), file.st_mtim.tv_nsec);
    }();
    return build;
}

}  // namespace

wxString MainDialog::SheetSizeKey() const {
    if (!app_) return wxString();
    wxString key = wxString::Format(
        "language %u; lengths %u; weights %u; driver %d; screen %dx%d, text only %d, scale %.2f, font %s; units",
        app_->preferences.Language(), app_->preferences.MeasureUnit(), app_->preferences.WeightUnit(),
        app_->identity.DriverKind(), wxSystemSettings::GetMetric(wxSYS_SCREEN_X), screenHeight_, textOnly_ ? 1 : 0,
        GetContentScaleFactor(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetNativeFontInfoDesc());
    for (const std::uint8_t byte : app_->units.InstalledOptions().Bytes()) key += wxString::Format(" %02x", byte);
    return key + "; build " + LibraryBuild();
}

std::optional<wxSize> MainDialog::RememberedPagesSize() const {
    wxConfigBase* config = app_ ? app_->globals.GetConfig(true) : nullptr;
    if (config == nullptr || sizeKey_.empty()) return std::nullopt;
    return ReadRememberedSheetSize(*config, sizeKey_);
}

// Under the opening's key only while it still holds: pages built after a
// language switch measure for another language.
void MainDialog::RememberPagesSize(const wxSize& pages) {
    wxConfigBase* config = app_ ? app_->globals.GetConfig(true) : nullptr;
    if (config == nullptr || sizeKey_.empty() || SheetSizeKey() != sizeKey_) return;
    RememberSheetSize(*config, sizeKey_, pages);
}

}  // namespace kestrum
