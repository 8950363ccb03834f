/*
 * Prints whole documents through the hosted driver and checks the resulting spool file and the
 * plug-in's part in it. The fixture has the session loaded, given a DEVMODE and enabled, in that
 * order, so a test can print at once. The session records each injection call and tallies the
 * bytes written, which lets the tests compare the driver's sequence with the plug-in's answers and
 * the file with the tally. The last test skips printing and sends commands straight to the plug-in
 * to follow its page count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/ps-driver/job/job_envelope.h"
#include "plugin-render/device/oem_pdev.h"
#include "settings/util/wide_text.h"
#include "tests/plugin-render/render_test_support.h"

namespace {

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class SpooledJob : public render_test::PrinterRoot {
protected:
    void SetUp() override {
        PrinterRoot::SetUp();
        ASSERT_EQ(session.Load(), S_OK);
        ASSERT_EQ(session.PrepareDevmode(), S_OK);
        ASSERT_EQ(session.Enable(), S_OK);
    }

    // Only constructed here; loading waits until PrinterRoot::SetUp has run.
    psdriver::PsDriverSession session{render_test::SessionFor()};
};

TEST_F(SpooledJob, DocumentIsADscJobInAPjlEnvelopeInTheSpoolFolder) {
    ASSERT_TRUE(session.PrintDocument(u"Quarterly report", 2));
    const std::string path = settings::WideToUtf8Text(session.Spool().Path());
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The file name may continue after it.
    EXPECT_EQ(path.rfind((root.path() / "Windows/System32/spool/PRINTERS/00001.SPL").string(), 0), 0u);
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string text = contents.str();
    // The tallies must add up to the size of the file, so no bytes reach the spool file uncounted.
    std::size_t written = 0;
    for (const psdriver::PieceTally& tally : session.Spool().Tallies()) written += tally.bytes;
    EXPECT_EQ(text.size(), written);
    std::string error;
    const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(text, error);
    ASSERT_TRUE(envelope) << error;
    const std::string& postscript = envelope->postscript;
    EXPECT_EQ(postscript.rfind("%!PS-Adobe-3.0\n", 0), 0u);
    EXPECT_EQ(postscript.substr(postscript.size() - 6), "%%EOF\n");
    // The colon and space keep the "%%Pages:" line out of the count.
    EXPECT_EQ(Count(text, "%%Page: "), 2u);
    EXPECT_EQ(Count(text, "showpage"), 2u);
    EXPECT_LT(text.find("%%EndComments"), text.find("%%BeginProlog"));
    EXPECT_LT(text.find("%%EndSetup"), text.find("%%Page: 1 1"));
    // The total stands after the trailer mark, where the number of pages is known.
    EXPECT_LT(text.find("%%Trailer"), text.find("%%Pages: 2"));
    EXPECT_NE(text.find("%%Title: (Quarterly report)"), std::string::npos);
    EXPECT_EQ(session.Spool().JobId(), 1u);
    // The spooler completed the job.
    EXPECT_TRUE(std::filesystem::exists(root.path() / "Windows/System32/spool/PRINTERS/00001.SHD"));
    // The plug-in's state holds the same job id that the spooler gave the document.
    EXPECT_EQ(static_cast<ostrak::OemPdev*>(session.Device()->pdevOEM)->jobId, 1u);
}

TEST_F(SpooledJob, CommandIsCalledAtEveryInjectionPointInOrder) {
    ASSERT_TRUE(session.PrintDocument(u"Doc", 2));
    const std::vector<DWORD> page = {PSINJECT_PAGENUMBER, PSINJECT_BEGINPAGESETUP, PSINJECT_ENDPAGESETUP,
                                     PSINJECT_PAGETRAILER};
    std::vector<DWORD> expected = {PSINJECT_BEGINSTREAM, PSINJECT_PSADOBE,    PSINJECT_COMMENTS, PSINJECT_BEGINPROLOG,
                                   PSINJECT_ENDPROLOG,   PSINJECT_BEGINSETUP, PSINJECT_ENDSETUP};
    // The four page points repeat as a group, which gives 7 + 2 x 4 + 3 = 18 calls for this
    // document.
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), page.begin(), page.end());
    expected.insert(expected.end(), {PSINJECT_TRAILER, PSINJECT_EOF, PSINJECT_ENDSTREAM});
    std::vector<DWORD> points;
    for (const psdriver::InjectionCall& call : session.Injections()) {
        points.push_back(call.point);
        EXPECT_EQ(call.result, S_OK);
        // The five points named here are called like the others and return S_OK; only the answer
        // value tells the driver that the plug-in has nothing for them.
        const bool served = call.point != PSINJECT_BEGINPROLOG && call.point != PSINJECT_ENDPROLOG &&
                            call.point != PSINJECT_PAGENUMBER && call.point != PSINJECT_ENDPAGESETUP &&
                            call.point != PSINJECT_EOF;
        EXPECT_EQ(call.answer, served ? 0u : ERROR_NOT_SUPPORTED) << call.point;
    }
    EXPECT_EQ(points, expected);
}

TEST_F(SpooledJob, PageCountRunsFromStreamBeginToStreamEnd) {
    IPrintOemPS2* plugin = session.Plugin().Plugin();
    auto& state = *static_cast<ostrak::OemPdev*>(session.Device()->pdevOEM);
    DWORD answer = 0;
    // Set by hand, so that the reset at the beginning of the stream can be seen.
    state.restorePending = 1;
    plugin->Command(session.Device(), PSINJECT_BEGINSTREAM, nullptr, 0, &answer);
    EXPECT_EQ(state.restorePending, 0);
    plugin->Command(session.Device(), PSINJECT_BEGINPAGESETUP, nullptr, 0, &answer);
    plugin->Command(session.Device(), PSINJECT_BEGINPAGESETUP, nullptr, 0, &answer);
    EXPECT_EQ(state.pageCount, 2u);
    // The count has reached 2 by now, so the 0 afterwards is a real reset.
    plugin->Command(session.Device(), PSINJECT_ENDSTREAM, nullptr, 0, &answer);
    EXPECT_EQ(state.pageCount, 0u);
    // Neither a device nor a place for the answer is required for the command to succeed.
    EXPECT_EQ(plugin->Command(nullptr, PSINJECT_BEGINSTREAM, nullptr, 0, nullptr), S_OK);
}

}  // namespace
