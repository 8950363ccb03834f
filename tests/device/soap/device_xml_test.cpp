/*
 * Checks the limits LoadDeviceXml puts on an answer's nesting, attributes and length, and its
 * refusal of document types and malformed text. The builders make input exactly at a limit or one
 * past it, so a limit shifted by one fails a test.
 */
#include "device/soap/device_xml.h"

#include <gtest/gtest.h>

#include <string>

#include "device/soap/xml_find.h"

namespace {

using device::LoadDeviceXml;

// The innermost element counts as a level: a depth of 3 gives two n elements around deep.
std::string Nested(std::uint64_t depth) {
    std::string open;
    std::string close;
    for (std::uint64_t i = 1; i < depth; ++i) {
        open += "<n>";
        close = "</n>" + close;
    }
    return open + "<deep/>" + close;
}

std::string WithAttributes(std::uint64_t count) {
    std::string tag = "<a";
    // Numbered names keep the attributes distinct, as XML forbids repeating one in a tag.
    for (std::uint64_t i = 0; i < count; ++i) tag += " a" + std::to_string(i) + "=''";
    return tag + "/>";
}

std::string Lines(std::size_t count) {
    std::string text = "<a>";
    for (std::size_t i = 0; i < count; ++i) text += "x\n";
    return text + "</a>";
}

bool Loads(const std::string& bytes) {
    wxXmlDocument document;
    return LoadDeviceXml(bytes, document);
}

TEST(DeviceXml, LoadsAnAnswerWithinTheBounds) {
    wxXmlDocument document;
    ASSERT_TRUE(LoadDeviceXml(Nested(device::kDeepestXmlNesting), document));
    EXPECT_NE(device::FindElement(document.GetRoot(), "deep"), nullptr);
    EXPECT_TRUE(Loads(WithAttributes(device::kMostXmlAttributes)));
    // The two tags take 7 characters, so the whole text is exactly as long as allowed.
    EXPECT_TRUE(Loads("<a>" + std::string(device::kLongestXmlAnswer - 7, 'x') + "</a>"));
    EXPECT_TRUE(Loads(Lines(1000)));
}

TEST(DeviceXml, RefusesAnAnswerPastABound) {
    EXPECT_FALSE(Loads(Nested(device::kDeepestXmlNesting + 1)));
    EXPECT_FALSE(Loads(WithAttributes(device::kMostXmlAttributes + 1)));
    EXPECT_FALSE(Loads("<a>" + std::string(device::kLongestXmlAnswer - 6, 'x') + "</a>"));
    EXPECT_FALSE(Loads(Lines(16 * 1024)));
}

TEST(DeviceXml, RefusesADocumentType) {
    EXPECT_FALSE(Loads("<!DOCTYPE a><a/>"));
    EXPECT_FALSE(Loads("<!DOCTYPE a [<!ENTITY e '<b/>'>]><a>&e;</a>"));
}

TEST(DeviceXml, RefusesWhatIsNoXml) {
    EXPECT_FALSE(Loads(""));
    EXPECT_FALSE(Loads("<a><b></a>"));
    // The explicit length of 8 keeps the zero byte in the string; without it the text would end
    // after the opening tag.
    EXPECT_FALSE(Loads(std::string("<a>\0</a>", 8)));
}

}  // namespace
