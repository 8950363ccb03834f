/*
 * Checks how XRC layouts tagged for Windows are rewritten for this platform and how several layout
 * files are joined into one document. Platform tags are tried first on single elements, then on a
 * whole layout that is retagged, turned back into text, placed in the in-memory file system and
 * loaded by wxXmlResource, so that the windows created decide the result. The merge tests write
 * real files to a temporary folder and look at the merged tree, or at the error text when a file
 * is refused.
 */
#include "resources/tools/xrc_documents.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/panel.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/ui/app/resources/resource_test_support.h"

namespace {

using testing_support::ResourcesLoaded;

// GetAttribute gives an empty string for an absent attribute too, so an empty result does not tell
// a removed tag from an empty one.
wxString Retagged(const wxString& platforms) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "object");
    node.AddAttribute("platform", platforms);
    ui_resources::RetagPlatforms(node);
    return node.GetAttribute("platform");
}

// A list that names win ends as plain unix, whatever else it holds and whether a bar or a space
// separates it: "win|mac" gives "unix". A unix tag that was there before is dropped, so "mac|unix"
// gives "mac" and its element is not created here.
TEST(XrcPlatforms, WhatWindowsCreatesIsTaggedForThisPlatformAndNothingElseIs) {
    const struct {
        const char* tagged;
        const char* retagged;
    } cases[] = {{"win", "unix"}, {"win|mac", "unix"}, {"mac win", "unix"},
                 {"mac", "mac"},  {"unix", ""},        {"mac|unix", "mac"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Retagged(c.tagged), c.retagged) << c.tagged;
}

TEST(XrcPlatforms, AnElementWithoutPlatformsStaysUntagged) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "object");
    ui_resources::RetagPlatforms(node);
    EXPECT_FALSE(node.HasAttribute("platform"));
}

// The layout as the files of resources/xrc/ tag it, for Windows and the
// other desktop platform.
constexpr char kTaggedLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="TaggedPanel">
    <object class="wxStaticText" name="EVERYWHERE_LBL"><label>everywhere</label></object>
    <object class="wxStaticText" name="WINDOWS_LBL" platform="win"><label>windows</label></object>
    <object class="wxStaticText" name="KCBTN_OTHER" platform="mac"><label>other</label></object>
    <object class="wxStaticText" name="BOTH_LBL" platform="win|mac"><label>both</label></object>
    <object class="wxStaticText" name="CHOSEN_LBL">
      <label platform="mac">for the other platform</label>
      <label platform="win">for windows</label>
    </object>
  </object>
</resource>
)";

TEST_F(ResourcesLoaded, TheRetaggedLayoutCreatesWhatWindowsCreates) {
    wxXmlDocument document;
    wxStringInputStream stream(kTaggedLayout);
    ASSERT_TRUE(document.Load(stream));
    // Retagging starts at the root and has to reach nested elements, since the tags sit on objects
    // and labels further down.
    ui_resources::RetagPlatforms(*document.GetRoot());
    const std::string text = ui_resources::DocumentText(document);
    wxMemoryFSHandler::AddFileWithMimeType("XRC/tagged_test", text.data(), text.size(), "text/xml");
    ASSERT_TRUE(wxXmlResource::Get()->Load("memory:XRC/tagged_test"));

    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString());
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(frame, "TaggedPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->FindWindow("EVERYWHERE_LBL"), nullptr);
    EXPECT_NE(panel->FindWindow("WINDOWS_LBL"), nullptr);
    EXPECT_NE(panel->FindWindow("BOTH_LBL"), nullptr);
    EXPECT_EQ(panel->FindWindow("KCBTN_OTHER"), nullptr);
    const wxWindow* chosen = panel->FindWindow("CHOSEN_LBL");
    ASSERT_NE(chosen, nullptr);
    // Both label elements survive the retagging, one as mac and one as unix; the loader's own
    // platform filter then picks the second.
    EXPECT_EQ(chosen->GetLabel(), "for windows");
    frame->Destroy();
}

// Layout files in a temporary folder.
class LayoutFiles : public testing::Test {
protected:
    LayoutFiles() {
        // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
        // array and not a literal.
        char pattern[] = "/tmp/xrc-layouts-XXXXXX";
        folder_ = ::mkdtemp(pattern);
    }
    ~LayoutFiles() override { std::filesystem::remove_all(folder_); }

    // Puts the objects as raw XML inside a resource root and returns the full path. The stream is
    // a temporary that closes at the end of its statement, so the file is complete before the path
    // is handed out.
    std::string Write(const std::string& name, const std::string& objects,
                      const std::string& version = ui_resources::kXrcVersion) {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource xmlns=\""
                            << "http://www.wxwidgets.org/wxxrc\" version=\"" << version << "\">" << objects
                            << "</resource>\n";
        return path.string();
    }

private:
    std::filesystem::path folder_;
};

// Walks the direct children of the root only, in document order; FOLD_KCBTN_KEY inside FoldPanel
// is therefore not listed.
std::vector<wxString> TopLevelNames(const wxXmlDocument& document) {
    std::vector<wxString> names;
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node != nullptr; node = node->GetNext()) {
        names.push_back(node->GetAttribute("name"));
    }
    return names;
}

TEST_F(LayoutFiles, TheMainDocumentHoldsTheObjectsOfEveryFileInOrderRetagged) {
    const std::string first = Write("a.xrc", R"(<object class="wxPanel" name="MainDialogAsPanel"/>)");
    const std::string second = Write("b.xrc", R"(<object class="wxPanel" name="FoldPanel">
        <object class="wxButton" name="FOLD_KCBTN_KEY" platform="mac"/></object>
        <object class="wxPanel" name="PaperPanel" platform="win"/>)");
    wxXmlDocument merged;
    std::string error;
    ASSERT_TRUE(ui_resources::MergeMainDocument({first, second}, merged, error)) << error;
    EXPECT_EQ(merged.GetRoot()->GetAttribute("version"), "2.3.0.1");
    EXPECT_EQ(merged.GetRoot()->GetAttribute("xmlns"), "http://www.wxwidgets.org/wxxrc");
    EXPECT_EQ(TopLevelNames(merged), (std::vector<wxString>{"MainDialogAsPanel", "FoldPanel", "PaperPanel"}));
    // The third top-level object is PaperPanel, whose win tag became unix; the button nested in
    // FoldPanel keeps its mac tag.
    EXPECT_EQ(merged.GetRoot()->GetChildren()->GetNext()->GetNext()->GetAttribute("platform"), "unix");
    EXPECT_EQ(merged.GetRoot()->GetChildren()->GetNext()->GetChildren()->GetAttribute("platform"), "mac");
}

TEST_F(LayoutFiles, AFileThatCannotJoinTheMainDocumentIsRefusedWithTheReason) {
    const std::string panel = Write("a.xrc", R"(<object class="wxPanel" name="FoldPanel"/>)");
    const struct {
        std::string second;
        std::string reason;
    } cases[] = {
        {Write("twice.xrc", R"(<object class="wxPanel" name="FoldPanel"/>)"), "the object FoldPanel is named twice"},
        {Write("old.xrc", R"(<object class="wxPanel" name="OutputPanel"/>)", "2.5.3.0"),
         "not a resource document of version 2.3.0.1"},
        {Write("broken.xrc", R"(<object class="wxPanel" name="OutputPanel">)"), "not a well-formed XML document"},
    };
    // Each case merges the good first file with one bad second file, using a fresh document and
    // error text. The message must start with the path of the second file, also for the duplicate
    // name, where both files are valid on their own.
    for (const auto& c : cases) {
        wxXmlDocument merged;
        std::string error;
        EXPECT_FALSE(ui_resources::MergeMainDocument({panel, c.second}, merged, error)) << c.second;
        EXPECT_EQ(error, c.second + ": " + c.reason);
    }
}

}  // namespace
