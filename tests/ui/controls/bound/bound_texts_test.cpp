// The option-bound controls' value lists and texts: drop-downs filled from
// an option's values with labels that follow the language, and the label,
// unit and linked windows whose texts come from the localised table.
#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>
#include <vector>

#include "settings/record/enum_tables.h"
#include "tests/ui/controls/bound/bound_page_support.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/text/text_validators.h"

namespace {

using kestrum::PdCcOptionBinding;

// Fills option-bound controls from value tables and checks their items, selection and texts,
// before and after a switch of language. A fill clears the items, appends one per table entry and
// then selects; some tests make these three calls singly to look at the state in between. The
// clearing step turns event handling off and freezes the control, and the selecting step must
// follow to undo both. Expected texts are read from the application by row through Text, so no
// translation is written into the tests.
class BoundTextsPage : public testing_support::BoundPage {};

// The three drop-downs fill alike: one item per value in value order, keyed
// by its index and named by its PPD option keyword, with an index past the
// values selecting the default one, and no change event.
TEST_F(BoundTextsPage, EachDropDownListsTheValuesAndSelectsTheDefaultForAnIndexPastThem) {
    const settings::EnumTable& table = settings::kPageSizeValues;
    // The size is pinned because the cases rely on it: 255 must lie past the values and 4 within
    // them.
    ASSERT_EQ(table.valueCount, 36u);
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    auto* pictures = new kestrum::PdCcBitmapChoice(page, wxID_ANY);
    auto* combo = new kestrum::PdCcComboBox(page, wxID_ANY);
    // Control and binding point to the same object through two of its base classes, so one loop
    // can serve the three types. The fill goes through a lambda that calls it on the concrete
    // type.
    const struct {
        const char* what;
        kestrum::DwCcChoiceBase* control;
        PdCcOptionBinding* binding;
        std::function<void(std::uint64_t)> fill;
    } cases[] = {
        {"choice", choice, choice, [&](std::uint64_t index) { choice->FillFromEnumTable(table, app, index); }},
        {"bitmap choice", pictures, pictures,
         [&](std::uint64_t index) { pictures->FillFromEnumTable(table, app, index); }},
        {"combo box", combo, combo, [&](std::uint64_t index) { combo->FillFromEnumTable(table, app, index); }},
    };
    for (const auto& c : cases) {
        // The counter is connected before the first fill, so an event from any of the fills would
        // be seen at the end.
        CountChanges(*c.binding);
        c.fill(255);
        ASSERT_EQ(c.control->GetCount(), table.valueCount) << c.what;
        for (std::uint32_t entry = 0; entry < table.valueCount; ++entry) {
            EXPECT_EQ(c.control->GetItemKey(static_cast<int>(entry)), entry) << c.what;
            EXPECT_EQ(c.control->GetItemValueNameNarrow(static_cast<int>(entry)), table.entries[entry].ppdOption)
                << c.what;
            EXPECT_EQ(c.control->GetString(entry), Text(table.entries[entry].textId)) << c.what;
        }
        EXPECT_EQ(c.control->GetSelection(), static_cast<int>(table.defaultIndex)) << c.what;
        // A fill suspends event handling and freezes the control, and both must be back to normal
        // when it returns.
        EXPECT_TRUE(c.control->GetEvtHandlerEnabled()) << c.what;
        EXPECT_FALSE(c.control->IsFrozen()) << c.what;
        c.fill(4);
        EXPECT_EQ(c.control->GetCount(), table.valueCount) << c.what << ": a refill replaces the items";
        EXPECT_EQ(c.control->GetSelection(), 4) << c.what;
    }
    // One counter covers all three controls and both fills of each, so a single stray event fails
    // the test.
    EXPECT_EQ(changes, 0);
}

TEST_F(BoundTextsPage, ARefillKeepsEventHandlingOffWhenItWasOff) {
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    // The fill has to restore the state it found, not simply turn event handling on.
    choice->SetEvtHandlerEnabled(false);
    choice->FillFromEnumTable(settings::kBindingValues, app, 1);
    EXPECT_FALSE(choice->GetEvtHandlerEnabled());
    EXPECT_EQ(choice->GetSelection(), 1);
}

// Only a PPD option keyword names a value; a value name that is not also
// one, or no text, gives the default.
TEST_F(BoundTextsPage, FillingByNameSelectsTheValueOfTheKeyword) {
    const settings::EnumTable& table = settings::kBindingValues;
    // The keyword and the value name must differ here, or the second case below could not tell
    // which of them was matched.
    ASSERT_STRNE(table.entries[2].valueName, table.entries[2].ppdOption);
    const struct {
        const char* keyword;
        int selected;
    } cases[] = {
        {table.entries[2].ppdOption, 2},
        {table.entries[2].valueName, static_cast<int>(table.defaultIndex)},
        {nullptr, static_cast<int>(table.defaultIndex)},
        {"", static_cast<int>(table.defaultIndex)},
    };
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    for (const auto& c : cases) {
        // Filling by index first gives every case the same start, selection 1, and keeps the
        // result of the last case from leaking into the next.
        choice->FillFromEnumTable(table, app, 1);
        choice->FillFromEnumTableByName(table, app, c.keyword);
        EXPECT_EQ(choice->GetSelection(), c.selected) << (c.keyword != nullptr ? c.keyword : "(null)");
    }
}

TEST_F(BoundTextsPage, WithoutAnApplicationOrValuesNothingIsListed) {
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    // The returned flag is the event handling state from before the clearing. It must be handed to
    // SelectFilledItem, which restores it and thaws the control.
    const bool handling = choice->ClearItems(1);
    EXPECT_FALSE(choice->GetEvtHandlerEnabled());
    EXPECT_TRUE(choice->IsFrozen());
    EXPECT_EQ(choice->AppendEnumItems(settings::kBindingValues, nullptr, 0), -1);
    // With a value count of 0 there is no entry to read, so the null entry pointer is not a
    // problem for the append.
    const settings::EnumTable empty{nullptr, settings::kNoText, 0, 0, nullptr};
    EXPECT_EQ(choice->AppendEnumItems(empty, app, 0), -1);
    // Even when nothing was listed this call is needed, or the control would stay frozen with
    // event handling off.
    choice->SelectFilledItem(-1, handling);
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_TRUE(choice->GetEvtHandlerEnabled());
    EXPECT_FALSE(choice->IsFrozen());
}

// An index that names no item selects the first one when nothing is
// selected, and leaves a selection as it is.
TEST_F(BoundTextsPage, AFillThatNamesNoItemSelectsTheFirstOnlyWhenNothingIsSelected) {
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    bool handling = choice->ClearItems(1);
    choice->AppendEnumItems(settings::kBindingValues, app, 0);
    // Any selection is cleared by hand, so that the first item below can only come from
    // SelectFilledItem.
    choice->SetSelection(wxNOT_FOUND);
    choice->SelectFilledItem(-1, handling);
    EXPECT_EQ(choice->GetSelection(), 0);
    handling = choice->ClearItems(0);
    choice->SetSelection(2);
    // The table has three values, so 7 names no item; the selection of 2 made just before has to
    // survive.
    choice->SelectFilledItem(7, handling);
    EXPECT_EQ(choice->GetSelection(), 2);
}

// After a language switch the items, the hidden ones too, carry the new
// texts, and the closed control shows its selected item's new text.
TEST_F(BoundTextsPage, ItemLabelsFollowTheLanguage) {
    const settings::EnumTable& table = settings::kBindingValues;
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    auto* combo = new kestrum::PdCcComboBox(page, wxID_ANY);
    choice->FillFromEnumTable(table, app, 1);
    // The second fill replaces the items of the first, so the switch below is checked on a control
    // that has already been refilled.
    choice->FillFromEnumTable(table, app, 1);
    combo->FillFromEnumTable(table, app, 1);
    // The item is hidden before the switch, so its new text has to reach it while it is out of the
    // list; it is read once the item is shown again.
    ASSERT_TRUE(choice->HideItem(2));
    const wxString english = choice->GetString(1);
    app->SetLanguage(kGerman);
    // If both languages had the same text, the checks below would pass without any update.
    ASSERT_NE(Text(table.entries[1].textId), english) << "the test needs a translated row";
    for (kestrum::DwCcChoiceBase* control :
         {static_cast<kestrum::DwCcChoiceBase*>(choice), static_cast<kestrum::DwCcChoiceBase*>(combo)}) {
        EXPECT_EQ(control->GetString(0), Text(table.entries[0].textId));
        EXPECT_EQ(control->GetString(1), Text(table.entries[1].textId));
        // This is the text of the closed control, which must change along with item 1, the
        // selected one.
        EXPECT_EQ(control->GetValue(), Text(table.entries[1].textId));
    }
    ASSERT_TRUE(choice->ShowItem(2));
    EXPECT_EQ(choice->GetString(2), Text(table.entries[2].textId));
    EXPECT_EQ(choice->GetSelection(), 1);
}

TEST_F(BoundTextsPage, AnItemTextIsReplacedOnlyWhenItDiffers) {
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    choice->FillFromEnumTable(settings::kBindingValues, app, 1);
    // Setting the text an item already has reports false, which tells a caller that nothing
    // changed.
    EXPECT_FALSE(choice->SetItemTextIfChanged(1, choice->GetString(1)));
    EXPECT_TRUE(choice->SetItemTextIfChanged(1, "Bound at the right"));
    EXPECT_EQ(choice->GetString(1), "Bound at the right");
    EXPECT_EQ(choice->GetValue(), "Bound at the right");
    EXPECT_TRUE(choice->SetItemTextIfChanged(0, "Left side"));
    // Item 0 is not the selected one, so its new text must not show up in the closed control.
    EXPECT_EQ(choice->GetValue(), "Bound at the right");
    // A position past the three items is refused with false.
    EXPECT_FALSE(choice->SetItemTextIfChanged(9, "none"));
}

// Label, unit and linked windows take their row's text, keep it in the
// user's language and are shown and enabled with their control.
TEST_F(BoundTextsPage, LabelUnitAndLinkedWindowsTakeTheirTextsAndFollowTheControl) {
    const settings::EnumTable& table = settings::kBindingValues;
    const auto row = static_cast<std::uint64_t>(table.labelTextId);
    const auto unitRow = static_cast<std::uint64_t>(table.entries[0].textId);
    auto* sizer = new wxFlexGridSizer(2, 4, 8);
    // The page deletes the sizer it had from SetUp when it gets this one, and the local variable
    // hides the member of that name. Add would still use the deleted sizer, so this test must
    // place its windows itself.
    page->SetSizer(sizer);
    auto label = [this] { return new wxStaticText(page, wxID_ANY, "?"); };
    const wxSize wide(220, -1);
    auto* pictures = new kestrum::PdCcBitmapChoice(page, wxID_ANY, wxDefaultPosition, wide);
    auto* combo = new kestrum::PdCcComboBox(page, wxID_ANY, wxString(), wxDefaultPosition, wide);
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY, wxDefaultPosition, wide);
    auto* spin = new kestrum::PdCcSpinCtrl();
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    auto* text = new kestrum::PdCcTextCtrl();
    text->Create(page, wxID_ANY);
    auto* caption = new kestrum::PdCcStaticText();
    caption->Create(page, wxID_ANY, "caption");
    wxWindow* spinUnit = nullptr;
    // Each case links one window and names the text row it should show. Some setters return the
    // window; for the text control and static text the comma expression supplies it, so that all
    // links have one signature. The spin control appears twice, with a label and with a unit.
    const struct {
        const char* what;
        wxWindow* control;
        std::function<wxWindow*(wxWindow*)> link;
        std::uint64_t row;
    } cases[] = {
        {"bitmap choice", pictures, [&](wxWindow* w) { return pictures->SetLabelWindowText(w, app, row); }, row},
        {"combo box", combo, [&](wxWindow* w) { return combo->SetLabelWindowText(w, app, row); }, row},
        {"choice", choice, [&](wxWindow* w) { return choice->SetLabelWindowText(w, app, row); }, row},
        {"spin label", spin, [&](wxWindow* w) { return spin->SetLabelWindowText(w, app, row); }, row},
        {"spin unit", spin, [&](wxWindow* w) { return spinUnit = spin->SetUnitWindowText(w, app, unitRow); }, unitRow},
        {"text control", text, [&](wxWindow* w) { return text->SetLinkedWindowText(w, app, row), w; }, row},
        {"static text", caption, [&](wxWindow* w) { return caption->SetLinkedWindowText(w, app, row), w; }, row},
    };
    std::vector<wxWindow*> linked;
    for (const auto& c : cases) {
        // The control is disabled before the window is linked, so that enabling it later is a real
        // change for the window to follow.
        c.control->Disable();
        wxWindow* window = label();
        sizer->Add(window, 0, wxALIGN_CENTER_VERTICAL);
        // The spin control is already in the sizer when its unit comes up. An empty spacer then
        // takes its cell, which keeps the two columns aligned.
        if (c.control->GetContainingSizer() == nullptr) {
            sizer->Add(c.control);
        } else {
            sizer->AddSpacer(0);
        }
        EXPECT_EQ(c.link(window), window) << c.what;
        linked.push_back(window);
        EXPECT_EQ(window->GetLabel(), Text(static_cast<std::int64_t>(c.row))) << c.what;
    }
    // Everything is linked by now. Each control is shown again at the end of its pass, so the
    // windows are visible for the picture.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].control->Enable();
        EXPECT_TRUE(linked[i]->IsEnabled()) << cases[i].what;
        cases[i].control->Hide();
        EXPECT_FALSE(linked[i]->IsShown()) << cases[i].what;
        cases[i].control->Show();
    }
    // Position 3 is the spin label's case. Label and unit must be held apart, or linking the unit
    // would have replaced the label.
    EXPECT_EQ(spin->GetLeadingWindow(), linked[3]);
    EXPECT_EQ(spin->GetTrailingWindow(), spinUnit);
    app->SetLanguage(kGerman);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(linked[i]->GetLabel(), Text(static_cast<std::int64_t>(cases[i].row))) << cases[i].what;
    // The drop-downs were empty until now; they are filled after the switch with a different
    // selection each, for the picture.
    pictures->FillFromEnumTable(table, app, 0);
    combo->FillFromEnumTable(table, app, 1);
    choice->FillFromEnumTable(table, app, 2);
    EXPECT_TRUE(Screenshot("bound_texts.png"));
}

TEST_F(BoundTextsPage, WithoutAnApplicationAWindowIsLinkedButKeepsItsText) {
    auto* spin = new kestrum::PdCcSpinCtrl();
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    auto* unit = new wxStaticText(page, wxID_ANY, "mm");
    // A null application supplies no text, but the window is still linked and returned.
    EXPECT_EQ(spin->SetUnitWindowText(unit, nullptr, 0), unit);
    EXPECT_EQ(spin->GetTrailingWindow(), unit);
    EXPECT_EQ(unit->GetLabel(), "mm");
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    auto* label = new wxStaticText(page, wxID_ANY, "Binding");
    choice->SetLabelWindowText(label, nullptr, 0);
    // Hiding the control is the proof of the link here, since the label's text gives no sign of
    // it.
    choice->Hide();
    EXPECT_FALSE(label->IsShown());
    EXPECT_EQ(label->GetLabel(), "Binding");
}

// A label showing an option's value: the entry's text, the default entry's
// for an index past the values.
TEST_F(BoundTextsPage, ALabelShowsTheTextOfAnEntryInTheUsersLanguage) {
    const settings::EnumTable& table = settings::kBindingValues;
    auto* caption = new kestrum::PdCcStaticText();
    caption->Create(page, wxID_ANY, "caption");
    caption->SetTextFromEnumEntry(table, app, 2);
    EXPECT_EQ(caption->GetLabel(), Text(table.entries[2].textId));
    // The index 99 lies past the three values and falls back to the default entry instead of
    // reading beyond the table.
    caption->SetTextFromEnumEntry(table, app, 99);
    EXPECT_EQ(caption->GetLabel(), Text(table.entries[table.defaultIndex].textId));
    app->SetLanguage(kGerman);
    // The caption follows the entry it showed last, the default one, and not entry 2 from the
    // first call.
    EXPECT_EQ(caption->GetLabel(), Text(table.entries[table.defaultIndex].textId));
}

// A switch of the unit keeps the value and the quantity shown: 10 mm read
// as inches is 0.39.
TEST_F(BoundTextsPage, AScaleChangeKeepsTheValueAndShowsItInTheNewUnit) {
    auto* spin = new kestrum::PdCcSpinCtrl();
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    auto* unit = new wxStaticText(page, wxID_ANY, "?");
    const auto millimetreRow = static_cast<std::uint64_t>(settings::kBindingValues.entries[0].textId);
    const auto inchRow = static_cast<std::uint64_t>(settings::kBindingValues.entries[1].textId);
    spin->SetUnitWindowText(unit, app, millimetreRow);
    spin->SetValueScale(10000);
    spin->SetRange(0, 1000000);
    // The first number is how many value steps make one shown unit: 100000 / 10000 gives 10, and
    // with one decimal as both minimum and maximum it reads "10.0".
    spin->SetScaleValueAndUnit(10000, 10, 1, 1, app, millimetreRow);
    spin->ChangeValue(100000);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "10.0");
    // An inch is 25.4 mm, so the divisor becomes 25.4 x 10000 = 254000. The same value of 100000
    // then gives 0.3937, cut to two decimals as "0.39".
    spin->SetScaleValueAndUnit(254000, 100, 2, 2, app, inchRow);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "0.39");
    // Only the display was rescaled; a value recomputed from the rounded text would be 0.39 x
    // 254000 = 99060.
    EXPECT_EQ(spin->GetValue(), 100000);
    EXPECT_EQ(unit->GetLabel(), Text(static_cast<std::int64_t>(inchRow)));
    const kestrum::SpinScaleAndValue scale = spin->GetScaleAndValue();
    EXPECT_EQ(scale.unitDivisor, 254000u);
    // The one step divisor of 100 passed above applies in both directions, up and down.
    EXPECT_EQ(scale.upStepDivisor, 100u);
    EXPECT_EQ(scale.downStepDivisor, 100u);
    EXPECT_EQ(scale.minimumDecimals, 2u);
    EXPECT_EQ(scale.maximumDecimals, 2u);
}

TEST_F(BoundTextsPage, ATextControlIsCreatedWithItsIdValueValidatorAndNoStyle) {
    const kestrum::DwAllowedCharsValidator digits(nullptr, "0123456789", nullptr, nullptr);
    auto* text = new kestrum::PdCcTextCtrl(page, 4711, "12", digits, "TEXT");
    EXPECT_EQ(text->GetId(), 4711);
    EXPECT_EQ(text->GetValue(), "12");
    EXPECT_EQ(text->GetName(), "TEXT");
    // The mask checks only these three styles, as the platform may set other bits.
    EXPECT_EQ(text->GetWindowStyleFlag() & (wxTE_PROCESS_ENTER | wxTE_MULTILINE | wxTE_READONLY), 0);
    // The validator is looked up by type, since wxWidgets windows keep a clone of the validator
    // they are given and not the local object.
    EXPECT_NE(dynamic_cast<kestrum::DwAllowedCharsValidator*>(text->GetValidator()), nullptr);
}

}  // namespace
