// The tab settings page: its controls and their bindings, the height and
// paper rules, and the page's hooks.
#include "ui/pages/tabs/tab_settings_panel.h"

#include <wx/settings.h>

#include <algorithm>
#include <memory>

#include "settings/defaults/number_field_rules.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/text_rows.h"
#include "tab/tab_settings_rules.h"
#include "ui/app/bindings/control_events.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/options/options_member_bindings.h"
#include "ui/pages/tabs/tab_settings_fonts.h"
#include "ui/pages/tabs/tab_settings_previews.h"

namespace kestrum {

// Runs the settings page for two tab sets through templates instantiated once per set; TabSet1 and
// TabSet2 supply the fields and text rows, and sets_ keeps each set's spins, shown tab and preview
// fields. CreateControls binds the controls, fills the font choices and connects the hooks after
// that. From then on a change of paper, tab count or spacing reaches a hook, which rereads the
// live record, recomputes the allowed height and passes a height that no longer fits back through
// the change engine. Loading settings runs the same height check directly.
wxIMPLEMENT_DYNAMIC_CLASS(TabSettingsPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// A length spin shows its field's range, steps by 0.1 mm with one decimal
// and by 0.1 inch unless told otherwise, and shows a record length outside
// the range as `outOfRange`.
template <class F>
constexpr SpinSetup LengthSetup(std::int64_t unitRow, std::int64_t inchRow, std::uint64_t inchSteps = 10,
                                std::int32_t outOfRange = settings::NumberFieldRule<F>::kDefault) {
    using Rule = settings::NumberFieldRule<F>;
    // The limits come from the field's rule, narrowed to the spin's 32 bits. The inch step is a
    // divisor: 10 gives 0.1 inch, and the text position passes 100 to step by 0.01 inch.
    return {.minimum = static_cast<std::int32_t>(Rule::kMin),
            .maximum = static_cast<std::int32_t>(Rule::kMax),
            .unitRow = unitRow,
            .inchRow = inchRow,
            .stepDivisor = 10,
            .decimals = 1,
            .inchStepDivisor = inchSteps,
            .outOfRangeValue = outOfRange};
}

// A number that is no length, held in `scale` units per shown unit; a
// record value outside the field's range (for the number of tabs also 0)
// shows as the field's default.
template <class F>
constexpr SpinSetup NumberSetup(std::uint32_t scale, std::uint64_t stepDivisor, std::uint64_t decimals,
                                std::int64_t unitRow = -1) {
    using Rule = settings::NumberFieldRule<F>;
    // No inch row is given, as these numbers have no inch form. With a scale of 10 a record value
    // of 105 shows as 10.5; the number of tabs has scale 1 and shows as it is held.
    return {.minimum = static_cast<std::int32_t>(Rule::kMin),
            .maximum = static_cast<std::int32_t>(Rule::kMax),
            .unitRow = unitRow,
            .stepDivisor = stepDivisor,
            .decimals = decimals,
            .outOfRangeValue = static_cast<std::int32_t>(Rule::kDefault),
            .countScale = scale};
}

// A tab height outside its range shows as the A4 tab papers' preset.
constexpr std::int32_t kA4TabHeight = 403000;

constexpr SpinSetup kImageShiftRangeSetup = LengthSetup<field::TabImageShiftRange>(
    text::L10N_LBL_TABIMAGESHIFTRANGEUNIT, text::L10N_LBL_TABIMAGESHIFTRANGEUNITINCH);

// TabSet1 and TabSet2: the fields (Tab<n>Tray ...) and text rows (L10N_LBL_TAB<n>...) of tab set n (Tab1 is
// set 0).
#define TAB_SET_TYPES(n)                                                                                               \
    struct TabSet##n {                                                                                                 \
        static constexpr std::uint8_t kSet = n - 1;                                                                    \
        using Tray = field::Tab##n##Tray;                                                                              \
        using PageSize = field::Tab##n##PageSize;                                                                      \
        using NumOfTabs = field::Tab##n##NumOfTabs;                                                                    \
        using SpaceAbove = field::Tab##n##SpaceAbove;                                                                  \
        using Height = field::Tab##n##Height;                                                                          \
        using SpaceBelow = field::Tab##n##SpaceBelow;                                                                  \
        using FontName = field::Tab##n##FontName;                                                                      \
        using FontBold = field::Tab##n##FontBold;                                                                      \
        using FontItalic = field::Tab##n##FontItalic;                                                                  \
        using FontSize = field::Tab##n##FontSize;                                                                      \
        using LineSpacing = field::Tab##n##LineSpacing;                                                                \
        using Orientation = field::Tab##n##Orientation;                                                                \
        using Position = field::Tab##n##Position;                                                                      \
        using TextPosition = field::Tab##n##TextPosition;                                                              \
        static constexpr SpinSetup kTabCount = NumberSetup<NumOfTabs>(1, 1, 0);                                        \
        static constexpr SpinSetup kSpaceAbove =                                                                       \
            LengthSetup<SpaceAbove>(text::L10N_LBL_TAB##n##SPACEABOVEUNIT, text::L10N_LBL_TAB##n##SPACEABOVEUNITINCH); \
        static constexpr SpinSetup kHeight = LengthSetup<Height>(                                                      \
            text::L10N_LBL_TAB##n##HEIGHTUNIT, text::L10N_LBL_TAB##n##HEIGHTUNITINCH, 10, kA4TabHeight);               \
        static constexpr SpinSetup kSpaceBelow =                                                                       \
            LengthSetup<SpaceBelow>(text::L10N_LBL_TAB##n##SPACEBELOWUNIT, text::L10N_LBL_TAB##n##SPACEBELOWUNITINCH); \
        static constexpr SpinSetup kTextPosition = LengthSetup<TextPosition>(                                          \
            text::L10N_LBL_TAB##n##TEXTPOSITIONUNIT, text::L10N_LBL_TAB##n##TEXTPOSITIONUNITINCH, 100);                \
        static constexpr SpinSetup kFontSize = NumberSetup<FontSize>(10, 5, 1, text::L10N_LBL_TAB##n##FONTSIZEUNIT);   \
        static constexpr SpinSetup kLineSpacing = NumberSetup<LineSpacing>(10, 10, 1);                                 \
        static constexpr std::int64_t kFontStyleRow = text::L10N_TABSETTINGS_LBL_TAB##n##FONTSTYLE;                    \
    };
// TAB_SET_TYPES(2) makes TabSet2 with kSet 1 and fields such as field::Tab2Height; the names are
// pasted together, which a template could not do. In kHeight the inch divisor 10 is spelled out
// just to reach the parameter after it, the A4 preset.
TAB_SET_TYPES(1)
TAB_SET_TYPES(2)
#undef TAB_SET_TYPES

template <class Set>
TabSetRecord ReadSetRecord(const settings::CoreData& record) {
    using settings::Get;
    // The values are matched to TabSetRecord by position. Some neighbours have the same type, such
    // as space above, height and space below, so two swapped lines would compile and feed wrong
    // lengths to the height rules.
    return {static_cast<std::uint8_t>(Get<typename Set::PageSize>(record)),
            static_cast<std::uint16_t>(Get<typename Set::NumOfTabs>(record)),
            static_cast<std::uint32_t>(Get<typename Set::SpaceAbove>(record)),
            static_cast<std::uint32_t>(Get<typename Set::Height>(record)),
            static_cast<std::uint32_t>(Get<typename Set::SpaceBelow>(record)),
            static_cast<std::uint8_t>(Get<typename Set::FontBold>(record)),
            static_cast<std::uint8_t>(Get<typename Set::FontItalic>(record)),
            static_cast<std::uint16_t>(Get<typename Set::FontSize>(record)),
            static_cast<std::uint16_t>(Get<typename Set::LineSpacing>(record)),
            static_cast<std::uint8_t>(Get<typename Set::Orientation>(record)),
            static_cast<std::uint8_t>(Get<typename Set::Position>(record)),
            static_cast<std::int32_t>(Get<typename Set::TextPosition>(record)),
            std::string(settings::GetText<typename Set::FontName>(record))};
}

template <class F>
PdCcChoice* BindChoice(Base4Panels& page) {
    return ObjectAs<PdCcChoice>(CreateChoiceControls<F>(page, OptionNameOf<F>(), nullptr).control);
}

template <class F>
PdCcCheckBox* BindCheckBox(Base4Panels& page) {
    return ObjectAs<PdCcCheckBox>(CreateCheckBoxControls<F>(page, OptionNameOf<F>(), nullptr).control);
}

// A length spin is registered with the measure unit as its setup says.
template <class F>
PdCcSpinCtrl* BindSpin(Base4Panels& page, const SpinSetup& setup) {
    return ObjectAs<PdCcSpinCtrl>(CreateSpinControls<F>(page, OptionNameOf<F>(), nullptr, setup).control);
}

// One factory serves both hooks and both sets: the member pointer and the set number are captured,
// and the event is handed on. The page is held by plain pointer, so the handler must not run after
// the page is gone.
ChangeHandlerPtr MakeSetHook(TabSettingsPanel* page, void (TabSettingsPanel::*hook)(std::uint8_t, wxEvent&),
                             std::uint8_t set) {
    return std::make_shared<ChangeHandler>([page, hook, set](wxEvent& event) { (page->*hook)(set, event); });
}

void ConnectHook(wxWindow* control, const ChangeHandlerPtr& hook) {
    // A cast from a null pointer gives null, so a control that was not found is skipped like one
    // without an option binding.
    if (auto* binding = dynamic_cast<PdCcOptionBinding*>(control)) binding->ConnectChangeHandler(hook);
}

// The steps of the font size from its current value; with reshow the value
// is shown again in the new format.
void AdaptFontSizeSteps(PdCcSpinCtrl& spin, std::int32_t value, bool reshow) {
    // The current scale is read, changed in four members and written back, which keeps the
    // remaining ones as they were. Up and down have separate divisors because the step can differ
    // on either side of a value.
    SpinScaleAndValue scale = spin.GetScaleAndValue();
    const tab::FontSizeSteps steps = tab::FontSizeStepsFor(value);
    scale.upStepDivisor = steps.upDivisor;
    scale.downStepDivisor = steps.downDivisor;
    scale.minimumDecimals = steps.minimumDecimals;
    scale.maximumDecimals = steps.maximumDecimals;
    spin.SetScaleAndValue(scale);
    if (reshow) spin.ChangeValue(spin.GetValue());
}

constexpr WindowLabel kLabels[] = {
    {"TABSETTINGS_PNL_TAB1PANEL", text::L10N_TABSETTINGS_PNL_TAB1PANEL},
    {"TABSETTINGS_PNL_TAB2PANEL", text::L10N_TABSETTINGS_PNL_TAB2PANEL},
    {"TABSETTINGS_GRP_TAB1PREVIEW", text::L10N_TABSETTINGS_GRP_TAB1PREVIEW},
    {"TABSETTINGS_GRP_TAB2PREVIEW", text::L10N_TABSETTINGS_GRP_TAB2PREVIEW},
    {"TABSETTINGS_LBL_TAB1TAB2SHOW", text::L10N_TABSETTINGS_LBL_TAB1TAB2SHOW},
    {"TABSETTINGS_LBL_TAB2TAB2SHOW", text::L10N_TABSETTINGS_LBL_TAB2TAB2SHOW},
    {"TABSETTINGS_LBL_TAB1CURRENTSET", text::L10N_TABSETTINGS_LBL_TAB1CURRENTSET},
    {"TABSETTINGS_LBL_TAB2CURRENTSET", text::L10N_TABSETTINGS_LBL_TAB2CURRENTSET},
    {"TABSETTINGS_LBL_TAB1CURRENTTAB", text::L10N_TABSETTINGS_LBL_TAB1CURRENTTAB},
    {"TABSETTINGS_LBL_TAB2CURRENTTAB", text::L10N_TABSETTINGS_LBL_TAB2CURRENTTAB},
    {"TABSETTINGS_GRP_TABSETTINGS", text::L10N_TABSETTINGS_GRP_TABSETTINGS},
};

}  // namespace

const wxString& TabSettingsPanel::GetPanelName() const {
    static const wxString key = "TABSETTINGS";
    return key;
}

// Later steps rest on earlier ones: the set controls fill in the spins the height check uses, the
// faces must be listed before the text controls are bound, and the hooks are connected after the
// bindings that store the fields.
void TabSettingsPanel::CreateControls() {
    Base4Panels::CreateControls();
    BindChoice<field::Tab1Tray>(*this);
    BindChoice<field::Tab2Tray>(*this);
    BindCheckBox<field::TabImageShift>(*this);
    BindSpin<field::TabImageShiftRange>(*this, kImageShiftRangeSetup);
    BindSetControls<TabSet1>();
    BindSetControls<TabSet2>();
    fonts_ = InstalledTabFontFaces();
    BindSetTextControls<TabSet1>();
    BindSetTextControls<TabSet2>();
    SetUpShownTabs();
    TakeNotebook();
    BindSetHooks<TabSet1>();
    BindSetHooks<TabSet2>();
    // The setups gave the height spins the field's full range; this narrows it to what each set's
    // paper, spaces and tab count allow, and may already store a fitted height.
    UpdateHeightRange(0);
    UpdateHeightRange(1);
    SetWindowLabels(*this, kLabels);
    if (PageApp* app = App()) {
        app->texts.BindText(MakeFlagsInfoObserver(this, &TabSettingsPanel::RelabelTabSetPages), true,
                            settings::kEmptyTextRow);
    }
}

template <class F>
void TabSettingsPanel::AddPreviewField(std::uint8_t set) {
    // A field is named by its address in the change engine, the form FollowFieldState and the
    // bindings also take. Without an application nothing is listed.
    if (PageApp* app = App()) sets_[set].previewFields.push_back(app->changes.Changes().template FieldAddress<F>());
}

// The paper, the number of tabs and the lengths of the tab edge.
template <class Set>
void TabSettingsPanel::BindSetControls() {
    // Two spins are kept in the view: the height spin, whose range is adjusted later, and the tab
    // count spin, by which OnTabGeometryChanged recognises a changed number of tabs.
    TabSetView& view = sets_[Set::kSet];
    BindChoice<typename Set::PageSize>(*this);
    AddPreviewField<typename Set::PageSize>(Set::kSet);
    view.countSpin = BindSpin<typename Set::NumOfTabs>(*this, Set::kTabCount);
    AddPreviewField<typename Set::NumOfTabs>(Set::kSet);
    BindSpin<typename Set::SpaceAbove>(*this, Set::kSpaceAbove);
    AddPreviewField<typename Set::SpaceAbove>(Set::kSet);
    view.heightSpin = BindSpin<typename Set::Height>(*this, Set::kHeight);
    AddPreviewField<typename Set::Height>(Set::kSet);
    BindSpin<typename Set::SpaceBelow>(*this, Set::kSpaceBelow);
    AddPreviewField<typename Set::SpaceBelow>(Set::kSet);
}

// The font and place of the tab text; the style label follows the state of
// the style fields.
template <class Set>
void TabSettingsPanel::BindSetTextControls() {
    const std::uint8_t set = Set::kSet;
    // The font name does not go through BindChoice, since its items are the installed faces and a
    // substitute may have to be stored.
    BindFontNameChoice(set);
    AddPreviewField<typename Set::FontName>(set);
    SetWindowFontBold(BindCheckBox<typename Set::FontBold>(*this));
    SetWindowFontItalic(BindCheckBox<typename Set::FontItalic>(*this));
    AddPreviewField<typename Set::FontBold>(set);
    AddPreviewField<typename Set::FontItalic>(set);
    BindSpin<typename Set::LineSpacing>(*this, Set::kLineSpacing);
    BindChoice<typename Set::Orientation>(*this);
    BindChoice<typename Set::Position>(*this);
    BindSpin<typename Set::TextPosition>(*this, Set::kTextPosition);
    AddPreviewField<typename Set::LineSpacing>(set);
    AddPreviewField<typename Set::Orientation>(set);
    AddPreviewField<typename Set::Position>(set);
    AddPreviewField<typename Set::TextPosition>(set);
    // The setup gives the font size a fixed step; BindFontSizeSpin then replaces it by steps that
    // depend on the value.
    BindFontSizeSpin(BindSpin<typename Set::FontSize>(*this, Set::kFontSize));
    AddPreviewField<typename Set::FontSize>(set);
    PageApp* app = App();
    wxStaticText* style = FindLabel(TabSetOptionName("TAB%uFONTSTYLE", set));
    if (app == nullptr || style == nullptr) return;
    app->texts.SetWindowLabel(style, static_cast<std::uint64_t>(Set::kFontStyleRow));
    const ChangeEngine& changes = app->changes.Changes();
    // The style label has no field of its own, so it is tied to three: bold, italic and size.
    FollowFieldState({changes.FieldAddress<typename Set::FontBold>(), changes.FieldAddress<typename Set::FontItalic>(),
                      changes.FieldAddress<typename Set::FontSize>()},
                     style);
}

// The paper-change hook on the paper choice, the geometry hook on the
// number of tabs and the spaces; each runs after the field was stored.
template <class Set>
void TabSettingsPanel::BindSetHooks() {
    const auto nameOf = [this](const wxString& option, const char* type) {
        return MakeControlName(option.Upper(), type);
    };
    ConnectHook(FindByNameAndClass<PdCcChoice>(this, nameOf(OptionNameOf<typename Set::PageSize>(), "CH")),
                MakeSetHook(this, &TabSettingsPanel::OnTabPaperChanged, Set::kSet));
    // One handler is shared by the three spins, and the hook tells them apart by the event's
    // source. The height spin is left out: the height is no input to its own range, and storing a
    // fitted height therefore does not lead back into UpdateHeightRange.
    const ChangeHandlerPtr geometryHook = MakeSetHook(this, &TabSettingsPanel::OnTabGeometryChanged, Set::kSet);
    for (const wxString& option : {OptionNameOf<typename Set::NumOfTabs>(), OptionNameOf<typename Set::SpaceAbove>(),
                                   OptionNameOf<typename Set::SpaceBelow>()}) {
        ConnectHook(FindByNameAndClass<PdCcSpinCtrl>(this, nameOf(option, "SPIN")), geometryHook);
    }
}

void TabSettingsPanel::BindFontNameChoice(std::uint8_t set) {
    auto* choice = ObjectAs<DwCcChoiceBase>(
        FindWindowByNameAndClass(this, MakeControlName(TabSetOptionName("TAB%uFONTNAME", set), "CH"), nullptr));
    // The same object is needed from two sides, as a choice to fill and as a binding to register;
    // a null choice makes this cast null too.
    auto* binding = dynamic_cast<PdCcOptionBinding*>(choice);
    PageApp* app = App();
    if (choice == nullptr || binding == nullptr || app == nullptr) return;
    wxStaticText* label = FindLabel(TabSetOptionName("TAB%uFONTNAME", set));
    choice->SetLabelWindow(label);
    app->texts.SetWindowLabel(label, set == 0 ? text::L10N_LBL_TAB1FONTNAME : text::L10N_LBL_TAB2FONTNAME);
    // The field is a template argument, so the set known at run time has to be turned into one by
    // a branch.
    if (set == 0) {
        BindFontNameControl<field::Tab1FontName>(this, *choice, *binding, *app, label, fonts_);
    } else {
        BindFontNameControl<field::Tab2FontName>(this, *choice, *binding, *app, label, fonts_);
    }
}

void TabSettingsPanel::BindFontSizeSpin(PdCcSpinCtrl* spin) {
    if (spin == nullptr) return;
    // The option binding has a Bind of its own, so the toolkit's event Bind is named in full.
    spin->wxEvtHandler::Bind(EVT_DWCC_SPIN_STEP, &TabSettingsPanel::OnFontSizeStep, this);
    AdaptFontSizeSteps(*spin, spin->GetValue(), true);
}

void TabSettingsPanel::OnFontSizeStep(wxCommandEvent& event) {
    event.Skip();
    // The spin is taken from the event, so one handler serves both sets. The steps follow the
    // value the event carries, which is not written back here.
    if (auto* spin = ObjectAs<PdCcSpinCtrl>(event.GetEventObject())) AdaptFontSizeSteps(*spin, event.GetInt(), false);
}

void TabSettingsPanel::TakeNotebook() {
    notebook_ = FindByNameAndClass<PdCcNotebook>(this, "TABSETTINGS_NTB_TABSETTING");
    if (notebook_ == nullptr) return;
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (std::size_t page = 0; page < notebook_->GetPageCount(); ++page)
        notebook_->GetPage(page)->SetBackgroundColour(face);
}

void TabSettingsPanel::RelabelTabSetPages(int, const ObservedValues*) {
    PageApp* app = App();
    if (notebook_ == nullptr || app == nullptr) return;
    static constexpr std::int64_t kPageRows[] = {text::L10N_TABSETTINGS_PNL_TAB1PANEL,
                                                 text::L10N_TABSETTINGS_PNL_TAB2PANEL};
    // Both limits count: a notebook with one page gets one text, and pages past the second keep
    // theirs.
    for (std::size_t page = 0; page < std::size(kPageRows) && page < notebook_->GetPageCount(); ++page) {
        notebook_->SetPageText(page, app->texts.GetText(static_cast<std::uint64_t>(kPageRows[page])));
    }
}

void TabSettingsPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    // Done on each showing, not just the first, as the record may have changed while the page was
    // hidden.
    RefreshShownTabs();
}

void TabSettingsPanel::OnSettingsLoaded(bool defaultsLoaded) {
    Base4Panels::OnSettingsLoaded(defaultsLoaded);
    RefreshShownTabs();
    UpdateHeightRange(0);
    UpdateHeightRange(1);
    // UpdateHeightRange leaves the spin alone when the height it shows fits, even if the loaded
    // record holds another one, so the record's height is put in here. It is read after the range
    // check, which may have stored a fitted height.
    for (std::uint8_t set = 0; set < sets_.size(); ++set) {
        if (sets_[set].heightSpin != nullptr && App() != nullptr)
            sets_[set].heightSpin->ChangeValue(static_cast<std::int32_t>(ReadSet(set).height));
    }
}

TabSetRecord TabSettingsPanel::ReadSet(std::uint8_t set) const {
    // App() is used without a test, so callers check it first. The result is a copy and does not
    // follow later changes; once a height is stored, the set has to be read again.
    const settings::CoreData& record = App()->changes.Changes().Live();
    return set == 0 ? ReadSetRecord<TabSet1>(record) : ReadSetRecord<TabSet2>(record);
}

void TabSettingsPanel::SetHeight(std::uint8_t set, std::uint32_t height) {
    ChangeEngine& changes = App()->changes.Changes();
    if (set == 0) {
        changes.UserSetTab1Height(height);
    } else {
        changes.UserSetTab2Height(height);
    }
}

// Runs when the page is created, after loading and from both hooks. The paper, spaces and tab
// count are taken from the record and not from their controls, which works in the hooks because
// the fields are stored by then.
void TabSettingsPanel::UpdateHeightRange(std::uint8_t set) {
    PdCcSpinCtrl* spin = sets_[set].heightSpin;
    if (spin == nullptr || App() == nullptr) return;
    const TabSetRecord record = ReadSet(set);
    const auto range = tab::ComputeTabHeightRange(settings::TabPaperPageSize(record.pageSize), record.spaceAbove,
                                                  record.spaceBelow, record.tabCount);
    // No range for this paper and geometry leaves the spin with the range it had.
    if (!range) return;
    const auto minimum = static_cast<std::int32_t>(range->minimum);
    const auto maximum = static_cast<std::int32_t>(range->maximum);
    // Read before SetRange, so that the test below sees the height as it was shown even if the
    // spin adapts it to the new range.
    const std::int32_t shown = spin->GetValue();
    spin->SetRange(minimum, maximum);
    // Both ends belong to the range, and a shown height that fits ends the check with nothing
    // stored.
    if (shown >= minimum && shown <= maximum) return;
    // A read-only record is shown fitted but left as it is; an unchanged
    // height is not stored again.
    const std::uint32_t height = std::clamp(record.height, range->minimum, range->maximum);
    // With a range of 200000 to 350000, a record height of 403000 is clamped to 350000, stored and
    // shown. With 300000 in the record and 403000 in the spin, nothing is stored and the spin goes
    // to 300000.
    if (height != record.height && App()->identity.ReadOnly() == 0) SetHeight(set, height);
    spin->ChangeValue(static_cast<std::int32_t>(height));
}

void TabSettingsPanel::OnTabPaperChanged(std::uint8_t set, wxEvent& event) {
    event.Skip();
    if (App() == nullptr) return;
    const TabSetRecord record = ReadSet(set);
    // An empty result means the height stays; a new one is stored before the range check, which
    // then reads it from the record.
    if (const auto height = tab::HeightForNewTabPaper(settings::TabPaperPageSize(record.pageSize), record.height))
        SetHeight(set, *height);
    UpdateHeightRange(set);
}

void TabSettingsPanel::OnTabGeometryChanged(std::uint8_t set, wxEvent& event) {
    event.Skip();
    if (!HasShownTabControls(set) || App() == nullptr) return;
    UpdateHeightRange(set);
    TabSetView& view = sets_[set];
    // The spaces affect the height alone; a new number of tabs also changes which tabs can be
    // picked, so the lists have to be filled again.
    if (event.GetEventObject() != view.countSpin) return;
    // The tab shown until now is handed over with the new count, since it may lie past the last
    // one, for instance tab 5 once the count is down to 3.
    FillShownTabChoices(view.tabChoice, view.setChoice, set, ReadSet(set).tabCount, view.shownTab);
    RebuildLabel(set);
}

}  // namespace kestrum
