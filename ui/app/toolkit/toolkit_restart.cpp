#include "ui/app/toolkit/toolkit_restart.h"

#include <wx/module.h>
#include <wx/uilocale.h>

#include <map>
#include <string>

namespace kestrum {

namespace {

// The modules the toolkit has registered (shut down in its cleanup).
class RegisteredModules : public wxModule {
public:
    static wxModule* Find(const wxString& className) {
        for (wxModule* module : ms_modules) {
            if (className == module->GetClassInfo()->GetClassName()) return module;
        }
        return nullptr;
    }
};

// The module whose shutdown deletes the generic renderer.
constexpr char kGenericRendererModule[] = "wxGenericRendererModule";

}  // namespace

void KeepRendererForTheNextStart() {
    if (wxModule* module = RegisteredModules::Find(kGenericRendererModule)) wxModule::UnregisterModule(module);
}

wxLayoutDirection RememberedLayoutDirection(const std::function<wxLayoutDirection()>& ask) {
    static std::map<std::wstring, wxLayoutDirection> directions;
    const auto [entry, added] =
        directions.try_emplace(wxUILocale::GetCurrent().GetName().ToStdWstring(), wxLayout_Default);
    if (added) entry->second = ask();
    return entry->second;
}

}  // namespace kestrum
