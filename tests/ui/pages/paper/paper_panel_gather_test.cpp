// The Paper page's gather from the device's SNMP agent on loopback: a
// device that answers fills the trays' papers and media, one that does
// not leaves everything as it was, and one that answers only part shows
// success while the trays keep what they had; a loaded record gets the
// trays' media again once a tray gather got an answer.
#include <gtest/gtest.h>

#include <vector>

#include "device/link/device_contact_records.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/device/snmp/snmp_device.h"
#include "tests/ui/pages/paper/paper_page_fixture.h"
#include "ui/controls/bound/bound_plain_controls.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::TrayColumn;

// The media types of the trays the default fixture reports.
std::vector<std::uint8_t> MediaTypes(const settings::CoreData& record) {
    return {settings::Get<field::MediaTypeTray1>(record), settings::Get<field::MediaTypeTray2>(record),
            settings::Get<field::MediaTypeTray4>(record), settings::Get<field::MediaTypeRollFeeder>(record)};
}

// Those of the two trays every paper-source unit has.
std::vector<std::uint8_t> FixedTrayTypes(const settings::CoreData& record) {
    return {settings::Get<field::MediaTypeTray1>(record), settings::Get<field::MediaTypeTray2>(record)};
}

// Runs an SNMP agent on loopback beside the Paper page and points the app's device at it. A
// derived class passes other agent data to the constructor; an empty string keeps the default.
class PaperGather : public testing_support::PaperPageFixture {
protected:
    explicit PaperGather(std::string fixture = {}) : agent(device_test::AgentOptions(std::move(fixture))) {}

    void SetUp() override {
        ASSERT_TRUE(agent.Started());
        PaperPageFixture::SetUp();
        // Host, port and contact are set before the page is shown, since a gather relies on them.
        // The port is known only once the agent runs, which is why Started is checked first.
        app->Device().host = u"127.0.0.1";
        app->Device().ports.snmp = agent.Agent().Port();
        device::RecordDeviceContact(u"127.0.0.1", true);
        InstallUnits({{settings::InstalledUnit::PaperSources, 8}});
        ASSERT_NE(ShowPaper(), nullptr);
    }
    // Presses the button and returns when the gather is over, so tests can check the outcome on
    // the next line without waiting.
    void Gather() const {
        wxButton* button = paper->GatherButton();
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        EXPECT_TRUE(button->IsEnabled()) << "enabled again after the gather";
    }
    std::int32_t Outcome() const { return paper->ResultPanel()->GetState(); }
    // What a gather that got no tray answer leaves: the trays, their rows
    // and the record's media.
    void ExpectTraysUntouched(const std::vector<std::uint8_t>& media) const {
        EXPECT_FALSE(paper->TraysGathered());
        for (const device::DeviceTrayInfo& tray : paper->DeviceTrays()) {
            // The sum is zero only if none of the three is set, so neither size, type nor name may
            // count as known.
            EXPECT_EQ(tray.sizeKnown + tray.typeKnown + tray.trayNameKnown, 0);
            EXPECT_EQ(tray.type, values::MediaTypeAuto::kCount);
        }
        EXPECT_TRUE(Cell(1, TrayColumn::PaperSize).empty());
        EXPECT_EQ(FixedTrayTypes(Live()), media);
    }

    device_test::SnmpDevice agent;
};

TEST_F(PaperGather, AnAnsweringDeviceFillsTheTraysPapersAndMedia) {
    EXPECT_EQ(Outcome(), kestrum::kOutcomeNone);
    Gather();
    EXPECT_EQ(Outcome(), kestrum::kOutcomeSuccess);
    EXPECT_TRUE(paper->TraysGathered());
    EXPECT_EQ(paper->DeviceTrays()[0].size, 2);
    // Four trays, four different media, so a value that landed in the wrong tray would show.
    EXPECT_EQ(MediaTypes(Live()), (std::vector<std::uint8_t>{1, 2, 8, 9})) << "the device's media reach the record";
    EXPECT_EQ(Cell(1, TrayColumn::PaperSize), app->GetText(settings::text::L10N_OPT_TARGETPAPERSIZE_A4));
    EXPECT_EQ(Cell(2, TrayColumn::PaperSize), "Poster 330x480") << "a custom size shows its name";
    EXPECT_EQ(Cell(3, TrayColumn::PaperSize), app->GetText(settings::text::L10N_OPT_TARGETPAPERSIZE_NONE));
    EXPECT_EQ(Cell(1, TrayColumn::PaperName), "Tray 1") << "the record agrees with the device";
    EXPECT_EQ(Cell(1, TrayColumn::Type), app->GetText(settings::text::L10N_OPT_MEDIATYPE_PLAIN));

    // The paper name cell depends on the record and the device agreeing. A change of the medium by
    // the user breaks that and empties the cell, although the gathered data is still there.
    Engine().UserSet<field::MediaTypeTray1>(values::MediaTypeAuto::kCoated);
    EXPECT_TRUE(Cell(1, TrayColumn::PaperName).empty()) << "the tray no longer holds what the device reported";
}

TEST_F(PaperGather, TheGatheredCatalogueAndPapersFillThePaperLists) {
    // Gives -1 for a list that does not exist, so the comparisons below fail with a message
    // instead of reading through a null pointer.
    const auto rows = [](const kestrum::PdCcListCtrl* list) {
        return list == nullptr ? -1 : list->GetRowCount(kestrum::DwCcListRowSet::All);
    };
    const int papersBefore = rows(paper->PaperSizesList());
    EXPECT_GT(papersBefore, 0) << "the printer's papers are listed when the page is shown";
    Gather();
    const int catalogue = static_cast<int>(app->GetLastPaperNames().size());
    ASSERT_GT(catalogue, 0) << "the device answers its paper catalogue";
    EXPECT_EQ(rows(paper->PaperNamesList()), catalogue);
    // Not strictly more, because the papers the device reports may already be in the list.
    EXPECT_GE(rows(paper->PaperSizesList()), papersBefore);
    EXPECT_EQ(wxString(paper->PaperNamesList()->GetCellText(0, kestrum::kPaperNamesName)),
              wxString::FromUTF8(app->GetLastPaperNames()[0].name));
}

TEST_F(PaperGather, ALoadedRecordGetsTheTraysMediaAgainAfterATrayGather) {
    // The request log covers the whole run so far, so this also shows that opening the page asks
    // the device nothing.
    paper->OnSettingsLoaded(false);
    EXPECT_TRUE(agent.Agent().RequestLog().empty()) << "no tray gather yet: nothing is asked";
    EXPECT_EQ(Outcome(), kestrum::kOutcomeNone);

    Gather();
    // The medium is changed and the result cleared first. Plain in the record and success on the
    // panel can then only come from the gather that the load starts.
    Engine().UserSet<field::MediaTypeTray1>(values::MediaTypeAuto::kCoated);
    paper->ResultPanel()->SetState(kestrum::kOutcomeNone);
    paper->OnSettingsLoaded(false);
    EXPECT_EQ(settings::Get<field::MediaTypeTray1>(Live()), values::MediaTypeAuto::kPlain);
    EXPECT_EQ(Outcome(), kestrum::kOutcomeSuccess);
}

TEST_F(PaperGather, ShowingThePageAgainClearsTheResult) {
    Gather();
    ASSERT_EQ(Outcome(), kestrum::kOutcomeSuccess);
    dialog->SelectPage(dialog->Pages().front());
    ASSERT_NE(ShowPaper(), nullptr);
    EXPECT_EQ(Outcome(), kestrum::kOutcomeNone);
}

TEST_F(PaperGather, ADeviceThatDoesNotAnswerChangesNothing) {
    // The agent keeps running and could answer. The recorded contact alone makes the gather fail,
    // as it replaces the good contact noted in SetUp.
    device::RecordDeviceContact(u"127.0.0.1", false);
    const std::vector<std::uint8_t> media = FixedTrayTypes(Live());
    const std::vector<std::int64_t> rows = RowTrays();
    Gather();
    EXPECT_EQ(Outcome(), kestrum::kOutcomeFailure);
    ExpectTraysUntouched(media);
    EXPECT_EQ(RowTrays(), rows);
}

// Its agent has a single object to report, so requests for the trays find nothing.
class PaperGatherOfIdentityOnly : public PaperGather {
protected:
    PaperGatherOfIdentityOnly() : PaperGather("1.3.6.1.4.1.18334.1.1.1.5.6.1.0 integer 0\n") {}
};

// One answered part is enough for success. The outcome alone therefore does not say that tray data
// arrived; TraysGathered does.
TEST_F(PaperGatherOfIdentityOnly, AnsweredPaperNamesShowSuccessWhileTheTraysKeepTheirState) {
    const std::vector<std::uint8_t> media = FixedTrayTypes(Live());
    Gather();
    EXPECT_EQ(Outcome(), kestrum::kOutcomeSuccess) << "the paper names answered";
    ExpectTraysUntouched(media);
}

}  // namespace
