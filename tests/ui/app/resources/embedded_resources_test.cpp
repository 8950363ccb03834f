/*
 * Pictures and XRC documents built into the program are looked up as files of the toolkit's memory
 * file system. The tests walk a table of three file sets, where the pictures are numbered from 1
 * and the document takes the next number. They check types, document headers and the edges of the
 * numbering. The last test shuts the toolkit down and starts it again, so it must leave it running
 * with everything loaded.
 */
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>

#include "tests/ui/app/resources/resource_test_support.h"

namespace {

using testing_support::ResourcesLoaded;

// The caller owns the opened file, which can outlive the local wxFileSystem. A name that is not
// there gives null.
std::unique_ptr<wxFSFile> OpenMemoryFile(const std::string& name) {
    wxFileSystem fileSystem;
    return std::unique_ptr<wxFSFile>(fileSystem.OpenFile("memory:" + name));
}

// Reaches the file system's list of handlers.
struct FileSystemHandlers : wxFileSystem {
    // The handler list is a protected static member of wxFileSystem, so a derived class can read
    // it without an object. Handlers of other kinds are passed over by the cast.
    static int MemoryHandlers() {
        int count = 0;
        for (wxList::compatibility_iterator node = m_Handlers.GetFirst(); node; node = node->GetNext()) {
            if (dynamic_cast<wxMemoryFSHandlerBase*>(node->GetData()) != nullptr) ++count;
        }
        return count;
    }
};

// The three loaders' files: pictures "XRC/<code>1" on, then the document.
struct FileSet {
    const char* code;
    int pictures;
    bool declaresNamespace;
};

// The counts fix the document names: 61 pictures make the first document DD62, and the others are
// RD174 and AD2. A picture added to a set moves its document up by one.
constexpr FileSet kFileSets[] = {{"DD", 61, true}, {"RD", 173, false}, {"AD", 1, false}};

std::string FileName(const FileSet& set, int number) { return "XRC/" + std::string(set.code) + std::to_string(number); }

// Reads the stream to its end and converts from UTF-8 and back, so the result can be compared as
// bytes.
std::string Contents(wxFSFile& file) {
    wxStringOutputStream text(nullptr, wxConvUTF8);
    file.GetStream()->Read(text);
    return std::string(text.GetString().utf8_str());
}

TEST_F(ResourcesLoaded, EachLoaderPublishesItsPicturesAndThenItsDocument) {
    for (const FileSet& set : kFileSets) {
        for (int number = 1; number <= set.pictures; ++number) {
            const std::unique_ptr<wxFSFile> picture = OpenMemoryFile(FileName(set, number));
            ASSERT_NE(picture, nullptr) << FileName(set, number);
            EXPECT_EQ(picture->GetMimeType(), "image/png") << FileName(set, number);
        }
        const std::unique_ptr<wxFSFile> document = OpenMemoryFile(FileName(set, set.pictures + 1));
        ASSERT_NE(document, nullptr) << FileName(set, set.pictures + 1);
        EXPECT_EQ(document->GetMimeType(), "text/xml");
        // The number after the document must be free; otherwise a set with more pictures than the
        // table says could go unnoticed.
        EXPECT_EQ(OpenMemoryFile(FileName(set, set.pictures + 2)), nullptr) << set.code;
    }
}

TEST_F(ResourcesLoaded, EachDocumentIsAResourceDocumentOfItsVersion) {
    for (const FileSet& set : kFileSets) {
        const std::unique_ptr<wxFSFile> file = OpenMemoryFile(FileName(set, set.pictures + 1));
        ASSERT_NE(file, nullptr);
        const std::string text = Contents(*file);
        EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << set.code;
        wxStringInputStream stream(wxString::FromUTF8(text));
        wxXmlDocument document(stream);
        ASSERT_TRUE(document.IsOk()) << set.code;
        EXPECT_EQ(document.GetRoot()->GetName(), "resource");
        // The toolkit reads this version from the root element to decide how to interpret the
        // document.
        EXPECT_EQ(document.GetRoot()->GetAttribute("version"), "2.3.0.1");
        // GetAttribute gives an empty string for a missing attribute, which is what the sets
        // without a namespace expect.
        EXPECT_EQ(document.GetRoot()->GetAttribute("xmlns"),
                  set.declaresNamespace ? "http://www.wxwidgets.org/wxxrc" : "")
            << set.code;
    }
}

TEST_F(ResourcesLoaded, TheProbeFileIsGoneAndTheMemoryHandlerIsRegisteredOnce) {
    EXPECT_EQ(OpenMemoryFile("XRC/dummy_file"), nullptr);
    // Counts handlers because a second registration would not show in lookups, which succeed with
    // one handler or two.
    EXPECT_EQ(FileSystemHandlers::MemoryHandlers(), 1);
}

TEST_F(ResourcesLoaded, ALaterStartOfTheToolkitLoadsEverythingAgain) {
    // The log is taken down while the toolkit still runs and set up again only after the restart,
    // so it does not span the shutdown.
    log.reset();
    kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    // Shows that the files really went away; without this check the lookups below could succeed on
    // leftovers of the first start.
    EXPECT_EQ(OpenMemoryFile("XRC/DD62"), nullptr);

    ASSERT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp));
    log.emplace();
    EXPECT_NE(OpenMemoryFile("XRC/DD62"), nullptr);
    EXPECT_NE(OpenMemoryFile("XRC/RD174"), nullptr);
    EXPECT_NE(OpenMemoryFile("XRC/AD2"), nullptr);
    EXPECT_NE(wxXmlResource::Get()->GetResourceNode("ABOUT_IMG_LOGO"), nullptr);
    EXPECT_EQ(FileSystemHandlers::MemoryHandlers(), 1);
}

}  // namespace
