/*
 * Pins down what ScanXmlShape reports for small XML texts: how many elements are open at once, the
 * most attributes on one element, whether a markup declaration was met, and a weight for the
 * character data. Each expectation feeds in a text and compares one or two fields, so the cases
 * together spell out the scanner's rules for quoting, skipped constructs and input that breaks off
 * early.
 */
#include "device/soap/xml_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using device::ScanXmlShape;

std::string Repeated(const std::string& unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
}

// Depth counts elements open together, not elements seen: in the third text a, c and d overlap
// while b has already closed, which gives 3.
TEST(XmlShape, CountsTheElementsOpenAtOnce) {
    EXPECT_EQ(ScanXmlShape("").deepestNesting, 0u);
    EXPECT_EQ(ScanXmlShape("<a/>").deepestNesting, 1u);
    EXPECT_EQ(ScanXmlShape("<a><b/><c><d></d></c></a>").deepestNesting, 3u);
    EXPECT_EQ(ScanXmlShape("<a/><b/><c />").deepestNesting, 1u) << "an empty element closes at once";
    EXPECT_EQ(ScanXmlShape("<?xml version=\"1.0\"?>\n<a>\n <b\n/>\n</a >").deepestNesting, 2u);
    EXPECT_EQ(ScanXmlShape(Repeated("<e:a>", 70) + Repeated("</e:a>", 70)).deepestNesting, 70u);
}

TEST(XmlShape, ReadsOverCommentsCdataInstructionsAndQuotedValues) {
    EXPECT_EQ(ScanXmlShape("<a><!-- <b><c> --><![CDATA[<d><e>]]><?p <f> ?></a>").deepestNesting, 1u);
    EXPECT_EQ(ScanXmlShape("<a><!-- </a></a> --><b/></a>").deepestNesting, 2u);
    // The section's content is itself "]]", so the end has to be found at the last two brackets
    // before ">"; missing it would swallow b and give 1.
    EXPECT_EQ(ScanXmlShape("<a><![CDATA[]]]]><b/></a>").deepestNesting, 2u);
    const device::XmlShape quoted = ScanXmlShape("<a x='>' y=\"/>\" z=\"'\"><b q='\"<c>'/></a>");
    EXPECT_EQ(quoted.deepestNesting, 2u);
    EXPECT_EQ(quoted.mostAttributes, 3u);
    EXPECT_EQ(ScanXmlShape("<a x='/'>").deepestNesting, 1u);
    EXPECT_EQ(ScanXmlShape("<a><b x='/'><c/></b></a>").deepestNesting, 3u) << "a quoted slash closes nothing";
}

TEST(XmlShape, AnUnclosedConstructRunsToTheEnd) {
    EXPECT_EQ(ScanXmlShape("<a><!-- <b><c>").deepestNesting, 1u);
    EXPECT_EQ(ScanXmlShape("<a><![CDATA[<b>").deepestNesting, 1u);
    EXPECT_EQ(ScanXmlShape("<a><b x='><c><d>").deepestNesting, 2u);
    EXPECT_EQ(ScanXmlShape("<a><b").deepestNesting, 2u);
}

TEST(XmlShape, NotesAMarkupDeclarationAndStops) {
    // The scan ends at the declaration, so the elements after it add no depth and the result stays
    // 0.
    const device::XmlShape shape = ScanXmlShape("<!DOCTYPE a [<!ENTITY e '<b><b>'>]><a><c><d/></c>&e;</a>");
    EXPECT_TRUE(shape.declaration);
    EXPECT_EQ(shape.deepestNesting, 0u);
    EXPECT_FALSE(ScanXmlShape("<a><!-- <!DOCTYPE --><![CDATA[<!ENTITY]]></a>").declaration);
}

// A stretch weighs its bytes times one more than its breaks: "x&amp;y" has 7 bytes and one break,
// so 7 * 2 = 14. Separate stretches are added up.
TEST(XmlShape, WeighsEachStretchByItsBytesAndBreaks) {
    EXPECT_EQ(ScanXmlShape("<a>xx</a>").textWork, 2u);
    EXPECT_EQ(ScanXmlShape("<a>xx<b/>yyy</a>").textWork, 5u) << "a tag ends a stretch";
    EXPECT_EQ(ScanXmlShape("<a>x&amp;y</a>").textWork, 14u);
    EXPECT_EQ(ScanXmlShape("<a>x<!---->y</a>").textWork, 18u) << "markup in a stretch is a break";
    EXPECT_EQ(ScanXmlShape("<a>" + Repeated("x\n", 1000) + "</a>").textWork, 2000u * 1001u);
    // The stretch includes the CDATA markers: 9 + 300 + 3 = 312 bytes. The section itself, 100
    // carriage returns and 100 line feeds make 201 breaks, hence the factor 202.
    EXPECT_EQ(ScanXmlShape("<a><![CDATA[" + Repeated("x\r\n", 100) + "]]></a>").textWork, 312u * 202u);
    EXPECT_EQ(ScanXmlShape("<a b='&amp;\n'/>").textWork, 0u) << "attribute values come whole";
}

}  // namespace
