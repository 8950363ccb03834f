/*
 * Checks the paper names and tone curves that the application fetches from the device, stores
 * under the printer's configuration path and reads back at the next embedding. An SNMP agent plays
 * the device. It keeps running throughout, and a device that is off is played by recording a
 * failed contact, which makes fetches give up. A restart replaces the application object but keeps
 * the configuration, so whatever the new object knows without asking came from there. The later
 * tests follow the curves into a choice control, where they stand behind a fixed item and a value
 * that is no longer found falls back to item 0.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdio>
#include <string>
#include <vector>

#include "device/link/device_contact_records.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "tests/device/snmp/snmp_device.h"
#include "tests/ui/app/application/recording_choice.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/app/bindings/app_observer.h"
#include "ui/app/bindings/tone_curve_choice.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/installed_options_store.h"
#include "ui/app/device/device_list_records.h"
#include "ui/app/toolkit/wide_text.h"
#include "winapi/port_monitors.h"

namespace {

namespace field = settings::field;

constexpr char16_t kPrinter[] = u"Press";

const std::vector<std::string> kAgentPapers = {"Plain 80", "Gloss 200", "Bare", "Odd values", "Last row"};
// The 511-character name has to come through fetching, storing and reading back uncut.
const std::vector<std::string> kAgentCurves = {"Standard", "High contrast", std::string(511, 'x'),
                                               "Low",      "Soft",          "Last curve"};

template <class List>
std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry.name);
    return names;
}

std::vector<std::string> HiddenNames(const kestrum::PaperNames& papers) {
    std::vector<std::string> names;
    for (const auto& paper : papers) {
        // A nonzero flag is the user's hide mark. The paper stays in the list, so the marks can be
        // read in list order.
        if (paper.userFlag != 0) names.push_back(paper.name);
    }
    return names;
}

struct Heard {
    std::vector<int> flags;
    // Static, so that it can serve as a plain callback. The last argument is the pointer given to
    // MakeFunctionObserver, so the Heard has to live as long as notifications can come.
    static void Record(int flags, const kestrum::ObservedValues*, void* heard) {
        static_cast<Heard*>(heard)->flags.push_back(flags);
    }
};

// A printer on a Standard TCP/IP port whose device is the SNMP test agent.
class AppDeviceLists : public testing_support::RunningApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Started());
        winapi::StandardTcpIpPort port;
        port.hostAddress = u"127.0.0.1";
        ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_127.0.0.1", port), 0u);
        testing_support::AddTestPrinter(kPrinter, winapi::PrinterUserAccess::Full, u"config.dll", u"IP_127.0.0.1");
        settings::InstallableOptions known;
        // With the installed units marked as known, binding does not have to ask the agent for
        // them.
        known.Set(settings::InstalledUnit::Known, 1);
        kestrum::WriteStoredInstalledOptions(kPrinter, known);
    }
    // Starts the application and binds it to the printer, with the device
    // answering or not.
    kestrum::PrinterDriverApp& Embed(bool deviceAnswers = true) {
        // The wake-up probe, sent once per process, would clear the
        // device's failure: send it beforehand.
        if (!deviceAnswers) agent.Link().SendWakeUpProbe(device::kIdentityOid);
        kestrum::PrinterDriverApp& app = Start();
        // Port and contact record have to be set before the binding, because binding already
        // fetches the paper names when none are stored.
        app.Device().ports.snmp = agent.Agent().Port();
        device::RecordDeviceContact(u"127.0.0.1", deviceAnswers);
        app.SetPrinterAndSettings(nullptr, nullptr, kPrinter);
        return app;
    }
    // The application object of a new embedding.
    kestrum::PrinterDriverApp& Restart(bool deviceAnswers) {
        // Only the application object goes. The configuration stays, and the next object reads
        // what this one stored.
        kestrum::ShutDownOwnFramework(wxCLASSINFO(kestrum::PrinterDriverApp));
        return Embed(deviceAnswers);
    }
    // Tells whether the key exists, apart from its text: a stored empty list and a list never
    // stored are different cases here. The text is handed out only if the caller passes a string
    // for it.
    bool Stored(const char* key, wxString* text = nullptr) {
        wxString value;
        const bool found = Config(kestrum::PrinterConfigPath(kestrum::FromUtf16(kPrinter))).Read(key, &value);
        if (text != nullptr) *text = value;
        return found;
    }

    device_test::SnmpDevice agent;
};

TEST_F(AppDeviceLists, TheListsFetchedFromTheDeviceAreStoredAndReadBackByTheNextEmbedding) {
    kestrum::PrinterDriverApp& app = Embed();
    EXPECT_EQ(Names(app.GetLastPaperNames()), kAgentPapers) << "fetched while binding to the printer";
    EXPECT_EQ(Names(app.GetToneCurves()), kAgentCurves);
    app.SetPaperNameShown("Gloss 200", false);
    wxString papers;
    wxString curves;
    ASSERT_TRUE(Stored("LastPaperNames", &papers));
    ASSERT_TRUE(Stored("LastToneCurves", &curves));
    // All five papers are stored, the hidden one included: hiding sets a mark and drops nothing.
    EXPECT_EQ(kestrum::DecodePaperNames(std::string(papers.utf8_str()))->size(), kAgentPapers.size());

    // The device counts as failed in this embedding, so the names, the mark and the curves can
    // come only from the stored values.
    kestrum::PrinterDriverApp& again = Restart(false);
    EXPECT_EQ(Names(again.GetLastPaperNames()), kAgentPapers);
    EXPECT_EQ(HiddenNames(again.GetLastPaperNames()), std::vector<std::string>{"Gloss 200"});
    EXPECT_EQ(Names(again.GetToneCurves()), kAgentCurves);
}

TEST_F(AppDeviceLists, ARefetchKeepsTheHiddenMarksOfPapersTheDeviceStillReports) {
    kestrum::PrinterDriverApp& app = Embed();
    app.SetPaperNameShown("Bare", false);
    app.SetPaperNameShown("Last row", false);
    // Hidden and then shown again, this paper must end without a mark, which leaves "Bare" as the
    // only hidden one.
    app.SetPaperNameShown("Last row", true);
    // A name that is not in the list has no entry to mark and must not add one.
    app.SetPaperNameShown("No such paper", false);
    Heard heard;
    // Observed only after the binding and the marks, so that the single notification counted below
    // belongs to the refetch.
    app.Changes().AddGroupObserver({app.Changes().FieldAddress<field::FrontCoverPaperName>()},
                                   kestrum::MakeFunctionObserver(&Heard::Record, &heard));
    EXPECT_TRUE(app.RefreshLastPaperNames());
    EXPECT_EQ(HiddenNames(app.GetLastPaperNames()), std::vector<std::string>{"Bare"});
    ASSERT_EQ(heard.flags.size(), 1u);
    EXPECT_NE(heard.flags.front() & 0x2000, 0) << "the paper-name choices reload their items";
    // The marks carried over to the fetched list were stored with it, not just kept in memory.
    EXPECT_EQ(HiddenNames(Restart(false).GetLastPaperNames()), std::vector<std::string>{"Bare"});
}

TEST_F(AppDeviceLists, ARefetchThatTheDeviceDoesNotAnswerKeepsTheListsAndTheStoredValues) {
    kestrum::PrinterDriverApp& app = Embed();
    app.GetToneCurves();
    app.SetPaperNameShown("Bare", false);
    wxString papers;
    wxString curves;
    Stored("LastPaperNames", &papers);
    Stored("LastToneCurves", &curves);
    Heard heard;
    app.Changes().AddGroupObserver({app.Changes().FieldAddress<field::ToneCurve>()},
                                   kestrum::MakeFunctionObserver(&Heard::Record, &heard));

    // The agent still runs, but with this record both refetches fail without asking it.
    device::RecordDeviceContact(u"127.0.0.1", false);
    EXPECT_FALSE(app.RefreshLastPaperNames());
    EXPECT_FALSE(app.RefreshToneCurves());
    EXPECT_EQ(Names(app.GetLastPaperNames()), kAgentPapers);
    EXPECT_EQ(HiddenNames(app.GetLastPaperNames()), std::vector<std::string>{"Bare"});
    EXPECT_EQ(Names(app.GetToneCurves()), kAgentCurves);
    // A failed refetch must not notify: the controls would reload for lists that did not change.
    EXPECT_TRUE(heard.flags.empty());
    wxString papersAfter;
    wxString curvesAfter;
    Stored("LastPaperNames", &papersAfter);
    Stored("LastToneCurves", &curvesAfter);
    EXPECT_EQ(papersAfter, papers);
    EXPECT_EQ(curvesAfter, curves);

    // With the contact restored, the same observer hears exactly one notification, which shows
    // that the silence above was not a missing registration. Unlike the paper names, the curves
    // come without the 0x2000 flag.
    device::RecordDeviceContact(u"127.0.0.1", true);
    EXPECT_TRUE(app.RefreshToneCurves());
    ASSERT_EQ(heard.flags.size(), 1u);
    EXPECT_EQ(heard.flags.front() & 0x2000, 0);
}

// A device that answers, but not for its paper catalogue, has given no
// catalogue: the stored names and the user's hide marks stay.
TEST_F(AppDeviceLists, ARefetchWhosePaperNamesDidNotAnswerKeepsTheNamesAndTheirMarks) {
    kestrum::PrinterDriverApp& app = Embed();
    app.SetPaperNameShown("Bare", false);
    wxString papers;
    ASSERT_TRUE(Stored("LastPaperNames", &papers));
    // An agent of its own on the same machine root: the stored values stay.
    device_sim::SnmpAgent identityOnly(device_test::AgentOptions("1.3.6.1.4.1.18334.1.1.1.5.6.1.0 integer 0\n"));
    ASSERT_TRUE(identityOnly.Start()) << identityOnly.Error();
    // Turns the link from the fixture's agent to this one. The contact record still says that the
    // device answers, so the refetch fails on the missing catalogue and not on a recorded failure.
    app.Device().ports.snmp = identityOnly.Port();

    EXPECT_FALSE(app.RefreshLastPaperNames());
    EXPECT_EQ(Names(app.GetLastPaperNames()), kAgentPapers);
    EXPECT_EQ(HiddenNames(app.GetLastPaperNames()), std::vector<std::string>{"Bare"});
    wxString papersAfter;
    Stored("LastPaperNames", &papersAfter);
    EXPECT_EQ(papersAfter, papers);
}

// A device that does not answer the first fetch gives empty lists that are
// stored: the next embedding, with the device on again, waits on it no
// more; the gather buttons still ask.
TEST_F(AppDeviceLists, ADeviceThatDoesNotAnswerTheFirstFetchLeavesEmptyListsStoredThatTheNextEmbeddingTakes) {
    kestrum::PrinterDriverApp& app = Embed(false);
    EXPECT_TRUE(app.GetLastPaperNames().empty());
    EXPECT_TRUE(app.GetToneCurves().empty());
    // A text that differs from the expected empty one, so that the comparison below proves the
    // value was really read.
    wxString papers = "unread";
    wxString curves = "unread";
    EXPECT_TRUE(Stored("LastPaperNames", &papers));
    EXPECT_TRUE(Stored("LastToneCurves", &curves));
    EXPECT_EQ(papers, wxString());
    EXPECT_EQ(curves, wxString());
    // Baseline of the agent's request log. The second embedding must leave it as it is although
    // the device now counts as answering.
    const std::size_t asked = agent.Agent().RequestLog().size();

    kestrum::PrinterDriverApp& again = Restart(true);
    EXPECT_TRUE(again.GetLastPaperNames().empty());
    EXPECT_TRUE(again.GetToneCurves().empty());
    EXPECT_EQ(agent.Agent().RequestLog().size(), asked) << "nothing asked of the device";
    EXPECT_TRUE(again.RefreshLastPaperNames());
    EXPECT_EQ(Names(again.GetLastPaperNames()), kAgentPapers);
}

TEST_F(AppDeviceLists, AnEmptyStoredListIsAListAndAsksTheDeviceNothing) {
    // Written before the embedding, since binding would fetch the paper names if the key were
    // missing.
    Config(kestrum::PrinterConfigPath(kestrum::FromUtf16(kPrinter))).Write("LastPaperNames", wxString());
    Config(kestrum::PrinterConfigPath(kestrum::FromUtf16(kPrinter))).Write("LastToneCurves", wxString());
    kestrum::PrinterDriverApp& app = Embed();
    EXPECT_TRUE(app.GetLastPaperNames().empty());
    EXPECT_TRUE(app.GetToneCurves().empty());
    EXPECT_TRUE(app.RefreshToneCurves()) << "only the gather buttons ask";
    EXPECT_EQ(Names(app.GetToneCurves()), kAgentCurves);
}

// Builds a curve list that holds just the given names, in their order. The names are arrays of
// fixed size, and snprintf cuts a longer one to fit and keeps it terminated.
kestrum::ToneCurves Curves(const std::vector<std::string>& names) {
    kestrum::ToneCurves curves(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        std::snprintf(curves[i].name, sizeof curves[i].name, "%s", names[i].c_str());
    return curves;
}

// The tone-curve choice of a page, holding the field's fixed item.
class AppToneCurveChoice : public AppDeviceLists {
protected:
    // Each call makes a new frame that owns the returned choice and overwrites the member, so an
    // earlier frame has to be deleted first. Deleting the frame deletes the choice with it.
    testing_support::RecordingChoice* Choice() {
        frame = new wxFrame(nullptr, wxID_ANY, "screen");
        // The fixed item carries the first value of the tone-curve table, which is what the field
        // gets when the selection falls back to item 0.
        const std::string off = settings::kToneCurveValues.entries[0].valueName;
        return new testing_support::RecordingChoice(frame, {{"Off", 0, off}});
    }
    // Called before Embed, so that the application finds these curves stored and does not fetch
    // the agent's.
    void StoreCurves(const std::vector<std::string>& names) {
        Config(kestrum::PrinterConfigPath(kestrum::FromUtf16(kPrinter)))
            .Write("LastToneCurves", wxString::FromUTF8(kestrum::EncodeToneCurves(Curves(names))));
    }
    // Also right for a test that made no frame or has deleted it and reset the pointer: deleting
    // null does nothing.
    ~AppToneCurveChoice() override { delete frame; }

    wxFrame* frame = nullptr;
};

TEST_F(AppToneCurveChoice, TheStoredCurvesFollowTheFixedItemAndARefetchWithoutTheValueSelectsItem0) {
    StoreCurves({"A", "B"});
    kestrum::PrinterDriverApp& app = Embed();
    testing_support::RecordingChoice* choice = Choice();
    app.BindToneCurveChoice(choice, app.Changes().FieldAddress<field::ToneCurve>(), "B");
    EXPECT_EQ(choice->Texts(), (std::vector<wxString>{"Off", "A", "B"}));
    EXPECT_EQ(choice->selection, 2);
    // "B" is item 2 in the choice but index 1 in the curve list, as one fixed item stands before
    // the curves; the key holds the list index.
    EXPECT_EQ(choice->items[2].key, 1u);
    // Selecting the value the field already has must not send an event, which would look like a
    // change by the user.
    EXPECT_EQ(choice->selectionEvents, 0);

    // Replaces "A" and "B" by the agent's six curves. The bound value "B" is gone, so the choice
    // has to fall back.
    ASSERT_TRUE(app.RefreshToneCurves());
    std::vector<wxString> expected = {"Off"};
    for (const std::string& name : kAgentCurves) expected.push_back(wxString::FromUTF8(name));
    EXPECT_EQ(choice->Texts(), expected);
    EXPECT_EQ(choice->selection, 0);
    EXPECT_EQ(choice->selectionEvents, 1) << "the field takes the value of item 0 through the selection event";
}

TEST_F(AppToneCurveChoice, ARefetchThatStillHasTheValueKeepsItSelected) {
    // "Standard" is also among the agent's curves and "Gone" is not, so the refetch changes the
    // items around a value that survives.
    StoreCurves({"Standard", "Gone"});
    kestrum::PrinterDriverApp& app = Embed();
    testing_support::RecordingChoice* choice = Choice();
    app.BindToneCurveChoice(choice, app.Changes().FieldAddress<field::ToneCurve>(), "Standard");
    EXPECT_EQ(choice->selection, 1);
    ASSERT_TRUE(app.RefreshToneCurves());
    EXPECT_EQ(choice->ItemCount(), static_cast<std::int64_t>(1 + kAgentCurves.size()));
    EXPECT_EQ(choice->selection, 1);
    EXPECT_EQ(choice->selectionEvents, 0);

    // Binding null for the field takes the old choice's observer away. This has to come before the
    // delete, or the next refetch would notify a control that no longer exists.
    app.BindToneCurveChoice(nullptr, app.Changes().FieldAddress<field::ToneCurve>(), "Standard");
    // A wx window removes itself from its parent when deleted, so the frame does not delete it a
    // second time later.
    delete choice;
    EXPECT_TRUE(app.RefreshToneCurves()) << "the choice's observer went with it";
}

TEST_F(AppToneCurveChoice, AValueNoItemCarriesSelectsItem0WithTheEvent) {
    StoreCurves({"A"});
    kestrum::PrinterDriverApp& app = Embed();
    testing_support::RecordingChoice* choice = Choice();
    app.BindToneCurveChoice(choice, app.Changes().FieldAddress<field::ToneCurve>(), "Z");
    EXPECT_EQ(choice->selection, 0);
    EXPECT_EQ(choice->selectionEvents, 1);
    // A null value name makes the call do nothing: the items stay "Off" and "A", and the curve "Z"
    // passed here does not replace them.
    kestrum::SelectToneCurveItem(choice, Curves({"Z"}), nullptr);
    EXPECT_EQ(choice->ItemCount(), 2) << "nothing without a value name";
}

// Without the device's curves a value no fixed item carries is kept as an
// item of its own, without an event; with curves item 0 takes over.
TEST_F(AppToneCurveChoice, AValueIsKeptAsItsOwnItemOnlyWhileTheCurvesAreUnknown) {
    // The test needs only a running application; the curves are handed to the function directly.
    Embed(false);
    const struct {
        std::vector<std::string> curves;
        std::vector<wxString> texts;
        std::int64_t selection;
        int events;
    } cases[] = {{{}, {"Off", "Kept"}, 1, 0}, {{"A"}, {"Off", "A"}, 0, 1}};
    for (const auto& c : cases) {
        testing_support::RecordingChoice* choice = Choice();
        kestrum::SelectToneCurveItem(choice, Curves(c.curves), "Kept");
        EXPECT_EQ(choice->Texts(), c.texts);
        EXPECT_EQ(choice->selection, c.selection);
        EXPECT_EQ(choice->selectionEvents, c.events);
        // Takes this round's choice along. The reset keeps the destructor from deleting the frame
        // again after the last round.
        delete frame;
        frame = nullptr;
    }
}

}  // namespace
