#include "ui/app/resources/xml_handlers.h"

#include <wx/xrc/xmlres.h>

#include "ui/app/resources/xrc_subclass.h"

namespace kestrum {

namespace {

// The handlers of the control library, created by their class names: the
// library links the application core, not the other way round.
constexpr const char* kControlHandlerClasses[] = {
    "wxImageXmlHandler",      "DwCcPasswordCtrlXmlHandler", "DwCcSpinCtrlXmlHandler",
    "DwCcListCtrlXmlHandler", "PdCcTabListBoxXmlHandler",
};

void AddControlHandler(wxXmlResource& resources, const char* className) {
    wxObject* object = wxCreateDynamicObject(className);
    if (auto* handler = wxDynamicCast(object, wxXmlResourceHandler)) {
        resources.AddHandler(handler);
    } else {
        delete object;
    }
}

}  // namespace

void AddXmlHandlers() {
    wxXmlResource* resources = wxXmlResource::Get();
    resources->AddHandler(new XrcSubclassHandler);
    for (const char* className : kControlHandlerClasses) AddControlHandler(*resources, className);
    resources->InitAllHandlers();
}

}  // namespace kestrum
