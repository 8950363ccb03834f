// Random well-formed documents with random nesting, comments, CDATA
// sections, processing instructions and quoted values, whose depth and
// attribute counts the generator keeps: the scan agrees with that count and
// with the toolkit's tree, and the loader refuses exactly the documents past
// its bound. Random bytes scan within bounds.
#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "device/soap/device_xml.h"
#include "device/soap/xml_shape.h"
#include "tests/device/support/random_bytes.h"

namespace {

// Fragments that may follow one another in any order without ending their
// construct early or breaking well-formedness.
const std::vector<std::string_view> kText = {"x", " ", "\n", "&amp;", "&lt;", ">", "'", "\"", "/"};
// No fragment holds two hyphens, and the one that starts with a hyphen ends in x, so a double
// hyphen cannot form at a joint.
const std::vector<std::string_view> kComment = {"<a>", "</a>", "<b/>", "x", "-x", "<![CDATA[", "]]>", "?>", "'", "\""};
// Two brackets may stand anywhere because no fragment starts with ">". At the end they give
// "]]]]>", whose last three characters close the section.
const std::vector<std::string_view> kCdata = {"<a>", "</a>", "<b/>", "]]", "x", "<!--", "-->", "&amp;", "?>", "'"};
// None contains a question mark, so the instruction cannot end before its own "?>".
const std::vector<std::string_view> kInstruction = {"<a>", "</a>", ">", "x", "'", "\"", "--", "<!--", "]]>"};
// Leaves out the enclosing quote and "<". The tag endings are there on purpose: inside quotes they
// must not end the tag for the scan.
const std::vector<std::string_view> kValueInDoubleQuotes = {"x", ">", "/>", "/", "'", "&amp;", "&quot;", " "};
const std::vector<std::string_view> kValueInSingleQuotes = {"x", ">", "/>", "/", "\"", "&amp;", "&apos;", " "};
// Name() draws from exactly five entries, so its number has to follow the size of this list.
const std::vector<std::string_view> kNames = {"a", "b", "e:Body", "Control", "x1"};

// The counts are kept while the text is written, which makes them independent of the scan under
// test. The root counts as depth 1.
struct Generated {
    std::string xml;
    std::uint64_t deepest = 0;
    std::uint64_t mostAttributes = 0;
};

class DocumentGenerator {
public:
    explicit DocumentGenerator(std::uint32_t seed) : random_(seed) {}

    // Writes one document with a single root. Needs a deepestAllowed of at least 1, since the root
    // is opened without a check and Dive draws from that range. The number of steps is an upper
    // limit, and whatever is open afterwards is closed.
    Generated Next(int steps, std::size_t deepestAllowed) {
        out_ = {};
        open_.clear();
        // Comes before everything else because XML permits the declaration only at the very start.
        if (random_.Below(2) == 0) out_.xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        Open();
        if (random_.Below(3) == 0) Dive(deepestAllowed);
        // A step may close the root. Going on after that would write text or a second root behind
        // it, and the document would no longer be well-formed.
        for (int step = 0; step < steps && !open_.empty(); ++step) Step(deepestAllowed);
        while (!open_.empty()) Close();
        return out_;
    }

private:
    // Opening has two chances in eight and closing one, so documents tend to grow. At the greatest
    // depth an opening step writes nothing.
    void Step(std::size_t deepestAllowed) {
        switch (random_.Below(8)) {
        case 0:
        case 1:
            if (open_.size() < deepestAllowed) Open();
            break;
        case 2: Close(); break;
        // An empty element occupies a level as well, so it is held to the same limit as an opened
        // one.
        case 3:
            if (open_.size() < deepestAllowed) Empty();
            break;
        case 4: out_.xml += "<!--" + Fragments(kComment) + "-->"; break;
        case 5: out_.xml += "<![CDATA[" + Fragments(kCdata) + "]]>"; break;
        case 6: out_.xml += "<?p " + Fragments(kInstruction) + "?>"; break;
        default: out_.xml += Fragments(kText); break;
        }
    }

    // Elements inside elements, down to a random depth.
    void Dive(std::size_t deepestAllowed) {
        // Between 1 and deepestAllowed. The root is already open, so a depth of 1 adds nothing.
        const auto depth = static_cast<std::size_t>(random_.Below(static_cast<int>(deepestAllowed)) + 1);
        while (open_.size() < depth) Open();
    }

    std::string Fragments(const std::vector<std::string_view>& fragments) {
        std::string text;
        for (int i = random_.Below(6); i > 0; --i) {
            text += fragments[static_cast<std::size_t>(random_.Below(static_cast<int>(fragments.size())))];
        }
        return text;
    }

    // Leaves the tag unfinished so that the caller can end it with ">" or "/>". It must run before
    // the name is pushed, because it takes the new element's depth as the open ones plus one: with
    // two open, the new one is at 3.
    std::string Tag(const std::string& name) {
        std::string tag = "<" + name;
        const int attributes = random_.Below(5);
        for (int i = 0; i < attributes; ++i) {
            // The running number keeps the names apart, as a repeated attribute name would make
            // the document ill-formed.
            tag += (random_.Below(2) == 0 ? " " : "\n ") + std::string("a") + std::to_string(i) + "=";
            tag += random_.Below(2) == 0 ? "\"" + Fragments(kValueInDoubleQuotes) + "\""
                                         : "'" + Fragments(kValueInSingleQuotes) + "'";
        }
        out_.mostAttributes = std::max<std::uint64_t>(out_.mostAttributes, static_cast<std::uint64_t>(attributes));
        out_.deepest = std::max<std::uint64_t>(out_.deepest, open_.size() + 1);
        return tag + (random_.Below(2) == 0 ? "" : " ");
    }

    std::string Name() { return std::string(kNames[static_cast<std::size_t>(random_.Below(5))]); }

    void Open() {
        const std::string name = Name();
        out_.xml += Tag(name) + ">";
        open_.push_back(name);
    }

    // Counted by Tag but never pushed, since no closing tag follows.
    void Empty() { out_.xml += Tag(Name()) + "/>"; }

    void Close() {
        // White space is allowed before the bracket of a closing tag, but not after its slash.
        out_.xml += "</" + open_.back() + (random_.Below(2) == 0 ? ">" : " >");
        open_.pop_back();
    }

    // Not reset by Next, so one generator yields a run of different documents.
    device_test::RandomBytes random_;
    Generated out_;
    std::vector<std::string> open_;
};

// The depth of the toolkit's tree below and with `node`; the generator keeps
// the depth small, so recursion is safe here.
std::uint64_t TreeDepth(const wxXmlNode* node) {
    std::uint64_t deepest = 0;
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext()) {
        // Text, comments, sections and instructions are nodes too but add no depth: in
        // <a>x<b/></a> the b gives 1 and the a gives 2.
        if (child->GetType() == wxXML_ELEMENT_NODE) deepest = std::max(deepest, TreeDepth(child));
    }
    return deepest + 1;
}

TEST(XmlShapeFuzz, TheScanCountsAsTheGeneratorAndTheToolkitDo) {
    DocumentGenerator generator(424242);
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        // Eight levels past the bound, so that both sides of it and the bound itself can occur.
        const Generated document = generator.Next(120, device::kDeepestXmlNesting + 8);
        const device::XmlShape shape = device::ScanXmlShape(document.xml);
        ASSERT_EQ(shape.deepestNesting, document.deepest) << document.xml;
        ASSERT_EQ(shape.mostAttributes, document.mostAttributes) << document.xml;
        // About half of the documents start with an XML declaration, so the flag must not respond
        // to that one.
        ASSERT_FALSE(shape.declaration) << document.xml;

        wxMemoryInputStream stream(document.xml.data(), document.xml.size());
        wxXmlDocument tree;
        // A second opinion: the toolkit parses the text directly, without the loader's bound,
        // which also confirms that the generator wrote well-formed XML.
        ASSERT_TRUE(tree.Load(stream, "UTF-8")) << document.xml;
        ASSERT_EQ(TreeDepth(tree.GetRoot()), document.deepest) << document.xml;

        wxXmlDocument loaded;
        const bool withinBound = document.deepest <= device::kDeepestXmlNesting;
        // A document exactly at the bound is still loaded; one level more is refused.
        ASSERT_EQ(device::LoadDeviceXml(document.xml, loaded), withinBound) << document.xml;
        refused += withinBound ? 0 : 1;
    }
    // Without enough refused documents the comparison above would pass while testing acceptance
    // alone.
    EXPECT_GT(refused, 50) << "the corpus reaches past the bound";
}

TEST(XmlShapeFuzz, RandomBytesScanWithinTheirLength) {
    device_test::RandomBytes random(7);
    // Openings without their ends are included, so the input can stop in the middle of a comment,
    // a section or a quoted value.
    const std::vector<std::string_view> fragments = {"<a>", "</a>", "<b/>", "<!--", "-->", "<![CDATA[",
                                                     "]]>", "<?",   "?>",   "'",    "\"",  ">",
                                                     "/",   "<!D",  "\n",   "&",    "<"};
    for (int i = 0; i < 20000; ++i) {
        const std::string input = random.Mix(fragments, 40);
        const device::XmlShape shape = device::ScanXmlShape(input);
        // Every level needs a "<" of its own, so their number limits the depth even in malformed
        // input.
        const auto opens = static_cast<std::uint64_t>(std::count(input.begin(), input.end(), '<'));
        ASSERT_LE(shape.deepestNesting, opens) << input;
        ASSERT_LE(shape.mostAttributes, input.size()) << input;
        // Allows work up to the square of the length plus one: 16 for three bytes, and 1 for empty
        // input.
        ASSERT_LE(shape.textWork, (input.size() + 1) * (input.size() + 1)) << input;
    }
}

}  // namespace
