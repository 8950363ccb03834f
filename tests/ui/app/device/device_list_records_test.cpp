/*
 * Checks the packing of paper names and tone curves into Base64 text and back. A paper takes 108
 * bytes and a curve 512, with no count or header, so the number of entries follows from the
 * decoded length alone. The last test covers how hidden marks move from an old paper list to a
 * fresh one.
 */
#include "ui/app/device/device_list_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/util/base64.h"

namespace {

using kestrum::PaperNames;
using kestrum::ToneCurves;

std::string Base64Of(const std::vector<std::uint8_t>& bytes) {
    return settings::Base64Encode(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    // Decoded Base64 is shorter than its text, so the text's length is enough room; the vector is
    // then cut to the size reported.
    std::vector<std::uint8_t> bytes(text.size());
    std::uint64_t size = 0;
    EXPECT_TRUE(settings::Base64Decode(text, bytes.data(), bytes.size(), &size));
    bytes.resize(size);
    return bytes;
}

TEST(PaperNameRecords, EachPaperIsStoredAtItsOffsetsLittleEndian) {
    device::PaperNameEntry paper;
    paper.paperNumber = 0x0102;
    std::strcpy(paper.name, "Gloss 200");
    paper.userFlag = 1;
    paper.type = 3;
    paper.weight = 0x01020304;
    paper.color = 2;
    paper.prepunched = 1;
    const std::vector<std::uint8_t> bytes = BytesOf(kestrum::EncodePaperNames({paper, device::PaperNameEntry()}));
    // Two records of 108 bytes, the second made of defaults, which shows that an unnamed paper
    // still takes its full place.
    ASSERT_EQ(bytes.size(), 216u);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[2])), "Gloss 200");
    EXPECT_EQ(bytes[91], 1);
    EXPECT_EQ(bytes[92], 3);
    // The weight sits at bytes 96 to 99, lowest byte first; the four different byte values show
    // the order.
    EXPECT_EQ((std::vector<std::uint8_t>(&bytes[96], &bytes[100])), (std::vector<std::uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(bytes[100], 2);
    EXPECT_EQ(bytes[104], 1);

    const std::optional<PaperNames> read = kestrum::DecodePaperNames(kestrum::EncodePaperNames({paper}));
    ASSERT_TRUE(read && read->size() == 1);
    EXPECT_STREQ(read->front().name, "Gloss 200");
    EXPECT_EQ(read->front().paperNumber, 0x0102);
    EXPECT_EQ(read->front().userFlag, 1);
    EXPECT_EQ(read->front().weight, 0x01020304);
    EXPECT_EQ(read->front().prepunched, 1);
}

TEST(PaperNameRecords, OnlyWholeRecordsAreTaken) {
    struct Case {
        std::string text;
        std::optional<std::size_t> papers;
    };
    // Empty text is a valid list of no papers, unlike text that fails to decode. 200 bytes hold
    // one record and 92 bytes over, and the whole list is refused instead of returning the first
    // paper.
    const Case cases[] = {
        {"", 0},
        {Base64Of(std::vector<std::uint8_t>(108, 'a')), 1},
        {Base64Of(std::vector<std::uint8_t>(216, 'a')), 2},
        {Base64Of(std::vector<std::uint8_t>(200, 'a')), std::nullopt},
        {"not Base64!", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PaperNames> read = kestrum::DecodePaperNames(c.text);
        // Asserted, not merely expected, so that c.papers is known to hold a value when it is
        // dereferenced below.
        ASSERT_EQ(read.has_value(), c.papers.has_value()) << c.text.size();
        if (read) {
            EXPECT_EQ(read->size(), *c.papers);
        }
    }
}

TEST(DeviceListRecords, NamesThatFillTheirFieldAreReadWithATerminator) {
    const std::optional<PaperNames> papers = kestrum::DecodePaperNames(Base64Of(std::vector<std::uint8_t>(108, 'a')));
    ASSERT_TRUE(papers && papers->size() == 1);
    // The name covers bytes 2 to 90 of the record, 89 in all. With the last one forced to 0, 88
    // letters are left.
    EXPECT_EQ(std::string(papers->front().name), std::string(88, 'a')) << "byte 90 is forced to 0";

    const std::optional<ToneCurves> curves = kestrum::DecodeToneCurves(Base64Of(std::vector<std::uint8_t>(1024, 'c')));
    ASSERT_TRUE(curves && curves->size() == 2);
    EXPECT_EQ(std::string(curves->back().name), std::string(511, 'c')) << "byte 511 is forced to 0";
    // 600 bytes are one curve of 512 and 88 over, so nothing is decoded.
    EXPECT_FALSE(kestrum::DecodeToneCurves(Base64Of(std::vector<std::uint8_t>(600, 'c'))));
}

TEST(ToneCurveRecords, EachCurveIsItsNameZeroFilled) {
    ToneCurves curves(2);
    std::strcpy(curves[0].name, "Standard");
    std::strcpy(curves[1].name, "Soft");
    const std::vector<std::uint8_t> bytes = BytesOf(kestrum::EncodeToneCurves(curves));
    ASSERT_EQ(bytes.size(), 1024u);
    // The second curve starts at byte 512, straight after the first; byte 511 closes the first
    // one's zero-filled name.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[512])), "Soft");
    EXPECT_EQ(bytes[511], 0);
    const std::optional<ToneCurves> read = kestrum::DecodeToneCurves(kestrum::EncodeToneCurves(curves));
    ASSERT_TRUE(read && read->size() == 2);
    EXPECT_STREQ((*read)[0].name, "Standard");
    EXPECT_STREQ((*read)[1].name, "Soft");
}

TEST(PaperNameRecords, AFreshPaperTakesTheHiddenMarkOfTheFirstOldPaperOfExactlyItsName) {
    auto paper = [](const char* name, std::uint8_t hidden) {
        device::PaperNameEntry entry;
        std::strcpy(entry.name, name);
        entry.userFlag = hidden;
        return entry;
    };
    // The first "Plain" is marked and the second is not, so the result shows which one wins.
    // "gloss" differs from "Gloss" in case and gets no mark. The empty name gets none either,
    // although an old paper with an empty name is marked.
    const PaperNames old = {paper("Plain", 1), paper("Plain", 0), paper("Gloss", 1), paper("", 1)};
    PaperNames fresh = {paper("Plain", 0), paper("gloss", 0), paper("Gloss", 0), paper("", 0)};
    kestrum::CarryHiddenMarks(old, fresh);
    std::vector<int> hidden;
    for (const auto& entry : fresh) hidden.push_back(entry.userFlag);
    EXPECT_EQ(hidden, (std::vector<int>{1, 0, 1, 0}));
}

}  // namespace
