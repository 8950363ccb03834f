/*
 * Builds whole PJL job tickets from settings records and checks single lines of them. Each test
 * starts from a default record on A4, sets the fields it is about, and looks up the resulting line
 * by its key. The cases deal with the job and user names, the orientation of the sheet, the form
 * overlay, the limit on page entries and relay settings that cannot be decoded.
 */
#include "plugin-render/pjl/pjl_job_ticket.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/record/enum_values.h"
#include "tests/plugin-render/golden_records.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using settings::Set;

// The value of the key's line as written, quotes included; nothing without
// such a line.
std::optional<std::string> LineValue(const std::string& ticket, const std::string& key) {
    // The added newline lets the first line match like the others, and the prefix then matches at
    // line starts only. The closing "=" keeps PERPAGESET10 from being found for PERPAGESET1.
    const std::string text = "\n" + ticket;
    const std::string prefix = "\n@PJL SET " + key + "=";
    const std::size_t at = text.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t begin = at + prefix.size();
    // If no line end follows, npos - begin is still a huge count, and substr stops at the end of
    // the text.
    return text.substr(begin, text.find("\r\n", begin) - begin);
}

// Left-out names are passed on as nullopt, which the builder treats differently from an empty
// string.
std::string TicketOf(const settings::CoreData& record, std::optional<std::string_view> job = std::nullopt,
                     std::optional<std::string_view> user = std::nullopt) {
    return ostrak::BuildPjlJobTicket(record, job, user);
}

TEST(PjlJobTicket, JobNameIsCutToWholeCharactersWithin240Bytes) {
    const settings::CoreData record = render_test::DefaultRecordOnA4();
    EXPECT_EQ(LineValue(TicketOf(record, std::string(300, 'a')), "JOBNAME"), "\"" + std::string(240, 'a') + "\"");
    // The two bytes of the accented letter would be bytes 240 and 241. Cutting at 240 would leave
    // half a character, so it goes as a whole, and the "c" behind it must not move up into the
    // free byte.
    const std::string split = std::string(239, 'b') + "\xC3\xA9" + "c";
    EXPECT_EQ(LineValue(TicketOf(record, split), "JOBNAME"), "\"" + std::string(239, 'b') + "\"");
}

TEST(PjlJobTicket, AbsentNamesWriteNoLineAndEmptyOnesAnEmptyValue) {
    const settings::CoreData record = render_test::DefaultRecordOnA4();
    const std::string absent = TicketOf(record);
    EXPECT_EQ(LineValue(absent, "USERNAME"), std::nullopt);
    EXPECT_EQ(LineValue(absent, "JOBNAME"), std::nullopt);
    const std::string empty = TicketOf(record, "", "");
    EXPECT_EQ(LineValue(empty, "USERNAME"), "\"\"");
    EXPECT_EQ(LineValue(empty, "JOBNAME"), "\"\"");
    // The fixed first and last lines are there even when both names are missing.
    EXPECT_TRUE(absent.starts_with("@PJL SET STRINGCODESET=UTF8\r\n"));
    EXPECT_TRUE(absent.ends_with("@PJL SET LAYOUT=NORMAL\r\n"));
}

TEST(PjlJobTicket, OrientationOfTheSheet) {
    struct Case {
        std::uint8_t orientation, nup, layout, perfectBind;
        const char* sheet;
    };
    // The first rows show that 2-up and 8-up turn the sheet against the page while 4-up does not.
    // In the fourth row the 2in1 layout decides although the page count is 4, which alone would
    // give PORTRAIT. A booklet of landscape pages stays LANDSCAPE, and in the last row perfect
    // binding makes a portrait job LANDSCAPE by itself.
    const Case cases[] = {
        {values::Orientation::kPort, values::NUpCount::k4, values::Layout::kNone, values::PerfectBindMode::kNone,
         "PORTRAIT"},
        {values::Orientation::kPort, values::NUpCount::k2, values::Layout::kNone, values::PerfectBindMode::kNone,
         "LANDSCAPE"},
        {values::Orientation::kLand, values::NUpCount::k8Reverse, values::Layout::kNone, values::PerfectBindMode::kNone,
         "PORTRAIT"},
        {values::Orientation::kPort, values::NUpCount::k4, values::Layout::k2in1, values::PerfectBindMode::kNone,
         "LANDSCAPE"},
        {values::Orientation::kLand, values::NUpCount::k1, values::Layout::kBooklet, values::PerfectBindMode::kNone,
         "LANDSCAPE"},
        {values::Orientation::kLand, values::NUpCount::k2, values::Layout::kNone,
         values::PerfectBindMode::k1In1Portrait, "PORTRAIT"},
        {values::Orientation::kPort, values::NUpCount::k1, values::Layout::kNone,
         values::PerfectBindMode::k1In1Landscape, "LANDSCAPE"},
    };
    for (const Case& c : cases) {
        settings::CoreData record = render_test::DefaultRecordOnA4();
        Set<field::Orientation>(record, c.orientation);
        Set<field::NUpCount>(record, c.nup);
        Set<field::Layout>(record, c.layout);
        Set<field::PerfectBindMode>(record, c.perfectBind);
        // Orientation values are written without quotes; the numbers after the check tell which
        // row failed.
        EXPECT_EQ(LineValue(TicketOf(record), "ORIENTATION"), c.sheet)
            << int(c.orientation) << " " << int(c.nup) << " " << int(c.layout) << " " << int(c.perfectBind);
    }
}

TEST(PjlJobTicket, OverlayOfTheJobsForm) {
    // The value is the form number, a colon and a code: 0 if the form prints once, whatever the
    // page count, and if it repeats, 1 for a form of one page and 2 for the one of five.
    const std::tuple<std::uint8_t, std::uint32_t, const char*> cases[] = {
        {values::FormPrintPattern::kRepeated, 5, "\"7:2\""},
        {values::FormPrintPattern::kRepeated, 1, "\"7:1\""},
        {values::FormPrintPattern::kOnce, 5, "\"7:0\""},
    };
    for (const auto& [pattern, pages, value] : cases) {
        settings::CoreData record = render_test::DefaultRecordOnA4();
        Set<field::JobForm>(record, 7);
        Set<field::FormPrintPattern>(record, pattern);
        Set<field::JobFormPageCount>(record, pages);
        EXPECT_EQ(LineValue(TicketOf(record), "DWERNOVERLAYALL"), value);
    }
    // A record without a job form writes no overlay line at all.
    EXPECT_EQ(LineValue(TicketOf(render_test::DefaultRecordOnA4()), "DWERNOVERLAYALL"), std::nullopt);
}

TEST(PjlJobTicket, PageEntriesStopAfterTheHundredthSet) {
    settings::CoreData record = render_test::DefaultRecordOnA4();
    std::vector<settings::PageException> entries;
    // Five entries more than the limit. The entry for page n goes under the number n + 2, so page
    // 1 is PERPAGESET3, page 100 is PERPAGESET102, and page 101 would have been PERPAGESET103.
    for (std::uint16_t page = 1; page <= 105; ++page) {
        settings::PageException entry = render_test::PageEntry(3, 0, render_test::Pages({{page, page}}));
        entry.insertCount = page;  // no two entries alike, so none are merged
        entries.push_back(entry);
    }
    render_test::SetPageEntries(record, entries);
    const std::string ticket = TicketOf(record);
    EXPECT_NE(LineValue(ticket, "PERPAGESET3"), std::nullopt);
    EXPECT_TRUE(LineValue(ticket, "PERPAGESET102").value_or("").ends_with(",100\""));
    EXPECT_EQ(LineValue(ticket, "PERPAGESET103"), std::nullopt);
}

TEST(PjlJobTicket, RelayValuesThatDoNotDecodeWriteNoRelayLines) {
    settings::CoreData record = render_test::DefaultRecordOnA4();
    Set<field::UserAuthentication>(record, values::UserAuthentication::kRelayServer);
    // Overwrites one byte of the stored field directly, to get a value that does not decode.
    settings::FieldBytes<field::RelayServerSettings>(record)[1] = 7;  // a count above 6
    const std::string ticket = TicketOf(record);
    EXPECT_EQ(ticket.find("TNCERTFLEX"), std::string::npos);
    EXPECT_EQ(LineValue(ticket, "TNCERTSELECTTYPE"), std::nullopt);
    EXPECT_EQ(LineValue(ticket, "TNUSERNAME"), std::nullopt);
    // The server type line is still written, as NONE, so relay authentication with unreadable
    // settings does not drop every certificate line.
    EXPECT_EQ(LineValue(ticket, "TNCERTSERVTYPE"), "NONE");
}

}  // namespace
