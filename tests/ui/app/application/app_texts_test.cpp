/*
 * Checks how the application keeps on-screen texts and measure units current through its lists of
 * bindings. Each app test starts the toolkit with a stored measure unit, binds labels, lists,
 * callbacks or spin controls, then switches the language or applies the unit and reads back what
 * the controls received. The recording controls implement the interfaces the bindings call and
 * note each call, so counts of calls matter as much as final texts. The frame has to come after
 * the start and go before the toolkit stops; a control deleted earlier must take its bindings with
 * it.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "settings/localisation/default_language.h"
#include "settings/localisation/localized_text.h"
#include "settings/record/text_rows.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/toolkit/wide_text.h"

namespace {

namespace text = settings::text;
using kestrum::TextBinding;

// Index into the language list, used as the language to switch to because its texts have to differ
// from those of language 0.
constexpr std::uint8_t kGerman = 1;

// Expected texts come straight from the settings table, so the tests hold no translations and
// follow any change of the wording.
wxString TextIn(std::uint8_t language, std::uint64_t row) {
    return kestrum::FromUtf16(settings::GetLocalizedText(language, row));
}

// A list control as the text bindings see it, recording what they ask.
class RecordingList final : public wxWindow, public kestrum::TextBoundList {
public:
    // The parent window owns the control, as with other wx child windows, so the tests delete it
    // only to see what its end does.
    explicit RecordingList(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    wxWindow& ListWindow() override { return *this; }
    // Returns the index of the new column, 0 for the first, and stores the marker flag inverted: a
    // column without a marker counts as resizable.
    std::int64_t AppendColumn(const wxString& label, std::int32_t, bool marker) override {
        resizable.push_back(!marker);
        columns.push_back(label);
        return static_cast<std::int64_t>(columns.size()) - 1;
    }
    std::int64_t ColumnCount() const override { return static_cast<std::int64_t>(columns.size()); }
    // The index is not checked, so the caller must stay below ColumnCount(); a binding whose
    // column has gone has to be skipped before this call.
    void SetColumnLabel(std::int64_t column, const wxString& label) override {
        columns[static_cast<std::size_t>(column)] = label;
        ++labelsSet;
    }
    void ApplyColumnWidths() override { ++widthsApplied; }
    std::int32_t DisplayMode() const override { return mode; }
    void SetDisplayMode(std::int32_t newMode) override { mode = newMode; }
    void SetHintText(const wxString& text) override { hint = text; }
    // Fixed at five rows, 0 to 4, so the place just after the last row is row 5.
    std::int64_t RowCount() const override { return 5; }
    void RefreshRow(std::int64_t row) override { refreshedRows.push_back(row); }
    void UpdateScrollRange() override { ++scrollUpdates; }

    std::vector<wxString> columns;
    std::vector<bool> resizable;
    int labelsSet = 0;
    int widthsApplied = 0;
    std::int32_t mode = 0;
    wxString hint;
    std::vector<std::int64_t> refreshedRows;
    int scrollUpdates = 0;
};

// A spin control as the unit bindings see it.
class RecordingSpin final : public wxWindow, public kestrum::UnitSpinControl {
public:
    // Holds the arguments of one SetScaleValueAndUnit call in their order, without the app; the
    // defaulted comparison lets a whole call history be checked at once.
    struct SetUp {
        std::uint64_t scale, step, fewest, most, row;
        bool operator==(const SetUp&) const = default;
    };
    explicit RecordingSpin(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    wxWindow& SpinWindow() override { return *this; }
    void SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewest, std::uint64_t most,
                              kestrum::TextsApp&, std::uint64_t row) override {
        setUps.push_back({scale, step, fewest, most, row});
    }
    // Every call is appended, so the size also shows how often the unit was applied.
    std::vector<SetUp> setUps;
};

// A text callback owned by a window.
class CountingCallback final : public kestrum::SettingsObserver {
public:
    explicit CountingCallback(const wxWindow* owner) : owner_(owner) {}
    // Naming the window here is what ties the binding to it: the app drops the binding when that
    // window goes.
    void GetOwnerWindows(std::vector<kestrum::WindowRef>& windows) const override { windows.push_back(owner_); }
    void Notify(int, const kestrum::ObservedValues*) override { ++told; }
    int told = 0;

private:
    const wxWindow* owner_;
};

// Adds a stored measure unit and a parent frame to the running application; a test that needs
// neither can leave StartInUnit out, and frame then stays null.
class AppTexts : public testing_support::RunningApp {
protected:
    kestrum::PrinterDriverApp& StartInUnit(long measureUnit) {
        // Written before Start() so that the application finds the unit in its configuration as it
        // starts.
        Config().Write(kestrum::kMetricKey, measureUnit);
        kestrum::PrinterDriverApp& app = Start();
        // A wx window needs the running toolkit, so the frame can only be made after Start().
        frame = new wxFrame(nullptr, wxID_ANY, "texts");
        return app;
    }
    ~AppTexts() override {
        // This destructor runs before that of RunningApp, which shuts the toolkit down, so the
        // frame and its remaining children go while the toolkit still works.
        if (frame != nullptr) delete frame;
    }
    std::size_t BindingsOf(kestrum::PrinterDriverApp& app, const wxWindow* window) {
        std::size_t count = 0;
        // The comparison adds 0 or 1 for each binding. The pointer is compared and not followed,
        // so a window that is already deleted can be asked about.
        for (const TextBinding& binding : app.TextBindingList().Bindings()) count += binding.window == window;
        return count;
    }

    wxFrame* frame = nullptr;
};

TEST_F(AppTexts, ALabelBoundTwiceKeepsOneBindingWithTheLaterRowAndFollowsTheLanguage) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* label = new wxStaticText(frame, wxID_ANY, "");
    // SetWindowLabel hands back the window it was given, and null for null; the null call below
    // adds no binding either.
    EXPECT_EQ(app.SetWindowLabel(label, text::L10N_OPT_LANGUAGE_NATIVE), label);
    app.SetWindowLabel(label, text::L10N_OPT_LANGUAGE_USENGLISH);
    EXPECT_EQ(app.SetWindowLabel(nullptr, text::L10N_OPT_LANGUAGE_NATIVE), nullptr);
    // Asserted rather than expected, because front() on an empty list would be undefined.
    ASSERT_EQ(app.TextBindingList().Bindings().size(), 1u);
    EXPECT_EQ(app.TextBindingList().Bindings().front().row,
              static_cast<std::uint64_t>(text::L10N_OPT_LANGUAGE_USENGLISH));
    // The comparison with language 0 relies on the application starting in that language.
    EXPECT_EQ(label->GetLabel(), TextIn(0, text::L10N_OPT_LANGUAGE_USENGLISH));

    app.SetLanguage(kGerman);
    EXPECT_EQ(app.Language(), kGerman);
    EXPECT_EQ(label->GetLabel(), TextIn(kGerman, text::L10N_OPT_LANGUAGE_USENGLISH));
    // Without this, two languages with the same text for the row would let the check above pass
    // with no switch at all.
    EXPECT_NE(label->GetLabel(), TextIn(0, text::L10N_OPT_LANGUAGE_USENGLISH));
}

TEST_F(AppTexts, IncompleteBindingsAreRefused) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* label = new wxStaticText(frame, wxID_ANY, "");
    // Four bindings that cannot work: a window label without a window, a callback binding without
    // a callback, a list column with -1 in place of a column, and the unknown kind 7. None may
    // enter the list, where a later language switch would try to use it.
    app.AddTextBinding({kestrum::text_binding::kWindowLabel, nullptr, -1, nullptr, 1});
    app.AddTextBinding({kestrum::text_binding::kTextCallback, nullptr, -1, nullptr, 1});
    app.AddTextBinding({kestrum::text_binding::kListColumn, label, -1, nullptr, 1});
    app.AddTextBinding({7, label, -1, nullptr, 1});
    // A missing callback gives an empty text, and a missing list gives column -1, so callers can
    // see the refusal from the result.
    EXPECT_EQ(app.BindText(nullptr, true, text::L10N_OPT_LANGUAGE_NATIVE), wxString());
    EXPECT_TRUE(app.TextBindingList().Bindings().empty());
    EXPECT_EQ(app.AddListColumn(nullptr, 1, 0), -1);
}

TEST_F(AppTexts, ColumnTitlesFollowTheLanguageWhileTheirColumnsAreThere) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* list = new RecordingList(frame);
    for (std::int64_t column = 0; column < 4; ++column) {
        // The result is the index AppendColumn gave, 0 to 3 here, which the binding needs to find
        // its column again.
        EXPECT_EQ(app.AddListColumn(list, text::L10N_OPT_LANGUAGE_NATIVE, 0), column);
    }
    EXPECT_EQ(list->columns.front(), TextIn(0, text::L10N_OPT_LANGUAGE_NATIVE));
    EXPECT_EQ(list->resizable, std::vector<bool>(4, true));
    // Takes the last column away without telling the application: four bindings remain, but
    // ColumnCount() now says 3.
    list->columns.pop_back();

    app.SetLanguage(kGerman);
    // Columns 0 to 2 are set in each of two refreshes, which makes 6. Using the fourth binding
    // would write past the end of the columns.
    EXPECT_EQ(list->labelsSet, 3 * 2) << "column 3 is gone; the switch refreshes twice";
    EXPECT_EQ(list->columns, std::vector<wxString>(3, TextIn(kGerman, text::L10N_OPT_LANGUAGE_NATIVE)));
    // Counted since the list was made, so it also shows that adding the four columns applied no
    // widths.
    EXPECT_EQ(list->widthsApplied, 1) << "once per list, from the first refresh";
}

TEST_F(AppTexts, AHintShowsAfterTheLastRowAndAScrolledListGetsItsRangeAgain) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* plain = new RecordingList(frame);
    auto* scrolled = new RecordingList(frame);
    // Has to be set before the hint, since the mode the list is in decides whether its scroll
    // range is updated.
    scrolled->mode = 4;
    app.SetListHint(plain, text::L10N_OPT_LANGUAGE_NATIVE);
    app.SetListHint(scrolled, text::L10N_OPT_LANGUAGE_NATIVE);
    // The list began in mode 0, so it was setting the hint that put it into mode 2.
    EXPECT_EQ(plain->mode, 2);
    EXPECT_EQ(plain->hint, TextIn(0, text::L10N_OPT_LANGUAGE_NATIVE));
    // The hint is drawn in row 5, one past the last of the five rows, and only that row is
    // refreshed.
    EXPECT_EQ(plain->refreshedRows, std::vector<std::int64_t>{5});
    EXPECT_EQ(plain->scrollUpdates, 0);
    EXPECT_EQ(scrolled->scrollUpdates, 1);

    // Any mode other than the 2 that SetListHint gives will do; if a refresh set the mode again,
    // the 3 would be lost.
    plain->mode = 3;
    app.SetLanguage(kGerman);
    EXPECT_EQ(plain->hint, TextIn(kGerman, text::L10N_OPT_LANGUAGE_NATIVE));
    EXPECT_EQ(plain->mode, 3) << "a refresh leaves the display mode alone";
}

TEST_F(AppTexts, ACallbackIsToldWhenBoundAndAtEachSwitchUntilItsOwnerGoes) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* owner = new wxWindow(frame, wxID_ANY);
    const auto callback = std::make_shared<CountingCallback>(owner);
    // With true the callback is told at once, and the current text is returned as well.
    EXPECT_EQ(app.BindText(callback, true, text::L10N_OPT_LANGUAGE_NATIVE), TextIn(0, text::L10N_OPT_LANGUAGE_NATIVE));
    EXPECT_EQ(callback->told, 1);
    // Binding the same callback again with false does not tell it, and leaves one binding rather
    // than two.
    app.BindText(callback, false, text::L10N_OPT_LANGUAGE_NATIVE);
    EXPECT_EQ(callback->told, 1);
    app.SetLanguage(kGerman);
    // One call from the binding plus two from the switch makes 3; a second binding would have made
    // it 5.
    EXPECT_EQ(callback->told, 3) << "one binding, told by both refreshes";

    delete owner;
    // The test still holds the callback, so it is the end of the owner window, not of the
    // callback, that removes the binding.
    EXPECT_TRUE(app.TextBindingList().Bindings().empty());
    app.SetLanguage(0);
    EXPECT_EQ(callback->told, 3);
    // Only the test's own pointer is left, so the application has let go of its share along with
    // the binding.
    EXPECT_EQ(callback.use_count(), 1);
}

TEST_F(AppTexts, ADestroyedWindowTakesItsBindingsAlong) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* label = new wxStaticText(frame, wxID_ANY, "");
    auto* kept = new wxStaticText(frame, wxID_ANY, "");
    auto* list = new RecordingList(frame);
    app.SetWindowLabel(label, text::L10N_OPT_LANGUAGE_NATIVE);
    app.SetWindowLabel(kept, text::L10N_OPT_LANGUAGE_NATIVE);
    app.AddListColumn(list, text::L10N_OPT_LANGUAGE_NATIVE, 0);
    app.SetListHint(list, text::L10N_OPT_LANGUAGE_NATIVE);
    // The column title and the hint are separate bindings of the same window, and both have to go
    // with it.
    EXPECT_EQ(BindingsOf(app, list), 2u);

    // Two ways for a window to end: Destroy(), which deletes a child window at once, and a plain
    // delete. The bindings must go in both cases.
    label->Destroy();
    delete list;
    EXPECT_EQ(BindingsOf(app, label), 0u);
    EXPECT_EQ(BindingsOf(app, list), 0u);
    // A binding left behind would make this switch reach into a deleted window; the label that was
    // kept must still follow.
    app.SetLanguage(kGerman);
    EXPECT_EQ(kept->GetLabel(), TextIn(kGerman, text::L10N_OPT_LANGUAGE_NATIVE));
}

TEST_F(AppTexts, TheLanguageIsStoredUnlessItIsTheDefaultAndAnIndexBeyondTheLanguagesIsLanguage0) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    // The default language is not stored, so the test needs another one: 2 if the default is 1,
    // otherwise 1.
    const std::uint8_t other = settings::DefaultLanguageIndex() == kGerman ? 2 : kGerman;
    app.SetLanguage(other);
    long stored = -1;
    EXPECT_TRUE(Config().Read(kestrum::kLanguageKey, &stored));
    EXPECT_EQ(stored, other);

    app.SetLanguage(static_cast<std::uint8_t>(settings::DefaultLanguageIndex()));
    // Going back to the default removes the entry rather than writing the default's index.
    EXPECT_FALSE(Config().HasEntry(kestrum::kLanguageKey));

    // Makes sure that 12 really lies beyond the list; with more languages the check below would
    // mean nothing.
    ASSERT_LT(settings::LanguageCount(), 12);
    app.SetLanguage(12);
    EXPECT_EQ(app.Language(), 0);
}

TEST_F(AppTexts, ALanguageSwitchIsOneChangeOfTheLanguageByte) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    int told = 0;
    // Calls without the value-changed flag are left out, so the count is of changes and not of all
    // notifications.
    app.Changes().AddFieldObserver(app.LanguageField(), kestrum::MakeFunctionObserver(
                                                            [](int flags, const kestrum::ObservedValues*, void* count) {
                                                                if (flags & kestrum::change_flags::kValueChanged)
                                                                    ++*static_cast<int*>(count);
                                                            },
                                                            &told));
    app.SetLanguage(kGerman);
    // The texts are refreshed twice in a switch, but the language byte changes once, and the
    // history holds a single snapshot with a change count of 1.
    EXPECT_EQ(told, 1);
    ASSERT_EQ(app.Changes().History().Snapshots().size(), 1u);
    EXPECT_EQ(app.Changes().History().Snapshots().front().field, app.LanguageField());
    EXPECT_EQ(app.Changes().History().Snapshots().front().changeCount, 1u);
}

TEST_F(AppTexts, InMillimetresANewSpinControlKeepsItsSetUpUntilTheUnitIsApplied) {
    kestrum::PrinterDriverApp& app = StartInUnit(0);
    auto* spin = new RecordingSpin(frame);
    // 10, 1 and 1 are the step and the fewest and most decimals for millimetres; the final 100 is
    // the step for inches.
    app.RegisterUnitSpinCtrl(spin, 10000, text::L10N_LBL_HORIZONTALSHIFTUNIT, 10, 1, 1,
                             text::L10N_LBL_HORIZONTALSHIFTUNITINCH, 100);
    app.RegisterUnitSpinCtrl(nullptr, 10000, 1, 10, 1, 1, 1, 100);
    // In unit 0 a first registration only records the control, which therefore keeps its own
    // set-up until ApplyMeasureUnit().
    EXPECT_TRUE(spin->setUps.empty());
    app.ApplyMeasureUnit();
    const RecordingSpin::SetUp millimetres{10000, 10, 1, 1, text::L10N_LBL_HORIZONTALSHIFTUNIT};
    EXPECT_EQ(spin->setUps, std::vector<RecordingSpin::SetUp>{millimetres});

    // Registering the same control again replaces the values in its binding, so the list still has
    // one entry.
    app.RegisterUnitSpinCtrl(spin, 10000, text::L10N_LBL_HORIZONTALSHIFTUNIT, 5, 0, 2,
                             text::L10N_LBL_HORIZONTALSHIFTUNITINCH, 100);
    ASSERT_EQ(app.UnitBindingList().Bindings().size(), 1u);
    const RecordingSpin::SetUp again{10000, 5, 0, 2, text::L10N_LBL_HORIZONTALSHIFTUNIT};
    EXPECT_EQ(spin->setUps.back(), again) << "a control registered again is applied at once";
}

TEST_F(AppTexts, InInchesASpinControlTakesTheScaleTimes25Point4AndTwoDecimals) {
    kestrum::PrinterDriverApp& app = StartInUnit(1);
    auto* spin = new RecordingSpin(frame);
    app.RegisterUnitSpinCtrl(spin, 10000, text::L10N_LBL_HORIZONTALSHIFTUNIT, 10, 1, 1,
                             text::L10N_LBL_HORIZONTALSHIFTUNITINCH, 100);
    // 10000 times 25.4 is 254000. The step is the 100 given for inches, and both decimal counts
    // become 2 whatever was registered for millimetres.
    const RecordingSpin::SetUp inches{254000, 100, 2, 2, text::L10N_LBL_HORIZONTALSHIFTUNITINCH};
    // Unlike in millimetres, the registration itself applies the unit; nothing else has been
    // called yet.
    EXPECT_EQ(spin->setUps, std::vector<RecordingSpin::SetUp>{inches});
    EXPECT_EQ(app.UnitBindingList().Bindings().front().appliedUnit, 1u);
    app.SetLanguage(kGerman);
    // One set-up from the registration and one from the switch, although the switch refreshes the
    // texts twice.
    EXPECT_EQ(spin->setUps, std::vector<RecordingSpin::SetUp>(2, inches)) << "the switch applies the unit again";

    delete spin;
    EXPECT_TRUE(app.UnitBindingList().Bindings().empty());
}

TEST_F(AppTexts, InchScalesAreTruncated) {
    // The fraction is dropped, not rounded: 1 gives 25.4 and so 25, 3 gives 76.2 and so 76. The
    // largest 64-bit value gives itself, so a product that does not fit stops at the limit instead
    // of wrapping round.
    for (const auto& [millimetres, inches] : {std::pair<std::uint64_t, std::uint64_t>{10000, 254000},
                                              {1000, 25400},
                                              {1, 25},
                                              {3, 76},
                                              {0, 0},
                                              {18446744073709551615u, 18446744073709551615u}}) {
        EXPECT_EQ(kestrum::InchScale(millimetres), inches) << millimetres;
    }
}

TEST_F(AppTexts, AnUnknownMeasureUnitIsRecordedAndChangesNoControl) {
    // Unit 2 is neither millimetres (0) nor inches (1).
    kestrum::PrinterDriverApp& app = StartInUnit(2);
    auto* spin = new RecordingSpin(frame);
    auto* other = new RecordingSpin(frame);
    app.RegisterUnitSpinCtrl(spin, 10000, 1, 10, 1, 1, 2, 100);
    app.RegisterUnitSpinCtrl(other, 10000, 1, 10, 1, 1, 2, 100);
    app.ApplyMeasureUnit();
    for (const kestrum::UnitSpinBinding& binding : app.UnitBindingList().Bindings()) {
        // The unit is noted as applied even though no control was touched; two controls show that
        // this holds for the whole list.
        EXPECT_EQ(binding.appliedUnit, 2u);
    }
    EXPECT_TRUE(spin->setUps.empty());
    EXPECT_TRUE(other->setUps.empty());
}

}  // namespace
