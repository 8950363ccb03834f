/*
 * Builds XRC objects whose registered subclass is not derived from the class the layout names.
 * CanHandle claims such a node, the toolkit makes the bare object, and DoCreateResource has it
 * create its own window through CreateFromXrc before the common window properties are applied.
 * XrcObject gives the subclass read access to the node by forwarding to the handler's protected
 * members, which it reaches as a friend.
 */
#include "ui/app/resources/xrc_subclass.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/xml/xml.h>

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(XrcSubclassHandler, wxXmlResourceHandler);

wxWindow* XrcObject::Parent() const { return handler_.m_parentAsWindow; }
wxWindowID XrcObject::Id() const { return handler_.GetID(); }
wxPoint XrcObject::Position() const { return handler_.GetPosition(); }
wxSize XrcObject::Size() const { return handler_.GetSize(); }
long XrcObject::Style(long defaults) const { return handler_.GetStyle("style", static_cast<int>(defaults)); }
wxString XrcObject::Name() const { return handler_.GetName(); }
bool XrcObject::HasProperty(const wxString& property) const { return handler_.HasParam(property); }
wxString XrcObject::Text(const wxString& property) const { return handler_.GetText(property); }
long XrcObject::Number(const wxString& property, long defaults) const { return handler_.GetLong(property, defaults); }
bool XrcObject::Flag(const wxString& property, bool defaults) const { return handler_.GetBool(property, defaults); }
wxBitmap XrcObject::Bitmap(const wxString& property) const {
    return handler_.HasParam(property) ? handler_.GetBitmap(property) : wxBitmap();
}

XrcSubclassHandler::XrcSubclassHandler() {
    // The toolkit resolves a layout's style names through this list; a name missing here is
    // reported as unknown and its bit is left out.
    XRC_ADD_STYLE(wxCB_SIMPLE);
    XRC_ADD_STYLE(wxCB_SORT);
    XRC_ADD_STYLE(wxCB_READONLY);
    XRC_ADD_STYLE(wxCB_DROPDOWN);
    XRC_ADD_STYLE(wxTE_PROCESS_ENTER);
    XRC_ADD_STYLE(wxBU_LEFT);
    XRC_ADD_STYLE(wxBU_TOP);
    XRC_ADD_STYLE(wxBU_RIGHT);
    XRC_ADD_STYLE(wxBU_BOTTOM);
    XRC_ADD_STYLE(wxBU_AUTODRAW);
    XRC_ADD_STYLE(wxBU_NOTEXT);
    XRC_ADD_STYLE(wxBU_EXACTFIT);
    AddWindowStyles();
}

bool XrcSubclassHandler::CanHandle(wxXmlNode* node) {
    const wxClassInfo* subclass = wxClassInfo::FindClass(node->GetAttribute("subclass"));
    const wxClassInfo* xrcClass = wxClassInfo::FindClass(node->GetAttribute("class"));
    // An unregistered name on either side declines the node. A subclass that does derive from the
    // class is declined too, leaving it to the later handlers.
    return subclass != nullptr && xrcClass != nullptr && !subclass->IsKindOf(xrcClass);
}

wxObject* XrcSubclassHandler::DoCreateResource() {
    // The toolkit has made the object from the subclass attribute already.
    auto* window = wxDynamicCast(m_instance, wxWindow);
    // XrcSubclass is no wxObject, so the cast across to it needs RTTI rather than the toolkit's
    // class information.
    auto* subclass = dynamic_cast<XrcSubclass*>(m_instance);
    const wxString subclassName = m_node->GetAttribute("subclass");
    if (window == nullptr || subclass == nullptr) {
        ReportError(wxString::Format("subclass \"%s\" neither derives from \"%s\" nor creates itself from XRC",
                                     subclassName, m_class));
        DiscardMadeObject();
        return nullptr;
    }
    // The XrcObject is a temporary that refers to this handler: CreateFromXrc must read what it
    // needs during the call and not keep it.
    if (!subclass->CreateFromXrc(XrcObject(*this))) {
        ReportError(wxString::Format("subclass \"%s\" could not create its window", subclassName));
        DiscardMadeObject();
        return nullptr;
    }
    SetupWindow(window);
    return window;
}

// Below the top level the object is always the one the toolkit made from
// the subclass attribute, and nobody else holds it; a top-level object
// may be the caller's.
void XrcSubclassHandler::DiscardMadeObject() {
    const wxXmlNode* parent = m_node->GetParent();
    if (parent != nullptr && parent->GetName() != "resource") delete m_instance;
}

}  // namespace kestrum
