/*
 * Checks that the element search copes with a tree far deeper than a call stack, and that it
 * visits nodes in document order without leaving the subtree it starts from. The deep tree is
 * built node by node, the small one is parsed from text.
 */
#include "device/soap/xml_find.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstddef>
#include <string>

namespace {

// A chain of elements "level", each the only child of the one before, with
// an element "bottom" at its end. Taken apart from the bottom up, so that
// no destructor of the toolkit recurses through it.
class DeepChain {
public:
    // The depth counts the "level" elements and the bottom comes on top: a depth of 3 gives four
    // nodes. Each constructor call hangs the new node under its parent, which then owns it.
    explicit DeepChain(std::size_t depth) : root_(new wxXmlNode(wxXML_ELEMENT_NODE, "level")), bottom_(root_) {
        for (std::size_t i = 1; i < depth; ++i) bottom_ = new wxXmlNode(bottom_, wxXML_ELEMENT_NODE, "level");
        bottom_ = new wxXmlNode(bottom_, wxXML_ELEMENT_NODE, "bottom");
    }
    ~DeepChain() {
        while (bottom_ != root_) {
            wxXmlNode* parent = bottom_->GetParent();
            // RemoveChild only detaches the node, so it still has to be deleted. By then it has no
            // children left for its destructor to follow.
            parent->RemoveChild(bottom_);
            delete bottom_;
            bottom_ = parent;
        }
        delete root_;
    }
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;

    const wxXmlNode* Root() const { return root_; }
    const wxXmlNode* Bottom() const { return bottom_; }

private:
    wxXmlNode* root_;
    wxXmlNode* bottom_;
};

TEST(FindElement, ReachesTheBottomOfAVeryDeepTree) {
    // One stack frame per level would exhaust an ordinary stack here. The absent name forces a
    // walk through the whole chain and back out.
    const DeepChain chain(500000);
    EXPECT_EQ(device::FindElement(chain.Root(), "bottom"), chain.Bottom());
    EXPECT_EQ(device::FindElement(chain.Root(), "absent"), nullptr);
}

TEST(FindElement, SearchesInDocumentOrderBelowTheNodeOnly) {
    const std::string xml = "<r><a><x>1</x><b><x>2</x></b></a><c><x>3</x><y/></c><y/></r>";
    wxMemoryInputStream stream(xml.data(), xml.size());
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(stream, "UTF-8"));
    const wxXmlNode* root = document.GetRoot();
    // The start node itself is a candidate, not just what lies below it.
    EXPECT_EQ(device::FindElement(root, "r"), root);
    EXPECT_EQ(device::FirstChildText(device::FindElement(root, "x")), wxString("1"));
    const wxXmlNode* b = device::FindElement(root, "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(device::FirstChildText(device::FindElement(b, "x")), wxString("2"));
    EXPECT_EQ(device::FindElement(b, "y"), nullptr) << "the siblings of the start are not searched";
    const wxXmlNode* c = device::FindElement(root, "c");
    ASSERT_NE(c, nullptr);
    // Finds the y inside c, the sibling of its x, and not the later y directly under the root.
    EXPECT_EQ(device::FindElement(c, "y"), c->GetChildren()->GetNext());
    EXPECT_EQ(device::FindElement(nullptr, "x"), nullptr);
}

}  // namespace
