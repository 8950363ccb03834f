/*
 * Prints jobs from settings records through a PsDriverSession and checks the spooled text as a
 * receiving device would read it. The path runs from a record and a document name to the spool,
 * then through ParseJobEnvelope, which yields the PJL settings and the PostScript, and last
 * through Ghostscript, whose output must match a list of procedure calls. The cases of kJobs take
 * this whole path. A further test takes the hostile record alone and follows its texts into the
 * PJL values and the title comment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hosts/ps-driver/job/ghostscript_run.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "settings/record/enum_values.h"
#include "tests/plugin-render/golden_records.h"
#include "tests/plugin-render/render_test_support.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using settings::Set;

// print and ExpectedCalls both work with this count, because each page adds lines to the expected
// output.
constexpr int kPages = 3;

// Quotes, line ends, DSC markers, the universal exit, PostScript string
// and hex delimiters and bytes that are no UTF-8, without NUL.
const std::string kHostile = "\"\r\n%%EOF\x1B%-12345X@PJL (\\) <> %!PS\x01\t\x7F\x80\xFF\xC3";

// Every text field filled to its last byte with hostile content, and the
// options that send those texts to the device set.
settings::CoreData HostileRecord() {
    settings::CoreData record = render_test::DefaultRecordOnA4();
    for (const settings::FieldInfo& info : settings::kCoreDataFields) {
        if (info.storage != settings::FieldStorage::Text) continue;
        std::uint8_t* text = record.Bytes() + info.offset;
        // The fill repeats the 39 bytes of kHostile and stops one byte short of the field, so a
        // field of 40 bytes would hold it exactly once. The byte left over takes the zero that
        // ends the text.
        for (std::uint32_t i = 0; i + 1 < info.size; ++i)
            text[i] = static_cast<std::uint8_t>(kHostile[i % kHostile.size()]);
        text[info.size - 1] = 0;
    }
    Set<field::PageSizeType>(record, values::PageSizeType::kFromEngine);
    Set<field::TargetPaperSize>(record, values::TargetPaperSize::kCount);
    Set<field::TargetPaperSizeType>(record, values::TargetPaperSizeType::kFromEngine);
    Set<field::CustomTargetPaperSizeWidth>(record, 2100000);
    Set<field::CustomTargetPaperSizeHeight>(record, 2970000);
    Set<field::FrontCoverTray>(record, values::FrontCoverTray::kTray1);
    Set<field::BackCoverTray>(record, values::BackCoverTray::kTray2);
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::kBlank);
    Set<field::SendEMail>(record, values::SendEMail::kAlways);
    Set<field::WaitMode>(record, values::WaitMode::kSecurePrint);
    Set<field::OutputMethod>(record, values::OutputMethod::kSaveInUB);
    Set<field::UserAuthentication>(record, values::UserAuthentication::kMainBody);
    Set<field::AccountTrack>(record, values::AccountTrack::kTrue);
    settings::PageException entry = render_test::PageEntry(3, 2, render_test::Pages({{2, 2}}));
    // At 78 bytes this name holds the content twice, and the ticket test expects all of it back
    // except what Stripped drops.
    entry.paperName = kHostile + kHostile;
    render_test::SetPageEntries(record, {entry});
    return record;
}

// A long document name with the same content, a non-BMP character and a
// character that UTF-8 writes in two bytes.
std::u16string HostileDocumentName() {
    // One round adds 27 UTF-16 units, with the non-BMP character counting as two, so the loop ends
    // after 23 rounds at 621 units.
    std::u16string name;
    while (name.size() < 600) name += u"\"\r\n%%EOF\x1B%-12345X (\\) \x01\xFFFD\U0001F600\u00E9";
    return name;
}

// Gives the form a hostile text must have as a PJL value: quotes, DEL and control bytes are
// dropped, while tabs and bytes from 0x80 up stay. The 39 bytes of kHostile shrink to 33.
std::string Stripped(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // Where char is signed, a byte such as 0x80 is negative and would fail the comparison with
        // 0x20, so the test is made on the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        if (c != '"' && (byte >= 0x20 || c == '\t') && byte != 0x7F) kept += c;
    }
    return kept;
}

// The record is held as a function, so it is built inside the running test and a failed encoding
// counts against that test. A null documentName stands for HostileDocumentName.
struct JobCase {
    const char* name;
    settings::CoreData (*record)();
    const char16_t* documentName;
};

void PrintTo(const JobCase& job, std::ostream* out) { *out << job.name; }

const JobCase kJobs[] = {
    {"default", render_test::DefaultRecordOnA4, u"Quarterly report"},
    {"finishing", render_test::FinishingRecord, u"Quarterly report Q3"},
    {"perfectbinding", render_test::PerfectBindingRecord, u"Report1"},
    {"repeatlayout", render_test::RepeatLayoutRecord, u"Budget \"2025\"/draft"},
    {"tabentries", render_test::TabEntriesRecord, u""},
    {"hostile", HostileRecord, nullptr},
};

// What the device's procedures report for a job, in order.
std::string ExpectedCalls(int pages) {
    // Three pages give 16 lines: two before the pages, four for each page and two after them.
    std::string calls = "called Dwern_NupP5\ncalled Dwern_NupP0\n";
    for (int page = 0; page < pages; ++page) {
        calls += "called Dwern_P4\ncalled Dwern_P8_pagesave\ncalled Dwern_NupP5\ncalled Dwern_NupP3\n";
    }
    return calls + "called Dwern_P6\npage trailer %%DWERNPAGETRAILER%%\n";
}

class EmittedJobs : public render_test::PrinterRoot, public testing::WithParamInterface<JobCase> {
protected:
    // Takes a new session through loading, devmode, enabling and printing, in that order. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value, so the
    // later steps still run after a failed one.
    std::string print(const settings::CoreData& record, const std::u16string& documentName) {
        psdriver::PsDriverSession session(render_test::SessionFor());
        EXPECT_EQ(session.Load(), S_OK);
        psdriver::DevmodeBuffer application = render_test::ApplicationDevmode(record);
        EXPECT_EQ(session.PrepareDevmode(&application, OEMDM_CONVERT), S_OK);
        EXPECT_EQ(session.Enable(), S_OK);
        EXPECT_TRUE(session.PrintDocument(documentName, kPages));
        return session.Spool().Text();
    }
};

TEST_P(EmittedJobs, ParseAsPjlAndRunInGhostscript) {
    const JobCase& job = GetParam();
    const std::string text = print(job.record(), job.documentName ? job.documentName : HostileDocumentName());

    std::string error;
    const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(text, error);
    ASSERT_TRUE(envelope) << error;
    // The checks below index the first two settings and take the last, so with three or more the
    // last is a setting of its own.
    ASSERT_GE(envelope->settings.size(), 3u);
    EXPECT_EQ(envelope->settings[0].key, "DRIVERJOBID");
    EXPECT_EQ(envelope->settings[0].value.size(), 26u);
    EXPECT_EQ(envelope->settings[1].key, "STRINGCODESET");
    EXPECT_EQ(envelope->settings.back().key, "LAYOUT");
    // An escape byte here could begin another universal exit and end the PostScript in mid-job.
    EXPECT_EQ(envelope->postscript.find('\x1B'), std::string::npos);

    // The skip comes after the envelope checks, so those still count on a machine without
    // Ghostscript.
    if (!psdriver::GhostscriptAvailable()) GTEST_SKIP() << "Ghostscript (gs) is not installed: the jobs cannot be run";
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(envelope->postscript, DEVICE_PROCEDURES_PATH);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The whole output is compared, so an extra message from the interpreter fails the case just
    // as a missing call does.
    EXPECT_EQ(run.output, ExpectedCalls(kPages));
}

INSTANTIATE_TEST_SUITE_P(Records, EmittedJobs, testing::ValuesIn(kJobs),
                         [](const testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

using HostileJob = EmittedJobs;

// This runs once on the fixture of the parameterized test, under a suite name of its own. It has
// no parameter, so GetParam must not be called here.
TEST_F(HostileJob, TextsReachTheTicketStrippedAndTheCommentsInHexadecimal) {
    const settings::CoreData record = HostileRecord();
    const std::string text = print(record, HostileDocumentName());
    std::string error;
    const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(text, error);
    ASSERT_TRUE(envelope) << error;
    // An absent key gives "(missing)", which a failure message can tell apart from a key with an
    // empty value.
    const auto value = [&](std::string_view key) -> std::string {
        const auto found = std::find_if(envelope->settings.begin(), envelope->settings.end(),
                                        [key](const psdriver::PjlSetting& s) { return s.key == key; });
        return found != envelope->settings.end() ? found->value : "(missing)";
    };
    EXPECT_EQ(value("SENDEMAILADDRESS"), Stripped(settings::GetText<field::SendEMailAddress>(record)));
    EXPECT_EQ(value("BOXFILENAME"), Stripped(settings::GetText<field::OutputMethodFileName>(record)));
    EXPECT_EQ(value("BOXNUM"), Stripped(settings::GetText<field::OutputMethodUserboxNumber>(record)));
    EXPECT_EQ(value("TNUSERNAME"), Stripped(settings::GetText<field::UserAuthenticationUserName>(record)));
    EXPECT_EQ(value("TNJOBID"), Stripped(settings::GetText<field::WaitModeSecurePrintId>(record)));
    EXPECT_EQ(value("TNSECTIONNAME"), Stripped(settings::GetText<field::AccountTrackDepartmentName>(record)));
    EXPECT_EQ(value("USERMEDIANAME"), Stripped(settings::GetText<field::InputSlotPaperName>(record)));
    EXPECT_EQ(value("PERFECTBINDUSERMEDIANAME"), Stripped(settings::GetText<field::PerfectBindPaperName>(record)));
    EXPECT_EQ(value("PPSUSERMEDIANAME1"), Stripped(settings::GetText<field::FrontCoverPaperName>(record)));
    // The front cover's name is looked up under 1 and the name of the page entry under 3.
    EXPECT_EQ(value("PPSUSERMEDIANAME3"), Stripped(kHostile + kHostile));
    EXPECT_EQ(value("CUSTOMPAPERNAME0"), Stripped(settings::GetText<field::TargetPaperSizeName>(record)));
    EXPECT_EQ(value("TONECURVE"), Stripped(settings::GetText<field::ToneCurve>(record)));
    EXPECT_LE(value("JOBNAME").size(), 240u);
    // The secrets go enciphered: hexadecimal digits only.
    for (const char* key : {"HOLDKEY2", "TNUSERKEY2", "TNSECTIONKEY2"}) {
        const std::string cipher = value(key);
        // An empty value has no wrong digit and would pass the next check, so it is ruled out
        // first. "(missing)" fails there at its parenthesis.
        EXPECT_FALSE(cipher.empty()) << key;
        EXPECT_EQ(cipher.find_first_not_of("0123456789ABCDEF"), std::string::npos) << key;
    }
    const std::string& postscript = envelope->postscript;
    const std::size_t title = postscript.find("%%DWERN-TitleEx: <");
    ASSERT_NE(title, std::string::npos);
    const std::size_t end = postscript.find(">\r\n", title);
    ASSERT_NE(end, std::string::npos);
    // The search text is 18 characters long, so the digits begin at title + 18 and run up to the
    // closing bracket.
    EXPECT_EQ(postscript.substr(title + 18, end - title - 18).find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

}  // namespace
