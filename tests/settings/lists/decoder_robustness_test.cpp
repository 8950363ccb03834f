// Every decoder of the byte forms over cut and random data: no read outside
// the data, only valid ranges, and what was decoded encodes and decodes to
// the same again.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/lists/pages/page_forms.h"
#include "settings/lists/pages/page_range_bytes.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/lists/relay/relay_value_text.h"
#include "settings/lists/tabs/tab_descriptor.h"
#include "tests/settings/lists/page_exception_test_util.h"
#include "tests/settings/lists/relay_test_util.h"

namespace settings {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Stops at the first invalid range. A list without ranges counts as valid, so a caller that needs
// pages has to check for them separately.
bool AllValid(const PageRangeList& list) {
    for (const PageRange& range : list.ranges) {
        if (!range.IsValid()) return false;
    }
    return true;
}

// Decodes a page-exception list and checks what came out; returns the list.
PageExceptionList CheckPageExceptions(const Bytes& bytes, bool tabImageShift, bool legacy) {
    PageExceptionList list;
    // The result is ignored, as cut input may be reported as a failure and still leave entries
    // behind; those must keep the same rules.
    DecodePageExceptions(bytes.data(), bytes.size(), list, tabImageShift, legacy);
    for (const PageException& entry : list.entries) {
        EXPECT_TRUE(AllValid(entry.pages));
        // Pages are required of tab entries alone; SamplePageExceptions has an entry of kind 1
        // without any.
        if (IsTabKind(entry.kind)) {
            EXPECT_FALSE(entry.pages.Empty());
        }
        // 255 is the largest count a single byte can hold.
        EXPECT_LE(entry.tabs.size(), 255u);
    }
    // Encode takes no form flags and its output is read back with both of them false, so the round
    // trip is compared only for input read that way.
    if (!legacy && !tabImageShift) {
        Bytes again(0xFFFF);
        EXPECT_TRUE(list.Encode(again.data(), again.size()));
        PageExceptionList decodedAgain;
        EXPECT_TRUE(DecodePageExceptions(again.data(), again.size(), decodedAgain, false, false));
        EXPECT_EQ(decodedAgain.entries, list.entries);
    }
    return list;
}

void CheckPageForms(const Bytes& bytes) {
    std::vector<PageFormAssignment> forms;
    // What the vector holds afterwards is checked whatever the call returns.
    DecodePageForms(bytes.data(), bytes.size(), forms);
    for (const PageFormAssignment& form : forms) EXPECT_TRUE(AllValid(form.pages));
    Bytes again(kPageSpecificFormsSize);
    if (!EncodePageForms(forms, again.data())) return;  // a cut last item may have grown
    std::vector<PageFormAssignment> decodedAgain;
    EXPECT_TRUE(DecodePageForms(again.data(), again.size(), decodedAgain));
    EXPECT_EQ(decodedAgain, forms);
}

void CheckRelaySettings(const Bytes& bytes) {
    std::vector<RelayServerSetting> settings;
    DecodeRelayServerSettings(bytes.data(), bytes.size(), settings);
    // Fatal, because the encoder below is to be given only lists within its capacity. The macro
    // leaves this function but not the calling test, which goes on until it looks at HasFailure.
    ASSERT_LE(settings.size(), kMaxRelayServerSettings);
    Bytes again(kRelayServerSettingsSize);
    EXPECT_TRUE(EncodeRelayServerSettings(settings, again.data()));
    std::vector<RelayServerSetting> decodedAgain;
    EXPECT_TRUE(DecodeRelayServerSettings(again.data(), again.size(), decodedAgain));
    // Fatal, since the loop indexes both vectors with the size of one.
    ASSERT_EQ(decodedAgain.size(), settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        EXPECT_EQ(decodedAgain[i].Type(), settings[i].Type());
        EXPECT_EQ(decodedAgain[i].Name(), settings[i].Name());
        // Values are compared as text and not byte by byte, so a difference the text does not show
        // would pass.
        EXPECT_EQ(RelaySettingValueText(decodedAgain[i]), RelaySettingValueText(settings[i]));
    }
}

void CheckPageRangesAndTab(const Bytes& bytes) {
    // Starts at the front, one byte in, and at the very end. For empty data the start 1 already
    // lies past the end, and both decoders have to report that.
    for (std::uint64_t start : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{bytes.size()}}) {
        PageRangeList list;
        std::uint64_t offset = start;
        const bool within = DecodePageRangeList(bytes.data(), bytes.size(), offset, list);
        // Result and offset must agree: an offset equal to the size is still within the data, and
        // one beyond it means that the data ran out.
        EXPECT_EQ(within, offset <= bytes.size());
        EXPECT_TRUE(AllValid(list));

        TabDescriptor tab;
        // The range decoder has moved the offset, so it is set back for the tab.
        offset = start;
        const bool tabWithin = DecodeTabDescriptor(tab, bytes.data(), bytes.size(), offset);
        EXPECT_EQ(tabWithin, offset <= bytes.size());
        EXPECT_EQ(tab.text.find('\0'), std::string::npos);
    }
}

// An input goes to the decoders of all four forms, whichever it was made for. Page exceptions are
// read under the four combinations of their two flags.
void CheckAllDecoders(const Bytes& bytes) {
    for (const bool shift : {false, true}) {
        for (const bool legacy : {false, true}) CheckPageExceptions(bytes, shift, legacy);
    }
    CheckPageForms(bytes);
    CheckRelaySettings(bytes);
    CheckPageRangesAndTab(bytes);
}

// Combines an entry with two ranges and a paper name, a tab entry with a further sheet, and an
// entry without pages. EveryCutOfValidData relies on there being three.
Bytes SamplePageExceptions() {
    PageExceptionList list;
    list.entries.push_back(test::Entry(3, {{2, 4}, {8, 8}}));
    list.entries.back().paperName = "Bond";
    list.entries.push_back(
        test::TabEntry({{6, 6}}, test::Tab(0, 1, 1, 2, "tab"), {test::Sheet(test::Tab(0, 1, 0, 3, "s"))}));
    list.entries.push_back(test::Entry(1, {}));
    Bytes bytes(200);
    EXPECT_TRUE(list.Encode(bytes.data(), bytes.size()));
    return bytes;
}

TEST(DecoderRobustness, EveryCutOfValidData) {
    const Bytes exceptions = SamplePageExceptions();
    Bytes relay(kRelayServerSettingsSize);
    ASSERT_TRUE(EncodeRelayServerSettings(
        {test::TextSetting(kRelayTextValue, "u", "name"), test::NumberSetting("n", 7), test::ToggleSetting("t", 1),
         test::DateTimeSetting("d", {2012, 5, 17, 9, 30, -1, 2}), test::TextSetting(kRelaySelectionValue, "s", "c")},
        relay.data()));
    Bytes forms(kPageSpecificFormsSize);
    ASSERT_TRUE(EncodePageForms({{12, test::Ranges({{1, 3}, {5, 5}})}, {3, test::Ranges({{9, 9}})}}, forms.data()));

    const Bytes* const samples[] = {&exceptions, &relay, &forms};
    for (const Bytes* full : samples) {
        // Takes 81 lengths, from empty to 80 bytes. A sample must hold at least 80 bytes, or the
        // end iterator would pass its end.
        for (std::size_t length = 0; length <= 80; ++length) {
            // The copy is only as long as the cut, so a decoder that reads too far does not simply
            // find the rest of the sample there.
            CheckAllDecoders(Bytes(full->begin(), full->begin() + static_cast<std::ptrdiff_t>(length)));
        }
    }
    // A cut inside the first entry is reported, the whole field is not.
    PageExceptionList list;
    EXPECT_FALSE(DecodePageExceptions(exceptions.data(), 10, list, false, false));
    EXPECT_EQ(list.entries.size(), 1u);
    // Cleared so that the count below comes from the full decode alone.
    list.entries.clear();
    EXPECT_TRUE(DecodePageExceptions(exceptions.data(), exceptions.size(), list, false, false));
    EXPECT_EQ(list.entries.size(), 3u);
}

TEST(DecoderRobustness, RandomData) {
    // The fixed seed gives the same engine output on each run, so a failing iteration can be
    // repeated. Another standard library may turn that output into other values, as the
    // distributions are not specified exactly.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> lengthOf(0, 300);
    std::uniform_int_distribution<int> byteOf(0, 255);
    std::uniform_int_distribution<int> smallOf(0, 9);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        Bytes bytes(static_cast<std::size_t>(lengthOf(random)));
        // Mostly small values, so that counts, kinds and NULs occur often.
        for (std::uint8_t& b : bytes) {
            // These are separate draws: the first picks the range, 7 times in 10 the small one,
            // and the second gives the byte. Zero thus comes up about 7 times in 100, against 1 in
            // 256 for evenly spread bytes.
            b = static_cast<std::uint8_t>(smallOf(random) < 7 ? smallOf(random) : byteOf(random));
        }
        CheckAllDecoders(bytes);
        if (HasFailure()) FAIL() << "iteration " << iteration;
    }
}

TEST(DecoderRobustness, RandomPageRangeText) {
    const char alphabet[] = "0123456789;,- x\t";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lengthOf(0, 40);
    // sizeof counts the literal's NUL too: 17 - 2 = 15 is the index of the last character, the
    // tab, and the upper bound is inclusive.
    std::uniform_int_distribution<std::size_t> charOf(0, sizeof alphabet - 2);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        std::string text(static_cast<std::size_t>(lengthOf(random)), ' ');
        for (char& c : text) c = alphabet[charOf(random)];
        PageRangeList list;
        // The page limit passes through 0 to 49, so lists are parsed under tight limits as well as
        // wider ones.
        const std::string repaired = ParsePageRanges(text, &list, iteration % 50);
        PageRangeList normalised = list;
        // Normalising a copy must change nothing, which shows that the parser already hands out a
        // normalised list.
        normalised.Normalize();
        EXPECT_EQ(normalised, list) << text;
        EXPECT_TRUE(AllValid(list)) << text;
        // The list is optional; with null only the repaired text is asked for.
        EXPECT_EQ(ParsePageRanges(repaired, nullptr, kNoPageLimit), repaired) << "repairing twice changes nothing";
        if (HasFailure()) FAIL() << '\'' << text << '\'';
    }
}

}  // namespace
}  // namespace settings
