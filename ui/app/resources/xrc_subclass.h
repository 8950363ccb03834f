// XRC objects whose subclass stands in for the object's toolkit class
// without deriving from it. A generic owner-drawn control may replace a
// native one (a choice whose single items can be greyed or hidden, for
// example) while the layout still names the native class: the document
// says class="wxChoice" subclass="PdCcChoice". The toolkit's own handler
// of the class could not build such an object, so XrcSubclassHandler
// takes it: it lets the toolkit create the subclass by name through the
// class registry and has the object create its window from the XRC
// object.
//
// A class becomes such a stand-in by deriving from XrcSubclass as well as
// from its window class, and registering with the class registry
// (wxIMPLEMENT_DYNAMIC_CLASS) with a default constructor that creates no
// window.
#pragma once

#include <wx/window.h>
#include <wx/xrc/xmlres.h>

namespace kestrum {

class XrcSubclassHandler;

// What the XRC object says about the window to create.
class XrcObject {
public:
    explicit XrcObject(XrcSubclassHandler& handler) : handler_(handler) {}

    wxWindow* Parent() const;
    wxWindowID Id() const;
    wxPoint Position() const;
    wxSize Size() const;
    // The "style" property; the style names the handler knows are the
    // common window styles and those of choices, combo boxes and buttons.
    long Style(long defaults = 0) const;
    wxString Name() const;
    bool HasProperty(const wxString& property) const;
    wxString Text(const wxString& property) const;
    long Number(const wxString& property, long defaults = 0) const;
    bool Flag(const wxString& property, bool defaults = false) const;
    // The picture the property names; the null bitmap without one.
    wxBitmap Bitmap(const wxString& property) const;

private:
    XrcSubclassHandler& handler_;
};

class XrcSubclass {
public:
    virtual ~XrcSubclass() = default;
    // Creates the window of this default-constructed object; false when it
    // could not. The handler then applies the properties every window
    // has (tooltip, font, colours, enabled, hidden).
    virtual bool CreateFromXrc(const XrcObject& object) = 0;
};

class XrcSubclassHandler : public wxXmlResourceHandler {
public:
    XrcSubclassHandler();

    // True for an object whose subclass is registered and does not derive
    // from the object's class.
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    friend class XrcObject;

    void DiscardMadeObject();

    wxDECLARE_DYNAMIC_CLASS(XrcSubclassHandler);
};

}  // namespace kestrum
