// The embedded XRC documents are parsed once per process: every later
// start of the toolkit finds the trees the first start parsed.
#include "ui/app/resources/parsed_documents.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <memory>

#include "tests/winapi/store_test_root.h"
#include "ui/app/application/own_app.h"
#include "ui/app/resources/embedded_resources.h"
#include "ui/app/toolkit/framework_lifecycle.h"

namespace {

// An attribute with this name is put on nodes of the loaded trees. A fresh parse would not have
// it, so finding it again proves that the same tree came back.
constexpr char kMarker[] = "parsed_documents_test";

// The name of the document's first top-level object.
wxString FirstObjectName(const kestrum::MemoryFile& document) {
    // Parses a private copy from the embedded bytes, so looking up a name neither uses nor changes
    // the tree the toolkit holds. A document that cannot be parsed, or has no object at the top,
    // gives an empty name.
    wxMemoryInputStream stream(document.bytes, document.size);
    wxXmlDocument parsed;
    if (!parsed.Load(stream)) return wxString();
    for (const wxXmlNode* node = parsed.GetRoot()->GetChildren(); node != nullptr; node = node->GetNext()) {
        if (node->GetName() == "object") return node->GetAttribute("name");
    }
    return wxString();
}

// The node the toolkit's XRC resources hold for the object, which the
// test may mark.
wxXmlNode* LoadedNode(const wxString& name) {
    // The toolkit hands out a const node. Casting that away lets the test write to the shared tree
    // itself, which is the point of the marker.
    return const_cast<wxXmlNode*>(wxXmlResource::Get()->GetResourceNode(name));
}

// A failed ASSERT_TRUE leaves only this helper, not the test that called it.
void StartToolkit() { ASSERT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp)); }
void StopToolkit() { kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass()); }

TEST(ParsedDocuments, EveryLaterStartOfTheToolkitFindsTheDocumentsTheFirstParsed) {
    testing_support::TemporaryMachineRoot root;
    const kestrum::MemoryFileSet sets[] = {kestrum::MainResourceFiles(), kestrum::ImageResourceFiles(),
                                           kestrum::AboutResourceFiles()};
    StartToolkit();
    for (const kestrum::MemoryFileSet& set : sets) {
        wxXmlNode* node = LoadedNode(FirstObjectName(set.Document()));
        ASSERT_NE(node, nullptr) << set.Document().name;
        node->AddAttribute(kMarker, "1");
    }
    // Two more starts are tried, because the trees must survive being handed back and taken out
    // again, not just one restart.
    for (int start = 2; start <= 3; ++start) {
        StopToolkit();
        StartToolkit();
        for (const kestrum::MemoryFileSet& set : sets) {
            const wxXmlNode* node = LoadedNode(FirstObjectName(set.Document()));
            ASSERT_NE(node, nullptr) << set.Document().name;
            EXPECT_TRUE(node->HasAttribute(kMarker)) << set.Document().name << " at start " << start;
        }
    }
    // The trees outlive this test, so the marks are removed for whatever runs later in the
    // process. This has to happen before the toolkit stops, since the nodes are reached through
    // its resources.
    for (const kestrum::MemoryFileSet& set : sets)
        LoadedNode(FirstObjectName(set.Document()))->DeleteAttribute(kMarker);
    StopToolkit();
}

// The XML declaration must be the very first text of a document, so it follows the opening of the
// raw string without a line break.
constexpr char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1"><object class="wxPanel" name="BorrowedPanel"/></resource>
)";

// Keeps pointers to the name and text without copying them, so both must live as long as the file
// is used. The callers pass literals and a constant array. The size leaves out the terminating
// zero.
kestrum::MemoryFile LayoutFile(const char* name, const char* text) {
    return {name, reinterpret_cast<const unsigned char*>(text), std::strlen(text), "text/xml"};
}

// Destroying a borrowed document is what ends its loan. While the first is out, a second request
// gets a tree of its own, with the same content at another address.
TEST(ParsedDocuments, ADocumentBorrowedTwiceAtOnceIsParsedAfreshAndTheFirstLoanComesBack) {
    const kestrum::MemoryFile file = LayoutFile("XRC/borrowed_test", kLayout);
    std::unique_ptr<wxXmlDocument> first(kestrum::BorrowParsedDocument(file));
    ASSERT_NE(first, nullptr);
    // Remembered for its address only; it is compared after the loan has ended but not
    // dereferenced.
    const wxXmlNode* firstRoot = first->GetRoot();
    std::unique_ptr<wxXmlDocument> second(kestrum::BorrowParsedDocument(file));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->GetRoot(), nullptr);
    EXPECT_NE(second->GetRoot(), firstRoot);
    // The object follows the resource tag directly in kLayout, so it is the root's first child.
    EXPECT_EQ(second->GetRoot()->GetChildren()->GetAttribute("name"), "BorrowedPanel");
    second.reset();
    first.reset();
    const std::unique_ptr<wxXmlDocument> again(kestrum::BorrowParsedDocument(file));
    ASSERT_NE(again, nullptr);
    // The same address means that the first tree was kept and lent again, not parsed a third time.
    EXPECT_EQ(again->GetRoot(), firstRoot);
}

// Neither element is closed, so parsing fails, and the borrower gets null instead of an empty
// document.
TEST(ParsedDocuments, BytesThatAreNoXmlDocumentGiveNoDocument) {
    EXPECT_EQ(kestrum::BorrowParsedDocument(LayoutFile("XRC/broken_test", "<resource><object>")), nullptr);
}

}  // namespace
