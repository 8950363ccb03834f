/*
 * Checks how the body of a reply becomes UTF-16 text. A declared UTF-8 body is decoded as a whole,
 * undeclared text line by line, and a body over the given limit is refused with an empty result.
 */
#include "device/request/response_text.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "tests/device/support/random_bytes.h"

namespace {

using namespace std::string_literals;

constexpr std::uint64_t kLongest = 1 << 20;

std::u16string Read(const std::string& body, const std::u16string& contentType, const std::u16string& charset) {
    wxMemoryInputStream stream(body.data(), body.size());
    // Starts with old text, so a result that is appended or left unwritten shows up in the
    // comparison.
    std::u16string text = u"stale";
    EXPECT_TRUE(device::ReadResponseText(text, stream, contentType, charset, kLongest));
    return text;
}

TEST(ReadResponseText, ReadsUtf8WhenTheTypeOrTheCharsetSaysSo) {
    const std::string body = "gr\xC3\xBC\xC3\x9F dich\r\n\xE2\x82\xAC";
    EXPECT_EQ(Read(body, u"text/xml; charset=UTF-8", u""), u"grüß dich\r\n€");
    EXPECT_EQ(Read(body, u"text/xml", u"UTF8"), u"grüß dich\r\n€");
    // C3 must be followed by a continuation byte and "(" is none; one such error empties the whole
    // declared text, though the read still succeeds.
    EXPECT_EQ(Read("bad \xC3(", u"text/plain; charset=utf-8", u""), u"");
}

TEST(ReadResponseText, ReadsUndeclaredTextLineByLine) {
    // In the C locale a byte above 0x7F begins no character and is skipped;
    // a line that is valid UTF-8 is read as UTF-8 all the same.
    const std::string body = "caf\xC3\xA9\nna\xEFve\r\nend";
    EXPECT_EQ(Read(body, u"text/plain", u""), u"café\nnave\r\nend");
}

TEST(ReadResponseText, KeepsEveryByteOfALongBody) {
    // The s suffix keeps the zero byte, which would otherwise end the literal after "a".
    std::string body = "a\0b"s;
    body += std::string(10000, 'x');
    std::u16string text = Read(body, u"", u"utf-8");
    ASSERT_EQ(text.size(), body.size());
    EXPECT_EQ(text.substr(0, 3), u"a\0b"s);
}

TEST(ReadResponseText, ReadsABodyOfTheLongestLengthWhole) {
    const std::string body(kLongest, 'x');
    EXPECT_EQ(Read(body, u"", u"utf-8").size(), kLongest);
}

TEST(ReadResponseText, RefusesALongerBodyAndReadsNoFurther) {
    const std::string body(kLongest + 5000, 'x');
    wxMemoryInputStream stream(body.data(), body.size());
    std::u16string text = u"stale";
    EXPECT_FALSE(device::ReadResponseText(text, stream, u"", u"utf-8", kLongest));
    EXPECT_TRUE(text.empty());
    // One byte past the limit is enough to tell that the body is too long, so reading stops there.
    EXPECT_EQ(stream.TellI(), static_cast<wxFileOffset>(kLongest + 1));

    wxMemoryInputStream again(body.data(), body.size());
    std::string bytes = "stale";
    EXPECT_FALSE(device::ReadResponseBytes(bytes, again, kLongest));
    EXPECT_TRUE(bytes.empty());
}

TEST(ResponseBytesToText, RandomBytesGiveAtMostOneUnitPerByte) {
    device_test::RandomBytes random(5);
    // Whole, cut and joinable sequences: C3 and A9 side by side make one unit from two bytes, and
    // the four-byte character makes two units.
    const std::vector<std::string_view> fragments = {"\r", "\n", "\xC3", "\xA9", "\xE2\x82", "\xF0\x9F\x98\x80", "a"};
    for (int i = 0; i < 5000; ++i) {
        std::string bytes = random.Mix(fragments, 40);
        for (bool declared : {false, true}) {
            ASSERT_LE(device::ResponseBytesToText(bytes, declared).size(), bytes.size());
        }
    }
}

}  // namespace
