// Every name the library looks up resolves: the XRC objects, the windows
// found in them and the classes of tests/ui/app/resources/loaded_names.def, every
// picture of resources/images/ui_images.def at its size, and every class
// and picture the main document names.
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/app/resources/resource_test_support.h"
#include "ui/app/resources/xrc_subclass.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/bound/crease_spin_ctrl.h"
#include "ui/controls/bound/favorites_combo_box.h"
#include "ui/controls/bound/form_choice.h"
#include "ui/controls/bound/mismatch_panel.h"
#include "ui/controls/bound/page_size_controls.h"
#include "ui/controls/bound/split_button.h"
#include "ui/controls/list/tab_list_box.h"
#include "ui/pages/options/customize_general_dialog.h"
#include "ui/pages/paper/paper_extensions_dialog.h"

namespace {

using testing_support::ResourcesLoaded;

// One object of the image table with the memory file it takes.
struct ImageObject {
    std::string set;
    std::string name;
    // The name without the XRC/ folder, such as RD71, which is also how the XRC documents refer to
    // it.
    std::string file;
    int width;
    int height;
    bool alpha;
};

struct ImageRow {
    std::string set;
    std::string name;
    int width;
    int height;
    bool alpha;
    // Set for a row that has no picture of its own; its size and alpha are placeholders until the
    // preceding object's values replace them.
    bool sharesPicture;
};

// Works out the memory file of each image from the order of the table. Within a set every picture
// takes the next number, while a sharing row takes none, so moving a row renumbers the pictures
// after it.
std::vector<ImageObject> ImageObjects() {
    // The table is included inside the initialiser, and the two macros turn its rows into
    // elements. The alpha argument is compared as text: only the word Alpha gives true.
    const std::vector<ImageRow> rows = {
#define UI_IMAGE(set, name, width, height, picture, variant, alpha, caption) \
    {#set, name, width, height, std::string_view(#alpha) == "Alpha", false},
#define UI_IMAGE_SHARED(set, name) {#set, name, 0, 0, false, true},
#include "resources/images/ui_images.def"
    };
    // A set other than Main or Pictures falls through to AD; the index into counts below makes the
    // same choice.
    const auto code = [](const std::string& set) { return set == "Main" ? "DD" : set == "Pictures" ? "RD" : "AD"; };
    std::vector<ImageObject> objects;
    int counts[3] = {};
    for (const ImageRow& row : rows) {
        if (row.sharesPicture) {
            // Copies the object just before, so a sharing row cannot come first in the table.
            // Several in a row all end up with the same picture, and the set is also inherited.
            ImageObject shared = objects.back();
            shared.name = row.name;
            objects.push_back(shared);
            continue;
        }
        // Taken by reference, so the increment below is kept for the set's next picture; numbering
        // starts at 1.
        int& count = counts[row.set == "Main" ? 0 : row.set == "Pictures" ? 1 : 2];
        objects.push_back(
            {row.set, row.name, code(row.set) + std::to_string(++count), row.width, row.height, row.alpha});
    }
    return objects;
}

// A missing file and undecodable data both give an image that is not Ok, so callers test IsOk
// before they compare sizes. Needs the toolkit's file and image handlers, which is why its users
// run in the ResourcesLoaded fixture.
wxImage DecodeMemoryFile(const wxString& file) {
    wxFileSystem fileSystem;
    const std::unique_ptr<wxFSFile> opened(fileSystem.OpenFile("memory:XRC/" + file));
    wxImage image;
    if (opened != nullptr) image.LoadFile(*opened->GetStream(), wxBITMAP_TYPE_PNG);
    return image;
}

// The main document as the toolkit reads it on this platform: objects
// whose platform attribute does not name "unix" are not created here.
bool CreatedHere(const wxXmlNode& node) {
    wxString platforms;
    // An object without the attribute is created on every platform.
    if (!node.GetAttribute("platform", &platforms)) return true;
    // Splits at blanks and bars, so "unix | mac" yields unix and mac and is accepted, while
    // "win|mac" is not. Whole words are compared, not parts of them.
    wxStringTokenizer tokens(platforms, " |");
    while (tokens.HasMoreTokens()) {
        if (tokens.GetNextToken() == "unix") return true;
    }
    return false;
}

// Goes depth first and visits a parent before its children. An element that is not created here is
// skipped with everything below it, even children that carry no platform attribute. The starting
// node itself is not visited.
void VisitCreatedElements(const wxXmlNode& node, const std::function<void(const wxXmlNode&)>& visit) {
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || !CreatedHere(*child)) continue;
        visit(*child);
        VisitCreatedElements(*child, visit);
    }
}

// Parses its own copy of the document, which follows the 61 pictures. If the file is missing, the
// empty document fails the callers' IsOk check.
wxXmlDocument MainDocument() {
    wxFileSystem fileSystem;
    const std::unique_ptr<wxFSFile> file(fileSystem.OpenFile("memory:XRC/DD62"));
    return file != nullptr ? wxXmlDocument(*file->GetStream()) : wxXmlDocument();
}

// Searches below the node depth first and returns the first match in document order, or null. It
// ignores the platform attribute, unlike the visitor above. The pointer belongs to the document
// and is valid only while that lives.
const wxXmlNode* FindObject(const wxXmlNode& node, const wxString& name) {
    for (const wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() == "object" && child->GetAttribute("name") == name) return child;
        if (const wxXmlNode* found = FindObject(*child, name)) return found;
    }
    return nullptr;
}

// Looks at direct children only, so a property of a nested object is not mistaken for this one's.
// A missing property and an empty one both give an empty text.
wxString PropertyText(const wxXmlNode& object, const wxString& property) {
    for (const wxXmlNode* child = object.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() == property) return child->GetNodeContent();
    }
    return wxString();
}

// The classes with which XRC lays out sizers and pages, which no class of
// the registry stands for.
bool IsLayoutKeyword(const wxString& xrcClass) {
    return xrcClass == "sizeritem" || xrcClass == "spacer" || xrcClass == "notebookpage" || xrcClass == "button";
}

// Has to build an instance, because class information does not tell whether a class derives from
// XrcSubclass. A class that cannot be created gives null, and the cast of null makes the answer
// false.
bool CreatesItselfFromXrc(const wxClassInfo& subclass) {
    const std::unique_ptr<wxObject> object(subclass.CreateObject());
    return dynamic_cast<kestrum::XrcSubclass*>(object.get()) != nullptr;
}

TEST_F(ResourcesLoaded, EveryImageObjectNamesItsPictureWhichDecodesAtItsSize) {
    int checked = 0;
    for (const ImageObject& object : ImageObjects()) {
        // The pictures of the main document are named inside its buttons and not by image objects,
        // so the next test takes them.
        if (object.set == "Main") continue;
        const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(object.name);
        ASSERT_NE(node, nullptr) << object.name;
        EXPECT_EQ(node->GetAttribute("class"), "wxImage") << object.name;
        // An image object holds the file name as its content. For a sharing row this proves that
        // the document names the same file as the table's numbering.
        EXPECT_EQ(node->GetNodeContent(), object.file) << object.name;
        const wxImage picture = DecodeMemoryFile(object.file);
        ASSERT_TRUE(picture.IsOk()) << object.name;
        EXPECT_EQ(picture.GetSize(), wxSize(object.width, object.height)) << object.name;
        EXPECT_EQ(picture.HasAlpha(), object.alpha) << object.name;
        ++checked;
    }
    // The fixed total keeps a shortened table from passing. The 175 are the objects of Pictures,
    // of which two more than the 173 files exist because of sharing; the 1 is the remaining set.
    EXPECT_EQ(checked, 175 + 1);
}

TEST_F(ResourcesLoaded, EveryPictureOfTheMainDocumentDecodesAtItsSize) {
    int checked = 0;
    for (const ImageObject& object : ImageObjects()) {
        if (object.set != "Main") continue;
        const wxImage picture = DecodeMemoryFile(object.file);
        ASSERT_TRUE(picture.IsOk()) << object.file;
        EXPECT_EQ(picture.GetSize(), wxSize(object.width, object.height)) << object.file;
        ++checked;
    }
    EXPECT_EQ(checked, 61);
}

// Ties the numbering to known names. The object after the shared group has RD72, so the two
// sharing names used up no number, and RD173 is the set's last picture.
TEST_F(ResourcesLoaded, TheThreeOutsideZFoldsShareOnePicture) {
    const struct {
        const char* object;
        const char* file;
    } cases[] = {{"FOLDPREVIEW_IMG_ZLEFTOUTSIDE", "RD71"},
                 {"FOLDPREVIEW_IMG_ZRIGHTOUTSIDE", "RD71"},
                 {"FOLDPREVIEW_IMG_ZTOPOUTSIDE", "RD71"},
                 {"FOLDPREVIEW_IMG_ZIGZAGINSIDE", "RD72"},
                 {"TOOLBAR_IMG_FOLDFINISHING_SELECT", "RD173"}};
    for (const auto& c : cases) {
        const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(c.object);
        ASSERT_NE(node, nullptr) << c.object;
        EXPECT_EQ(node->GetNodeContent(), c.file) << c.object;
    }
}

TEST_F(ResourcesLoaded, EachButtonOfTheMainPanelShowsItsPictures) {
    // The order matters, since a page's position determines its picture numbers in the loop below.
    const char* const pages[] = {"GENERIC",     "LAYOUT",         "FINISHING",      "FOLD",     "OUTPUT",
                                 "PAPER",       "COVER",          "PERFECTBINDING", "TRAYSPPS", "TABSPPS",
                                 "TABSETTINGS", "SCREEN",         "FORMS",          "SHIFTING", "POSTPROCESSING",
                                 "WORKFLOW",    "AUTHENTICATION", "OPTIONS",        "ABOUT"};
    const wxXmlDocument document = MainDocument();
    ASSERT_TRUE(document.IsOk());
    for (int k = 0; k < 19; ++k) {
        const wxString name = wxString("MAIN_BTN_") + pages[k];
        const wxXmlNode* button = FindObject(*document.GetRoot(), name);
        ASSERT_NE(button, nullptr) << name;
        // Each button takes three consecutive pictures after the two of the back arrow: GENERIC at
        // k = 0 has DD3 to DD5, and ABOUT at k = 18 has DD57 to DD59. The forward arrow follows
        // with DD60 and DD61, which makes 61 in all.
        EXPECT_EQ(PropertyText(*button, "bitmap"), wxString::Format("DD%d", 3 + 3 * k)) << name;
        EXPECT_EQ(PropertyText(*button, "pressed"), wxString::Format("DD%d", 4 + 3 * k)) << name;
        EXPECT_EQ(PropertyText(*button, "focus"), wxString::Format("DD%d", 5 + 3 * k)) << name;
    }
    // Repeats the last button with its numbers written out, as a check on the formula itself.
    const wxXmlNode* about = FindObject(*document.GetRoot(), "MAIN_BTN_ABOUT");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(PropertyText(*about, "bitmap"), "DD57");
    EXPECT_EQ(PropertyText(*about, "pressed"), "DD58");
    EXPECT_EQ(PropertyText(*about, "focus"), "DD59");
    for (const auto& [name, normal, disabled] :
         {std::tuple{"MAIN_BTN_PREV", "DD1", "DD2"}, std::tuple{"MAIN_BTN_NEXT", "DD60", "DD61"}}) {
        const wxXmlNode* arrow = FindObject(*document.GetRoot(), name);
        ASSERT_NE(arrow, nullptr) << name;
        EXPECT_EQ(PropertyText(*arrow, "bitmap"), normal);
        EXPECT_EQ(PropertyText(*arrow, "disabled"), disabled);
    }
}

TEST_F(ResourcesLoaded, EveryPictureTheMainDocumentNamesDecodes) {
    // The element names whose content is a picture file. A picture under any other element name
    // would not be checked here.
    const std::set<wxString> pictureProperties = {"bitmap", "bitmap2",  "pressed", "selected",
                                                  "focus",  "disabled", "current", "hover"};
    const wxXmlDocument document = MainDocument();
    ASSERT_TRUE(document.IsOk());
    int checked = 0;
    VisitCreatedElements(*document.GetRoot(), [&](const wxXmlNode& element) {
        if (pictureProperties.count(element.GetName()) == 0) return;
        EXPECT_TRUE(DecodeMemoryFile(element.GetNodeContent()).IsOk()) << element.GetNodeContent();
        ++checked;
    });
    // A lower limit only, as the document may name one picture in several places.
    EXPECT_GE(checked, 61);
}

TEST_F(ResourcesLoaded, EveryClassTheMainDocumentNamesIsRegistered) {
    const wxXmlDocument document = MainDocument();
    ASSERT_TRUE(document.IsOk());
    int checked = 0;
    VisitCreatedElements(*document.GetRoot(), [&](const wxXmlNode& element) {
        const wxString xrcClass = element.GetAttribute("class");
        // Sizer items and the like have a class attribute that XRC interprets itself, so looking
        // them up in the registry would fail.
        if (element.GetName() != "object" || IsLayoutKeyword(xrcClass)) return;
        const wxClassInfo* info = wxClassInfo::FindClass(xrcClass);
        EXPECT_NE(info, nullptr) << xrcClass;
        const wxString subclassName = element.GetAttribute("subclass");
        if (!subclassName.empty() && info != nullptr) {
            const wxClassInfo* subclass = wxClassInfo::FindClass(subclassName);
            // Inside the lambda this ends only the current visit. The walk goes on with the next
            // element, so one run can report several missing classes.
            ASSERT_NE(subclass, nullptr) << subclassName;
            // A subclass normally has to derive from the class it replaces. One that does not is
            // accepted only if it is an XrcSubclass.
            EXPECT_TRUE(subclass->IsKindOf(info) || CreatesItselfFromXrc(*subclass)) << subclassName;
        }
        ++checked;
    });
    EXPECT_GT(checked, 0);
}

TEST_F(ResourcesLoaded, EveryLoadedObjectLoadsWithoutErrorAndHoldsItsWindows) {
    struct LoadedObject {
        const char* name;
        const char* xrcClass;
    };
    struct LoadedWindow {
        const char* object;
        const char* name;
        const wxClassInfo* windowClass;
    };
    // Both tables come from the same file. Each inclusion defines the macro for the rows it wants,
    // so objects and their windows are listed in one place.
    const LoadedObject objects[] = {
#define LOADED_XRC_OBJECT(name, xrcClass) {name, xrcClass},
#include "tests/ui/app/resources/loaded_names.def"
    };
    const LoadedWindow windows[] = {
#define LOADED_XRC_WINDOW(object, name, windowClass) {object, name, wxCLASSINFO(windowClass)},
#include "tests/ui/app/resources/loaded_names.def"
    };
    // Serves as parent for everything loaded below and is not shown.
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString());
    for (const LoadedObject& object : objects) {
        const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(object.name);
        ASSERT_NE(node, nullptr) << object.name;
        EXPECT_EQ(node->GetAttribute("class"), object.xrcClass) << object.name;
        // The cast gives null both when loading failed and when the result is no window, so one
        // check covers the two.
        auto* created = wxDynamicCast(wxXmlResource::Get()->LoadObject(frame, object.name, object.xrcClass), wxWindow);
        ASSERT_NE(created, nullptr) << object.name;
        for (const LoadedWindow& window : windows) {
            // Takes only the windows listed for this object. The search starts at the created
            // window, so an equal name in an object loaded earlier is not found by mistake.
            if (std::string_view(window.object) != object.name) continue;
            const wxWindow* found = wxWindow::FindWindowByName(window.name, created);
            ASSERT_NE(found, nullptr) << window.name;
            EXPECT_TRUE(found->IsKindOf(window.windowClass)) << window.name;
        }
    }
    // Takes the loaded windows with it, since they are its children. A frame is destroyed through
    // Destroy and not with delete.
    frame->Destroy();
    // A load can return a window and still log a complaint, so the log must be empty too. The
    // front message is read only when the check fails, and then there is one.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// Needs no fixture: classes enter the registry while static objects are initialised, before the
// toolkit starts.
TEST(ClassRegistry, EveryLoadedClassIsRegisteredWithItsBase) {
    struct LoadedClass {
        const char* name;
        const char* base;
        bool creatable;
    };
    const LoadedClass classes[] = {
#define LOADED_CLASS(name, base, creatable) {name, base, creatable},
#include "tests/ui/app/resources/loaded_names.def"
    };
    for (const LoadedClass& loaded : classes) {
        const wxClassInfo* info = wxClassInfo::FindClass(loaded.name);
        ASSERT_NE(info, nullptr) << loaded.name;
        EXPECT_STREQ(info->GetBaseClassName1(), wxString(loaded.base).wc_str()) << loaded.name;
        // A second base would be recorded here, so null confirms that the class was declared with
        // one base.
        EXPECT_EQ(info->GetBaseClassName2(), nullptr) << loaded.name;
        // Dynamic means that the class can be created from its name alone, as XRC does for a
        // subclass. The table also lists classes for which this must be false.
        EXPECT_EQ(info->IsDynamic(), loaded.creatable) << loaded.name;
    }
}

}  // namespace
