#include "ui/app/resources/xrc_subclass.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "tests/ui/app/resources/resource_test_support.h"

namespace {

using testing_support::ResourcesLoaded;

// An owner-drawn drop-down that the layout names in place of a choice, as
// the library's choices with greyed and hidden items are.
class TestOwnerDrawnChoice : public wxOwnerDrawnComboBox, public kestrum::XrcSubclass {
public:
    // Runs on a default-constructed object, so Create makes the actual window here and its result
    // is passed on. With count 3 and prefix "Tray" the items are "Tray 1" to "Tray 3". The
    // read-only style is added to the layout's own style, so both wxCB_SORT and wxCB_READONLY end
    // up set.
    bool CreateFromXrc(const kestrum::XrcObject& object) override {
        const long count = object.Number("count");
        const wxString prefix = object.Text("prefix");
        wxArrayString items;
        for (long i = 1; i <= count; ++i) items.Add(wxString::Format("%s %ld", prefix, i));
        sortedAsked = object.Flag("sorted");
        labelGiven = object.HasProperty("label");
        return Create(object.Parent(), object.Id(), wxString(), object.Position(), object.Size(), items,
                      object.Style() | wxCB_READONLY, wxDefaultValidator, object.Name());
    }

    // Both flags start at the opposite of what the test expects, so a CreateFromXrc that never ran
    // cannot pass unnoticed.
    bool sortedAsked = false;
    bool labelGiven = true;

    wxDECLARE_DYNAMIC_CLASS(TestOwnerDrawnChoice);
};
// Registers the class under its name, which lets the string in the layout's subclass attribute
// lead to an object. The class information records wxOwnerDrawnComboBox as base and knows nothing
// of XrcSubclass.
wxIMPLEMENT_DYNAMIC_CLASS(TestOwnerDrawnChoice, wxOwnerDrawnComboBox);

// A subclass that derives from the class the layout names.
class TestChoice : public wxChoice {
    wxDECLARE_DYNAMIC_CLASS(TestChoice);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestChoice, wxChoice);

// A stand-in that cannot create its window.
class TestRefusingChoice : public wxOwnerDrawnComboBox, public kestrum::XrcSubclass {
public:
    bool CreateFromXrc(const kestrum::XrcObject&) override { return false; }
    wxDECLARE_DYNAMIC_CLASS(TestRefusingChoice);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestRefusingChoice, wxOwnerDrawnComboBox);

// A window that neither derives from a choice nor creates itself from XRC.
class TestUnrelatedWindow : public wxOwnerDrawnComboBox {
    wxDECLARE_DYNAMIC_CLASS(TestUnrelatedWindow);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestUnrelatedWindow, wxOwnerDrawnComboBox);

// Only STANDIN carries properties: prefix, count and sorted are read by its CreateFromXrc, whereas
// tooltip and enabled are not.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="SubclassPanel">
    <object class="wxChoice" name="STANDIN" subclass="TestOwnerDrawnChoice">
      <size>120,-1</size>
      <style>wxCB_SORT</style>
      <tooltip>Pick a tray</tooltip>
      <enabled>0</enabled>
      <prefix>Tray</prefix>
      <count>3</count>
      <sorted>1</sorted>
    </object>
    <object class="wxChoice" name="DERIVED" subclass="TestChoice"/>
    <object class="wxChoice" name="REFUSING" subclass="TestRefusingChoice"/>
    <object class="wxChoice" name="UNRELATED" subclass="TestUnrelatedWindow"/>
  </object>
</resource>
)";

// The base class has started the toolkit and the log before the panel is loaded, so the messages
// of that load are recorded. The frame is destroyed before the base class shuts the toolkit down.
// The panel is null if loading fails, hence the assertion that opens each test.
class SubclassPanel : public ResourcesLoaded {
protected:
    SubclassPanel() {
        // The size leaves out the literal's terminating zero, which is not part of the XML.
        wxMemoryFSHandler::AddFileWithMimeType("XRC/subclass_test", kDocument, sizeof(kDocument) - 1, "text/xml");
        EXPECT_TRUE(wxXmlResource::Get()->Load("memory:XRC/subclass_test"));
        frame = new wxFrame(nullptr, wxID_ANY, wxString());
        panel = wxXmlResource::Get()->LoadPanel(frame, "SubclassPanel");
    }
    ~SubclassPanel() override { frame->Destroy(); }

    bool Reported(const wxString& text) const {
        return std::any_of(Messages().begin(), Messages().end(),
                           [&](const wxString& message) { return message.Contains(text); });
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

TEST_F(SubclassPanel, AStandInIsCreatedFromItsXrcObjectWithTheCommonWindowProperties) {
    ASSERT_NE(panel, nullptr);
    auto* choice = wxDynamicCast(panel->FindWindow("STANDIN"), TestOwnerDrawnChoice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetSize().GetWidth(), 120);
    EXPECT_TRUE(choice->HasFlag(wxCB_SORT));
    EXPECT_TRUE(choice->HasFlag(wxCB_READONLY));
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(2), "Tray 3");
    EXPECT_TRUE(choice->sortedAsked);
    EXPECT_FALSE(choice->labelGiven);
    // CreateFromXrc sets neither the tooltip nor the disabled state, so these two lines show that
    // they are applied outside it.
    EXPECT_EQ(choice->GetToolTipText(), "Pick a tray");
    EXPECT_FALSE(choice->IsEnabled());
}

TEST_F(SubclassPanel, ASubclassOfTheNamedClassIsLeftToTheToolkitsHandler) {
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(wxDynamicCast(panel->FindWindow("DERIVED"), TestChoice), nullptr);
    // The handler is asked directly as well, because the window alone would not show which handler
    // created it.
    kestrum::XrcSubclassHandler handler;
    wxXmlNode derived(wxXML_ELEMENT_NODE, "object");
    derived.AddAttribute("class", "wxChoice");
    derived.AddAttribute("subclass", "TestChoice");
    EXPECT_FALSE(handler.CanHandle(&derived));
}

TEST_F(SubclassPanel, AStandInThatCannotCreateItsWindowIsReportedAndLeftOut) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindWindow("REFUSING"), nullptr);
    EXPECT_TRUE(Reported("subclass \"TestRefusingChoice\" could not create its window"));
}

TEST_F(SubclassPanel, AnUnrelatedSubclassIsReportedAndLeftOut) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindWindow("UNRELATED"), nullptr);
    EXPECT_TRUE(Reported("subclass \"TestUnrelatedWindow\" neither derives from \"wxChoice\" nor creates itself"));
}

}  // namespace
