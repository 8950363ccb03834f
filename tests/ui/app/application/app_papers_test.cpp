/*
 * Checks the paper and bin lists that the application builds from the printer's capabilities, and
 * what choosing a paper or tray writes into the live settings and the summary. A probe stands in
 * for the printer's answers. It has to be filled before the binding, and a later change to it
 * shows only once the application has dropped the list it keeps. Observers record the flags of
 * each notification, so a test can tell which controls would reload. The last tests add an SNMP
 * agent whose custom papers are fetched and stored for the printer.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <string>
#include <vector>

#include "device/link/device_contact_records.h"
#include "driver-shared/printer/paper_entry.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "tests/device/snmp/snmp_device.h"
#include "tests/driver-shared/capabilities_probe.h"
#include "tests/ui/app/application/recording_choice.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/config/installed_options_store.h"
#include "ui/app/engine/models/text_collation.h"
#include "ui/app/toolkit/wide_text.h"
#include "winapi/port_monitors.h"

namespace {

using settings::PaperEntry;
using testing_support::ProbeBin;
using testing_support::ProbePaper;

constexpr char16_t kPrinter[] = u"Press";

// The flags each notification of a field gave, in order.
struct Heard {
    std::vector<int> flags;
    static void Record(int flags, const kestrum::ObservedValues*, void* heard) {
        static_cast<Heard*>(heard)->flags.push_back(flags);
    }
};

std::vector<std::string> Names(const kestrum::PaperList& papers) {
    std::vector<std::string> names;
    for (const PaperEntry& paper : papers) names.push_back(paper.name);
    return names;
}

class AppPapers : public testing_support::RunningApp {
protected:
    // Puts everything in place that the binding reads, then starts the application. Without bins
    // given, the printer reports none.
    kestrum::PrinterDriverApp& Bind(const std::vector<ProbePaper>& papers, const std::vector<ProbeBin>& bins = {}) {
        probe.Papers(papers);
        probe.Bins(bins);
        testing_support::CapabilitiesProbe::AddPrinter(kPrinter);
        settings::InstallableOptions known;
        known.Set(settings::InstalledUnit::Known, 1);
        // The bin list leaves out trays whose paper source is not installed. With 0 here, the bin
        // of tray 3 would be missing from it.
        known.Set(settings::InstalledUnit::PaperSources, 7);
        kestrum::WriteStoredInstalledOptions(kPrinter, known);
        kestrum::PrinterDriverApp& app = Start();
        app.SetPrinterAndSettings(nullptr, nullptr, kPrinter);
        return app;
    }
    // The reference points into the application's own list, so it holds only until that list is
    // built again.
    const PaperEntry& Find(kestrum::PrinterDriverApp& app, const std::string& name) {
        for (const PaperEntry& paper : app.GetPaperList()) {
            if (paper.name == name) return paper;
        }
        ADD_FAILURE() << "no paper " << name;
        // Something has to be returned after the failure is recorded; this needs a list with at
        // least one paper.
        return app.GetPaperList().front();
    }

    testing_support::CapabilitiesProbe probe;
};

// Sizes are in tenths of a millimetre, as the 2100 by 2970 of A4 shows. Order and letter case are
// mixed, so that a list left unsorted or sorted by character code would be noticed. The custom
// page has no size of its own and gets it from the summary.
const std::vector<ProbePaper> kDriverPapers = {
    {17, 2794, 4318, u"Tabloid"},
    {9, 2100, 2970, u"A4"},
    {0x7FFF, 0, 0, u"PostScript Custom Page Size"},
    {1, 2159, 2794, u"letter"},
};

TEST_F(AppPapers, ThePrintersPapersAreListedSortedWithTheSummarysCustomSize) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
    // Sorting ignores case: by character code "Tabloid" would come before "letter". The custom
    // page size stays last although its name would sort before "Tabloid".
    EXPECT_EQ(Names(app.GetPaperList()),
              (std::vector<std::string>{"A4", "letter", "Tabloid", "PostScript Custom Page Size"}));
    const PaperEntry& custom = app.GetPaperList().back();
    // The summary counts in tenths of a millimetre and the paper list in micrometres, hence the
    // factor 100.
    EXPECT_EQ(custom.width, app.Summary().CustomWidth() * 100);
    EXPECT_EQ(custom.height, app.Summary().CustomHeight() * 100);
}

TEST_F(AppPapers, APrinterWithoutPapersGivesTheStandardPapersSortedByTheirNames) {
    kestrum::PrinterDriverApp& app = Bind({});
    const kestrum::PaperList& papers = app.GetPaperList();
    ASSERT_EQ(papers.size(), 36u);
    for (std::size_t i = 1; i < papers.size(); ++i) {
        const std::u16string before(papers[i - 1].name.begin(), papers[i - 1].name.end());
        const std::u16string after(papers[i].name.begin(), papers[i].name.end());
        // Compares neighbours in reverse, so that two names that differ only in case may stand in
        // either order.
        EXPECT_FALSE(kestrum::TextLessIgnoringCase(after, before)) << papers[i].name;
    }
}

TEST_F(AppPapers, ASummaryWithAnotherCustomSizeTellsThePaperControls) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
    Heard heard;
    app.Changes().AddFieldObserver(app.Changes().FieldAddress<settings::field::PageSize>(),
                                   kestrum::MakeFunctionObserver(&Heard::Record, &heard));
    // Works on a copy, so that the application still has the old size when LoadSettings compares
    // the two.
    summary::DevModeSummary changed = app.Summary();
    changed.SetCustomWidth(1000);
    changed.SetCustomHeight(1500);
    app.LoadSettings(&changed, nullptr);
    // 1000 tenths of a millimetre are 100 mm, or 100000 micrometres in the list.
    EXPECT_EQ(app.GetPaperList().back().width, 100000u);
    EXPECT_EQ(app.GetPaperList().back().height, 150000u);
    EXPECT_EQ(std::count(heard.flags.begin(), heard.flags.end(), 0x1), 1) << "the page size is among the changes";
    // Forgets the first load, so that the count below covers only the second, which brings the
    // same size.
    heard.flags.clear();
    app.LoadSettings(&changed, nullptr);
    EXPECT_EQ(std::count(heard.flags.begin(), heard.flags.end(), 0x1), 0) << "the same size changes nothing";
}

TEST_F(AppPapers, SelectingACustomPaperSetsTheCustomPageSizeAndTheSummary) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
    // Height stands before width in a paper entry: this card is 100 mm wide and 150 mm high.
    const PaperEntry card{settings::kPaperKindDeviceCustom, 36, 150000, 100000, "Card", 0};
    app.SelectPaper(&card);
    const settings::CoreData& live = app.LiveSettings();
    EXPECT_EQ(settings::Get<settings::field::PageSize>(live), 36);
    EXPECT_EQ(settings::Get<settings::field::PageSizeType>(live), 1);
    // The settings hold tenths of a micrometre: 100000 micrometres become 1000000 here and 1000
    // tenths of a millimetre in the summary.
    EXPECT_EQ(settings::Get<settings::field::CustomPageSizeWidth>(live), 1000000u);
    EXPECT_EQ(settings::Get<settings::field::CustomPageSizeHeight>(live), 1500000u);
    EXPECT_EQ(settings::GetText<settings::field::PageSizeName>(live), "Card");
    EXPECT_EQ(app.Summary().PaperWidth(), 1000u);
    EXPECT_EQ(app.Summary().PaperLength(), 1500u);
    EXPECT_EQ(app.Summary().FormName(), u"Card");
    // All the fields set above make one history snapshot, so they count as a single step.
    EXPECT_EQ(app.Changes().History().Snapshots().size(), 1u) << "one user's change";

    app.SelectPaper(&Find(app, "A4"));
    // The settings number papers in their own way: A4 is 1 here, while the summary uses the
    // Windows paper code 9.
    EXPECT_EQ(settings::Get<settings::field::PageSize>(live), 1);
    EXPECT_EQ(app.Summary().PaperCode(), 9u);
    // Both bits have to be off once a standard paper replaces the custom one.
    EXPECT_EQ(app.Summary().Fields() & 0xC, 0u);
}

TEST_F(AppPapers, ATargetPaperMustFitItsIndex) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
    const settings::CoreData& live = app.LiveSettings();
    const PaperEntry poster{settings::kPaperKindDeviceCustom, 36, 480000, 320000, "Poster", 0};
    // Target indexes lie one above the page-size values, because 0 means no target paper: the
    // custom size is 36 as page size and 37 here, A4 is 1 and 2.
    app.SelectTargetPaper(37, &poster);
    EXPECT_EQ(settings::Get<settings::field::TargetPaperSize>(live), 37);
    EXPECT_EQ(settings::Get<settings::field::TargetPaperSizeType>(live), 1);
    EXPECT_EQ(settings::Get<settings::field::CustomTargetPaperSizeWidth>(live), 3200000u);
    EXPECT_EQ(settings::GetText<settings::field::TargetPaperSizeName>(live), "Poster");

    // Index and paper contradict each other, so the call is refused as a whole and the poster
    // chosen before stays.
    app.SelectTargetPaper(2, &poster);
    EXPECT_EQ(settings::Get<settings::field::TargetPaperSize>(live), 37) << "an A4 index with a custom paper";

    // Index 0 goes with a null paper and clears the type and the name along with the size.
    app.SelectTargetPaper(0, nullptr);
    EXPECT_EQ(settings::Get<settings::field::TargetPaperSize>(live), 0);
    EXPECT_EQ(settings::Get<settings::field::TargetPaperSizeType>(live), 0);
    EXPECT_EQ(settings::GetText<settings::field::TargetPaperSizeName>(live), "");
}

TEST_F(AppPapers, TheInputSlotsBinBecomesTheSummarysDefaultSource) {
    kestrum::PrinterDriverApp& app =
        Bind(kDriverPapers, {{257, u"Automatically Select"}, {258, u"Tray 1"}, {259, u"Tray 2"}});
    ASSERT_EQ(app.GetBinList().size(), 3u);
    Heard heard;
    std::vector<const void*> everyField;
    for (const settings::FieldInfo& field : settings::kCoreDataFields) {
        // Observers are keyed by the address of a field in the live record, so the list is made
        // from the record's start plus each field's offset.
        everyField.push_back(app.LiveSettings().Bytes() + field.offset);
    }
    app.Changes().AddGroupObserver(everyField, kestrum::MakeFunctionObserver(&Heard::Record, &heard));
    // Input slot 2 is tray 2, whose bin the printer numbers 259. That number goes into the
    // summary, not the slot.
    app.Changes().UserSet<settings::field::InputSlot>(2);
    EXPECT_EQ(app.Summary().DefaultSource(), 259u);
    EXPECT_NE(app.Summary().Fields() & 0x200, 0u);

    // Drops the flags of the first change, so that the reload found below belongs to slot 5.
    heard.flags.clear();
    app.Changes().UserSet<settings::field::InputSlot>(5);
    EXPECT_EQ(app.Summary().DefaultSource(), 259u) << "no bin stands for tray 5";
    EXPECT_TRUE(std::any_of(heard.flags.begin(), heard.flags.end(), [](int flags) { return (flags & 0x1000) != 0; }))
        << "the summary is reloaded all the same";
}

TEST_F(AppPapers, ATrayLabelCallbackNamesTheAutoItemAsThePrinterNamesItsAutomaticBin) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers, {{257, u"Automatically Select"}, {258, u"Tray 1"}});
    auto* frame = new wxFrame(nullptr, wxID_ANY, "trays");
    // The automatic item stands second and the first one is selected, so the callback has to find
    // its item and must leave the selection alone.
    auto* choice = new testing_support::RecordingChoice(frame, {{"Tray 1", 1, ""}, {"Auto", 0, ""}});
    choice->selection = 0;
    EXPECT_EQ(app.MakeTrayLabelCallback(nullptr), nullptr);
    // BindText runs the callback at once and keeps it for later language switches.
    app.BindText(app.MakeTrayLabelCallback(choice), true, settings::text::L10N_OPT_INPUTSLOT_AUTO);
    EXPECT_EQ(choice->Texts(), (std::vector<wxString>{"Tray 1", "Automatically Select"}));
    EXPECT_EQ(choice->selection, 0);

    // Put back by hand, so that a second renaming can be seen. Setting the language already in use
    // is enough to run the callback again.
    choice->items[1].text = "Auto";
    app.SetLanguage(app.Language());
    EXPECT_EQ(choice->items[1].text, "Automatically Select") << "again at each language switch";
    delete frame;
}

TEST_F(AppPapers, WithoutBinsOrAnAutoItemATrayLabelCallbackChangesNothing) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "trays");
    auto* choice = new testing_support::RecordingChoice(frame, {{"Auto", 0, ""}});
    app.BindText(app.MakeTrayLabelCallback(choice), true, settings::text::L10N_OPT_INPUTSLOT_AUTO);
    EXPECT_EQ(choice->items[0].text, "Auto") << "no bins";

    // A bin list is kept only while it is not empty, so these bins can reach the next callback
    // without a new binding. What is missing now is an automatic item in the choice.
    probe.Bins({{257, u"Automatically Select"}});
    auto* withoutAuto = new testing_support::RecordingChoice(frame, {{"Tray 1", 1, ""}});
    app.BindText(app.MakeTrayLabelCallback(withoutAuto), true, settings::text::L10N_OPT_INPUTSLOT_AUTO);
    EXPECT_EQ(withoutAuto->items[0].text, "Tray 1");
    delete frame;
}

TEST_F(AppPapers, AChangeOfTheInstalledUnitsBuildsTheBinListAgain) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers, {{257, u"Automatically Select"}, {260, u"Tray 3"}});
    EXPECT_EQ(app.GetBinList().size(), 2u);
    probe.Bins({{257, u"Automatically Select"}, {260, u"Tray 3"}, {259, u"Tray 2"}});
    EXPECT_EQ(app.GetBinList().size(), 2u) << "kept while not empty";
    // Drops the kept list. The new one starts from the probe's three bins and loses tray 3, whose
    // source is no longer installed, which makes two again.
    app.Changes().SetInstalledPaperSources(0, kestrum::ChangeScope::User);
    ASSERT_EQ(app.GetBinList().size(), 2u) << "tray 3 left with its paper source";
    // The size alone would not show the rebuilding, as both lists have two bins. The last bin
    // does: it was tray 3 before and is tray 2 now.
    EXPECT_EQ(app.GetBinList().back().tray, 2);
}

TEST_F(AppPapers, RefreshingWithoutTheDeviceDropsTheListAndTellsThePaperControls) {
    kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
    Heard heard;
    app.Changes().AddGroupObserver({app.Changes().FieldAddress<settings::field::TargetPaperSize>()},
                                   kestrum::MakeFunctionObserver(&Heard::Record, &heard));
    probe.Papers({{9, 2100, 2970, u"A4"}});
    // The probe already reports one paper, but the kept list still has its four.
    EXPECT_EQ(app.GetPaperList().size(), 4u);
    // With 0 the device is not asked: the kept list is dropped, the observers are told, and the
    // next GetPaperList reads the probe again.
    EXPECT_EQ(app.RefreshPaperList(0), 1);
    ASSERT_EQ(heard.flags.size(), 1u);
    EXPECT_NE(heard.flags.front() & 0x2000, 0);
    EXPECT_EQ(Names(app.GetPaperList()), std::vector<std::string>{"A4"});
}

// The device's custom papers, fetched from the SNMP test agent.
class AppDevicePapers : public AppPapers {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Started());
        winapi::StandardTcpIpPort port;
        port.hostAddress = u"127.0.0.1";
        // The port's name carries another address than its host. The host is what leads the link
        // to the agent on this machine.
        ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_192.0.2.7", port), 0u);
        // The paper names are known: binding asks the device nothing.
        Config(kestrum::PrinterConfigPath(kestrum::FromUtf16(kPrinter))).Write(kestrum::kLastPaperNamesKey, wxString());
    }
    kestrum::PrinterDriverApp& BindToAgent() {
        kestrum::PrinterDriverApp& app = Bind(kDriverPapers);
        // Set after the binding, because Bind is what starts the application and gives the link
        // its host. The contact is recorded last, so that a failure noted while binding cannot
        // make the refresh give up.
        app.Device().ports.snmp = agent.Agent().Port();
        device::RecordDeviceContact(app.Device().host, true);
        return app;
    }
    // Reads the papers through a printer handle of its own and not from the application, so the
    // result is what was really stored. A failed read is reported as a test failure and gives no
    // names.
    std::vector<std::string> StoredCustomPapers() {
        settings::PrinterHandle printer;
        printer.Open(kPrinter, settings::kPrinterUseAccess);
        std::vector<PaperEntry> stored;
        EXPECT_TRUE(driver_shared::ReadLastCustomPapers(&printer, stored));
        std::vector<std::string> names;
        for (const PaperEntry& paper : stored) names.push_back(paper.name);
        return names;
    }

    device_test::SnmpDevice agent;
};

TEST_F(AppDevicePapers, TheDevicesCustomPapersThatThePrinterTakesBecomeItsForms) {
    kestrum::PrinterDriverApp& app = BindToAgent();
    EXPECT_EQ(app.RefreshPaperList(1), 1);
    EXPECT_EQ(StoredCustomPapers(), std::vector<std::string>{"Card"}) << "the 330 mm poster is too wide";
    // The printer now reports the stored paper as a form, in lower case and under a number of its
    // own. It must still be recognised as the device's "Card", so the names are matched without
    // regard to case and the entry gets the custom paper id 36.
    probe.Papers({{256, 1000, 1480, u"card"}, {9, 2100, 2970, u"A4"}});
    const PaperEntry& card = Find(app, "card");
    EXPECT_EQ(card.kind, settings::kPaperKindDeviceCustom);
    EXPECT_EQ(card.paperId, 36u);
}

TEST_F(AppDevicePapers, ADeviceThatDoesNotAnswerLeavesTheStoredCustomPapers) {
    kestrum::PrinterDriverApp& app = BindToAgent();
    ASSERT_EQ(app.RefreshPaperList(1), 1);
    device::RecordDeviceContact(app.Device().host, false);  // it just failed to answer
    // Returns 0 for the failed fetch. The papers stored by the first refresh must not be replaced
    // by an empty list.
    EXPECT_EQ(app.RefreshPaperList(1), 0);
    EXPECT_EQ(StoredCustomPapers(), std::vector<std::string>{"Card"});
}

}  // namespace
