// The Screen page's gather from the device's SNMP agent on loopback: the
// defaults of both resolutions written into the record's two sets, the
// defaults-state line, and what a device that does not answer leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "device/link/device_contact_records.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/device/snmp/snmp_device.h"
#include "tests/ui/pages/imaging/screen_page_fixture.h"
#include "ui/controls/bound/bound_plain_controls.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Runs the Screen page's gather against an SNMP agent that the test itself starts on loopback. The
// agent's fixture text supplies the defaults, a click on the gather button fetches them, and they
// land in the record's current and other sets, which the tests compare whole. The state line is
// then read to see whether it follows the record. The agent must be running, its port entered in
// the app and the contact recorded before a gather can succeed.
constexpr char kCurveARow[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.8.1.1 string Curve A\n";

// The device's fixture with the tone curve of its 1200 dpi set replaced.
std::string FixtureWith1200Curve(const std::string& curve) {
    std::string fixture = device_sim::SnmpAgent::DefaultFixture();
    const std::size_t at = fixture.find(kCurveARow);
    // The function returns a value, so a fatal assertion cannot be used here. The test below
    // guards the replace, which would throw on npos.
    EXPECT_NE(at, std::string::npos);
    // The row's length includes its line end, so the replacement text brings its own.
    if (at != std::string::npos)
        fixture.replace(at, std::strlen(kCurveARow), "1.3.6.1.4.1.18334.1.1.1.1.6.5.5.1.8.1.1 string " + curve + "\n");
    return fixture;
}

// The record's set by its four indices and tone curve.
struct Set {
    std::uint8_t method, frequency, angle, dot;
    std::string toneCurve;
    // Member-wise comparison takes in the tone curve, so one check covers all five values of a
    // set.
    bool operator==(const Set&) const = default;
};

// The casts are needed because a std::uint8_t would be streamed as a character: a dot of 11 would
// print as a control character, not as 11.
std::ostream& operator<<(std::ostream& out, const Set& set) {
    return out << int(set.method) << "/" << int(set.frequency) << "/" << int(set.angle) << "/" << int(set.dot) << "/"
               << set.toneCurve;
}

// What the default fixture reports: its set of kind 8 for 1200 dpi, of
// kind 6 (whose dot shape the page cannot map) for 600 dpi.
const Set k1200Defaults{values::Screening::kText, values::ScreenFreq::k120, 1, 11, "Curve A"};
// "OFF" is the text the record holds for the choice's "Off" item.
const Set k600Defaults{values::Screening::kDot, values::ScreenFreq::k109, values::ScreenAngle::k45, 10, "OFF"};

class ScreenGather : public testing_support::ScreenPageFixture {
protected:
    explicit ScreenGather(std::string fixture = {}) : agent(device_test::AgentOptions(std::move(fixture))) {}

    // The order counts: the agent has to be up before its port can be read, the base creates the
    // app whose device is then filled in, and the page is shown last. A fatal failure here keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_TRUE(agent.Started());
        ScreenPageFixture::SetUp();
        app->Device().host = u"127.0.0.1";
        app->Device().ports.snmp = agent.Agent().Port();
        device::RecordDeviceContact(u"127.0.0.1", true);
        ASSERT_NE(ShowScreen(), nullptr);
    }
    // The click is handled inside ProcessWindowEvent, so callers can check results as soon as this
    // returns. The fatal assertion leaves only this method, not the calling test.
    void Gather() const {
        wxButton* button = screen->GatherButton();
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        EXPECT_TRUE(button->IsEnabled()) << "enabled again after the gather";
    }
    // A gather the device does not answer: the failure picture, no line,
    // and the record as it was.
    void GatherWithoutAnswer() const {
        // Both sets and the count are taken before the click, so the method also works after an
        // earlier successful gather.
        const Set current = Current();
        const Set other = Other();
        const std::size_t sent = Sent();
        Gather();
        EXPECT_EQ(Outcome(), kestrum::kOutcomeFailure);
        EXPECT_FALSE(screen->Defaults().gathered);
        EXPECT_FALSE(LineShown());
        EXPECT_EQ(Current(), current);
        EXPECT_EQ(Other(), other);
        EXPECT_EQ(Sent(), sent) << "the record is not changed";
    }
    // The set of the resolution now in force; Other() reads the one kept for the other resolution.
    // A resolution change swaps the two.
    Set Current() const {
        return {settings::Get<field::Screening>(Live()), settings::Get<field::ScreenFreq>(Live()),
                settings::Get<field::ScreenAngle>(Live()), settings::Get<field::ScreenDot>(Live()), ToneCurve()};
    }
    Set Other() const {
        return {settings::Get<field::OtherScreening>(Live()), settings::Get<field::OtherScreenFreq>(Live()),
                settings::Get<field::OtherScreenAngle>(Live()), settings::Get<field::OtherScreenDot>(Live()),
                OtherToneCurve()};
    }
    std::int32_t Outcome() const { return screen->ResultPanel()->GetState(); }
    bool LineShown() const { return screen->DefaultsStateLabel()->IsShown(); }
    // The line's text and colour say the record matches the defaults.
    bool LineSaysMatch() const {
        wxStaticText* line = screen->DefaultsStateLabel();
        const bool match = line->GetLabel() == app->GetText(settings::text::L10N_SCREEN_LBL_DEFAULTSMATCH);
        const bool mismatch = line->GetLabel() == app->GetText(settings::text::L10N_SCREEN_LBL_DEFAULTSMISMATCH);
        // Exactly one of the two texts must be shown. Any other label fails here and is then
        // treated as a mismatch.
        EXPECT_NE(match, mismatch) << line->GetLabel();
        EXPECT_EQ(line->GetForegroundColour(),
                  match ? kestrum::ScreenPanel::MatchColour() : kestrum::ScreenPanel::MismatchColour());
        return match;
    }

    device_test::SnmpDevice agent;
};

TEST_F(ScreenGather, TheDefaultsOfBothResolutionsReachTheirSetsAndTheLineFollowsTheRecord) {
    // With 1200 dpi in force, Current() is the 1200 dpi set and Other() the 600 dpi one, which the
    // comparisons below rely on.
    ASSERT_EQ(settings::Get<field::Resolution>(Live()), values::Resolution::k1200dpi);
    const std::size_t sent = Sent();
    Gather();
    EXPECT_EQ(Outcome(), kestrum::kOutcomeSuccess);
    EXPECT_TRUE(screen->Defaults().gathered);
    EXPECT_EQ(Current(), k1200Defaults);
    EXPECT_EQ(Other(), k600Defaults);
    EXPECT_EQ(Sent(), sent + 2) << "one change per set";
    ASSERT_TRUE(LineShown());
    EXPECT_TRUE(LineSaysMatch());
    kestrum::PdCcChoice& tones = Choice("SCREEN_CH_TONECURVE");
    EXPECT_EQ(tones.GetCount(), 7u) << "Off and the device's six curves";
    // Item 0 is "Off", so the device's curves start at 1.
    EXPECT_EQ(tones.GetString(1), "Standard");

    Pick("SCREEN_CH_SCREENING", values::Screening::kPhoto);
    EXPECT_FALSE(LineSaysMatch());
    EXPECT_EQ(settings::Get<field::OtherScreening>(Live()), values::Screening::kDot) << "no mirror once gathered";
    // Going back to the gathered value restores the match, so the line compares values and does
    // not merely note that something was edited.
    Pick("SCREEN_CH_SCREENING", values::Screening::kText);
    EXPECT_TRUE(LineSaysMatch());

    PickButton("SCREEN_PNL_RESOLUTION", values::Resolution::k600dpi);
    EXPECT_EQ(Current(), k600Defaults) << "the sets swapped, no frequency follow-up";
    EXPECT_EQ(Other(), k1200Defaults);
    EXPECT_TRUE(LineSaysMatch()) << "each set still pairs with its resolution's defaults";
    Pick("SCREEN_CH_SCREENFREQ", values::ScreenFreq::k150);
    EXPECT_FALSE(LineSaysMatch());
}

TEST_F(ScreenGather, ADeviceThatStopsAnsweringHidesTheLineAndTheSetsFollowEachOtherAgain) {
    Gather();
    ASSERT_TRUE(LineShown());
    // The agent keeps running; the recorded contact alone makes the next gather fail.
    device::RecordDeviceContact(u"127.0.0.1", false);
    GatherWithoutAnswer();

    // The failed gather has cleared the gathered state, so a pick is copied to the other set
    // again.
    Pick("SCREEN_CH_SCREENANGLE", values::ScreenAngle::k30);
    EXPECT_EQ(settings::Get<field::OtherScreenAngle>(Live()), values::ScreenAngle::k30) << "mirrored again";
}

class ScreenGatherNoDevice : public ScreenGather {
protected:
    void SetUp() override {
        ScreenGather::SetUp();
        // This must follow the base SetUp, which records the device as answering.
        device::RecordDeviceContact(u"127.0.0.1", false);
    }
};

TEST_F(ScreenGatherNoDevice, AGatherWithoutAnswerChangesNothing) { GatherWithoutAnswer(); }

// A curve name fills the record's field up to 252 bytes; a longer one is
// cut and no longer matches the device's.
struct CurveLengthCase {
    std::size_t length;
    bool matches;
};

class ScreenGatherCurveLength : public ScreenGather, public testing::WithParamInterface<CurveLengthCase> {
protected:
    ScreenGatherCurveLength() : ScreenGather(FixtureWith1200Curve(Curve())) {}
    // Static, because the constructor calls it before any base is built; GetParam() is static too.
    static std::string Curve() { return std::string(GetParam().length, 'c'); }
};

TEST_P(ScreenGatherCurveLength, TheNameIsCutTo252BytesAndOnlyAWholeNameMatches) {
    Gather();
    // The gathered defaults keep the whole name and only the record's copy is cut. With 253 bytes,
    // 252 in the record face 253 in the defaults, so the line reports a mismatch.
    EXPECT_EQ(screen->Defaults().dpi1200.toneCurve, Curve());
    EXPECT_EQ(ToneCurve(), Curve().substr(0, 252));
    ASSERT_TRUE(LineShown());
    EXPECT_EQ(LineSaysMatch(), GetParam().matches);
}

// 251 to 253 straddle the limit, and 300 lies well past it.
INSTANTIATE_TEST_SUITE_P(Lengths, ScreenGatherCurveLength,
                         testing::Values(CurveLengthCase{251, true}, CurveLengthCase{252, true},
                                         CurveLengthCase{253, false}, CurveLengthCase{300, false}),
                         [](const auto& info) { return std::to_string(info.param.length); });

}  // namespace
