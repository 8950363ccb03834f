// The PPD's feature code in a job: each feature of the PPD once, with the
// option the job DEVMODE's core part selects (its default where the part
// selects none), in the set-up that its *OrderDependency names.
#include "hosts/ps-driver/ppd/ppd_feature_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/core_feature_selection.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver/devmode/application_devmode.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/job/ghostscript_run.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/winapi/store_test_root.h"

namespace {

// The features stand in an order other than that of their numbers, Late with 20 before Early with
// 10, so sorting shows in the result. The three name different sections, and Sheet's default
// option has empty code.
constexpr char kSmallPpd[] =
    "*OpenUI *Late/Late: PickOne\n"
    "*OrderDependency: 20 AnySetup *Late\n"
    "*DefaultLate: Off\n"
    "*Late Off/Off: \"(late off) pop\"\n"
    "*Late On/On: \"(late on) pop\"\n"
    "*CloseUI: *Late\n"
    "*OpenUI *Early/Early: PickOne\n"
    "*OrderDependency: 10 DocumentSetup *Early\n"
    "*DefaultEarly: A\n"
    "*Early A/A: \"(early a) pop\"\n"
    "*Early B/B: \"(early b) pop\"\n"
    "*CloseUI: *Early\n"
    "*OpenUI *Sheet/Sheet: PickOne\n"
    "*OrderDependency: 5 PageSetup *Sheet\n"
    "*DefaultSheet: Plain\n"
    "*Sheet Plain/Plain: \"\"\n"
    "*Sheet Glossy/Glossy: \"(glossy) pop\"\n"
    "*CloseUI: *Sheet\n";

// Flattens each invocation to a line such as "Early B: (early b) pop", so that a mismatch prints
// readably.
std::vector<std::string> Lines(const std::vector<psdriver::FeatureInvocation>& code) {
    std::vector<std::string> lines;
    for (const psdriver::FeatureInvocation& feature : code) {
        lines.push_back(feature.keyword + " " + feature.option + ": " + feature.code);
    }
    return lines;
}

TEST(PpdFeatureCode, EachSectionHasItsFeaturesByOrderWithTheSelectedOptionOrTheDefault) {
    const auto ppd = psdriverui::PpdDescription::Parse(kSmallPpd);
    ASSERT_TRUE(ppd);
    // A core part of zeros selects nothing, which leaves every feature at its default until
    // SelectOption stores a choice. Option 1 of Early is its second, B.
    std::vector<std::uint8_t> core(psdriver::kCorePartLength, 0);
    ASSERT_TRUE(psdriverui::SelectOption(core, *ppd->FindFeature("Early"), 1));
    EXPECT_EQ(Lines(psdriver::SectionFeatureCode(*ppd, core, psdriver::JobSection::DocumentSetup, {})),
              (std::vector<std::string>{"Early B: (early b) pop", "Late Off: (late off) pop"}));
    EXPECT_EQ(Lines(psdriver::SectionFeatureCode(*ppd, core, psdriver::JobSection::PageSetup, {})),
              (std::vector<std::string>{"Sheet Plain: "}));

    // Decisions made elsewhere outrank both the core part and the defaults: a feature without a
    // value is dropped, and one with a value takes that option. Early is not mentioned and keeps
    // its selection B.
    const psdriver::DecidedFeatures decided{{"Late", std::nullopt}, {"Sheet", "Glossy"}};
    EXPECT_EQ(Lines(psdriver::SectionFeatureCode(*ppd, core, psdriver::JobSection::DocumentSetup, decided)),
              (std::vector<std::string>{"Early B: (early b) pop"}));
    EXPECT_EQ(Lines(psdriver::SectionFeatureCode(*ppd, core, psdriver::JobSection::PageSetup, decided)),
              (std::vector<std::string>{"Sheet Glossy: (glossy) pop"}));
}

// The code is the body of a procedure between featurebegin and featurecleanup. Its text has no
// line end of its own, so one must be added, or %%EndFeature would not start a line.
TEST(PpdFeatureCode, AFeatureIsWrappedSoThatItsFailureLeavesTheJobGoing) {
    EXPECT_EQ(psdriver::FeatureText({"TRStaple", "1Staple(Left)", "DWTNFeatures /TRStaple (1Staple(Left)) put"}),
              "featurebegin{\n%%BeginFeature: *TRStaple 1Staple(Left)\nDWTNFeatures /TRStaple (1Staple(Left)) put\n"
              "%%EndFeature\n}featurecleanup\n");
}

class DemoPrinterFeatureCode : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        ASSERT_TRUE(printer) << error;
        printer_ = *printer;
        ppd_ = psdriverui::PpdDescription::Read(DRIVER_PPD_FILE);
        ASSERT_TRUE(ppd_);
    }

    // The job of a DEVMODE whose core part selects the given options, with
    // the given paper source when there is one.
    std::string Job(const std::vector<std::pair<std::string, std::string>>& selections,
                    std::optional<SHORT> source = std::nullopt) {
        // This function returns a value, so fatal assertions cannot be used; a missing DEVMODE is
        // reported and ends it with an empty job.
        std::optional<psdriver::DevmodeBuffer> devmode = psdriver::UserDefaultDevmode(printer_.printerName);
        EXPECT_TRUE(devmode);
        if (!devmode) return {};
        if (source) {
            // The field flag must go with the value, as it marks dmDefaultSource as set in the
            // DEVMODE.
            devmode->Public()->dmFields |= DM_DEFAULTSOURCE;
            devmode->Public()->dmDefaultSource = *source;
        }
        for (const auto& [keyword, option] : selections) {
            // Keyword and option must both exist in the PPD, since the lookups are dereferenced
            // directly.
            const std::size_t feature = *ppd_->FindFeature(keyword);
            EXPECT_TRUE(
                psdriverui::SelectOption(devmode->CorePart(), feature, *ppd_->Features()[feature].FindOption(option)));
        }
        psdriver::SessionOptions options;
        options.printerName = printer_.printerName;
        options.pluginPath = printer_.pluginPath.u16string();
        psdriver::PsDriverSession session(options);
        EXPECT_EQ(session.Load(), S_OK);
        EXPECT_EQ(session.PrepareDevmode(&*devmode), S_OK);
        EXPECT_EQ(session.Enable(), S_OK);
        // Two pages are printed, so code that were repeated for each page would show as a count of
        // two.
        EXPECT_TRUE(session.PrintDocument(u"Features", 2));
        session.Disable();
        std::string error;
        // The job is read from the spool after the session is disabled, and only the PostScript
        // within its envelope is returned.
        const auto envelope = psdriver::ParseJobEnvelope(session.Spool().Text(), error);
        EXPECT_TRUE(envelope) << error;
        return envelope ? envelope->postscript : std::string();
    }

    // Counts overlapping matches too, as the search resumes one character after each hit.
    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    testing_support::TemporaryMachineRoot root_;
    demo::InstalledPrinter printer_;
    std::optional<psdriverui::PpdDescription> ppd_;
};

// Walks through every feature of the PPD and expects one block with the chosen option or, for
// features not chosen, the default one. The Ghostscript run then shows that the code also
// executes.
TEST_F(DemoPrinterFeatureCode, TheJobCarriesTheCodeOfEverySelectedOptionAndOfNoOther) {
    const std::vector<std::pair<std::string, std::string>> chosen = {
        {"TRStaple", "2StapleNormal"}, {"TRFoldMode", "CenterFold"}, {"OutputBin", "StaplerMain"}};
    const std::string job = Job(chosen);
    for (const psdriverui::PpdFeature& feature : ppd_->Features()) {
        // The trailing space keeps a keyword from matching longer ones that begin with it.
        const std::string begin = "%%BeginFeature: *" + feature.keyword + " ";
        if (feature.keyword == "PageSize" || feature.keyword == "PageRegion") {
            EXPECT_EQ(Count(job, begin), 0u) << "the page follows the DEVMODE's form: " << feature.keyword;
            continue;
        }
        // The tray also depends on the DEVMODE's paper source, which the tests below cover.
        if (feature.keyword == "InputSlot") continue;
        std::string option = feature.options[feature.defaultOption].keyword;
        for (const auto& [keyword, selected] : chosen) {
            if (keyword == feature.keyword) option = selected;
        }
        EXPECT_EQ(Count(job, begin), 1u) << feature.keyword;
        const std::optional<std::size_t> index = feature.FindOption(option);
        ASSERT_TRUE(index) << feature.keyword << " " << option;
        const std::string& code = feature.options[*index].invocation;
        // The count above allows only one block for the feature, and this one requires that block
        // to hold the right option with its exact code.
        EXPECT_EQ(Count(job, begin + option + "\n" + code + "\n%%EndFeature\n"), 1u) << feature.keyword;
    }
    EXPECT_EQ(Count(job, "%%BeginFeature: *Resolution 1200dpi\n"), 1u) << "the PPD's default resolution";

    // The skip comes after the text checks, so those run on machines without Ghostscript as well.
    if (!psdriver::GhostscriptAvailable()) GTEST_SKIP() << "gs is not installed";
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(job, DEVICE_PROCEDURES_PATH);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.pages, 2);
}

TEST_F(DemoPrinterFeatureCode, TheDevmodesPaperSourceSelectsItsTrayThroughThePrintersBins) {
    // Source numbers 256 to 266 are expected to follow the trays in order, so 257 is Tray2 and 266
    // is Tray11, with the roll feeder next at 267. The core part selects Tray1 throughout, so the
    // last three cases show that the source wins over it.
    const struct {
        SHORT source;
        const char* tray;
    } cases[] = {{256, "Tray1"}, {257, "Tray2"}, {266, "Tray11"}, {267, "RollFeeder"}};
    for (const auto& [source, tray] : cases) {
        const std::string job = Job({{"InputSlot", "Tray1"}}, source);
        const psdriverui::PpdFeature& slots = ppd_->Features()[*ppd_->FindFeature("InputSlot")];
        const std::string& code = slots.options[*slots.FindOption(tray)].invocation;
        EXPECT_EQ(Count(job, "%%BeginFeature: *InputSlot "), 1u) << source;
        EXPECT_EQ(Count(job, std::string("%%BeginFeature: *InputSlot ") + tray + "\n" + code + "\n"), 1u) << source;
    }
}

// Neither the tray's feature nor any MediaPosition may appear, although the core part selects
// Tray3, because either would take the choice from the device.
TEST_F(DemoPrinterFeatureCode, AnAutomaticSourceLeavesTheTrayToTheDevice) {
    for (const SHORT source : {DMBIN_FORMSOURCE, DMBIN_AUTO}) {
        const std::string job = Job({{"InputSlot", "Tray3"}}, source);
        EXPECT_EQ(Count(job, "InputSlot"), 0u) << source;
        EXPECT_EQ(Count(job, "MediaPosition"), 0u) << source;
    }
}

TEST_F(DemoPrinterFeatureCode, ASourceThatIsNoBinOfThePrinterLeavesThePartsTray) {
    // 268 is one past the roll feeder's 267, the highest bin used above, and 1 lies below the
    // range. Both leave Tray3 from the core part in force.
    for (const SHORT source : {SHORT{1}, SHORT{268}}) {
        EXPECT_EQ(Count(Job({{"InputSlot", "Tray3"}}, source), "%%BeginFeature: *InputSlot Tray3\n"), 1u) << source;
    }
}

}  // namespace
