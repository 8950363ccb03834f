// The previews of the tab settings page and the choice of the shown tab:
// the sheet of a tab set with all its tabs, where a click picks the tab to
// show, and the close-up of that tab with the text a tab of the job
// carries.
#include "ui/pages/tabs/tab_settings_previews.h"

#include <wx/dcclient.h>

#include "settings/lists/pages/page_exception_loading.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/text_rows.h"
#include "settings/util/wide_text.h"
#include "tab/tab_drawing.h"
#include "tab/tab_settings_rules.h"
#include "tab/tab_sheet_preview_layout.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/window_group.h"
#include "ui/pages/options/options_member_bindings.h"
#include "ui/pages/tabs/tab_settings_panel.h"

namespace kestrum {

namespace {

namespace text = settings::text;

// Lengths reach the tab drawing in the record's 1/10000 mm.
constexpr std::uint32_t kRecordUnit = 10000;

// Loads the entries anew on each call and caches nothing, so the set count in FillShownTabChoices
// and the text in BuildShownTabLabel both follow the record as it is at that moment.
settings::PageExceptionList PageEntries(const settings::CoreData& record) {
    settings::PageExceptionList list;
    settings::LoadPageExceptions(record, list, settings::kTabPreviewPages);
    return list;
}

}  // namespace

// An index outside the choice is ignored, so a caller must first bring the choice to its size with
// ResizeChoice. An equal text is not written again.
void SetChoiceItemText(DwCcChoiceBase& choice, int index, const wxString& text) {
    if (index < 0 || index >= static_cast<int>(choice.GetCount())) return;
    if (choice.GetString(static_cast<unsigned>(index)) != text) choice.SetString(static_cast<unsigned>(index), text);
}

// Items go from the end only, so those that stay keep their index and their key.
void ResizeChoice(DwCcChoiceBase& choice, int count) {
    while (static_cast<int>(choice.GetCount()) > count) choice.DeleteItem(static_cast<int>(choice.GetCount()) - 1);
    while (static_cast<int>(choice.GetCount()) < count) {
        // The key is the item's own index, taken before the append: growing from 2 to 4 items
        // gives the new ones keys 2 and 3. The " " text is a placeholder that the caller replaces
        // through SetChoiceItemText.
        const auto key = static_cast<ChoiceKey>(choice.GetCount());
        choice.Append(" ", DwCcChoiceBase::NewItemData(key, "", wxString()));
    }
}

// Finds the choices of both sets before filling either, then sets up the previews. A set that
// lacks one of its two choices is not filled, but its previews are still set up.
void TabSettingsPanel::SetUpShownTabs() {
    for (std::uint8_t set = 0; set < sets_.size(); ++set) {
        sets_[set].setChoice =
            FindByNameAndClass<PdCcChoice>(this, MakeControlName(TabSetOptionName("TAB%uCURRENTSET", set), "CH"));
        sets_[set].tabChoice =
            FindByNameAndClass<PdCcChoice>(this, MakeControlName(TabSetOptionName("TAB%uCURRENTTAB", set), "CH"));
        for (PdCcChoice* choice : {sets_[set].setChoice, sets_[set].tabChoice}) {
            // The qualified call takes wxEvtHandler's own Bind, whatever the choice class declares
            // under that name. One handler serves all four choices and tells them apart by the
            // event's object.
            if (choice != nullptr) choice->wxEvtHandler::Bind(wxEVT_CHOICE, &TabSettingsPanel::OnShownTabChanged, this);
        }
    }
    for (std::uint8_t set = 0; set < sets_.size(); ++set) {
        TabSetView& view = sets_[set];
        view.shownTab = 0;
        if (HasShownTabControls(set) && App() != nullptr)
            FillShownTabChoices(view.tabChoice, view.setChoice, set, ReadSet(set).tabCount, 0);
    }
    SetUpPreviews(0);
    SetUpPreviews(1);
}

// Either preview may be missing; handlers are bound and repaints registered only for the windows
// BindPaintHandler gives back.
void TabSettingsPanel::SetUpPreviews(std::uint8_t set) {
    TabSetView& view = sets_[set];
    view.sheetPreview = FindByNameAndClass<PdCcParentDrawnPanel>(
        this, MakeControlName(TabSetOptionName("TAB%uPREVIEWGENERIC", set), "IMG"));
    view.tabPreview = FindByNameAndClass<PdCcParentDrawnPanel>(
        this, MakeControlName(TabSetOptionName("TAB%uPREVIEWORIENTATIONANDPOSITION", set), "IMG"));
    std::vector<wxWindow*> previews;
    if (wxWindow* sheet = BindPaintHandler(this, view.sheetPreview, &TabSettingsPanel::PaintSheetPreview)) {
        sheet->Bind(wxEVT_LEFT_DOWN, &TabSettingsPanel::OnSheetPreviewClick, this);
        // wxWidgets reports the second of two quick presses as a double click, not as another
        // left-down, so without this binding a fast second click on a tab would be lost.
        sheet->Bind(wxEVT_LEFT_DCLICK, &TabSettingsPanel::OnSheetPreviewClick, this);
        sheet->Bind(wxEVT_MOTION, &TabSettingsPanel::OnSheetPreviewMotion, this);
        previews.push_back(sheet);
    }
    if (wxWindow* tab = BindPaintHandler(this, view.tabPreview, &TabSettingsPanel::PaintTabPreview))
        previews.push_back(tab);
    if (App() != nullptr && !previews.empty()) RefreshWindowsOnChange(view.previewFields, previews);
}

// An item's index in the tab choice is the tab's number, with 0 for no tab, which lets the other
// methods use the selection as a tab number directly. With tabCount 5 the choice gets 6 items;
// shownTab 3 selects item 3, while shownTab 7 falls back to item 0.
void TabSettingsPanel::FillShownTabChoices(PdCcChoice* tabChoice, PdCcChoice* setChoice, std::uint8_t set,
                                           std::uint32_t tabCount, std::uint32_t shownTab) {
    PageApp* app = App();
    if (app == nullptr || tabChoice == nullptr || setChoice == nullptr) return;
    const int tabs = static_cast<int>(tabCount);
    ResizeChoice(*tabChoice, tabs + 1);
    SetChoiceItemText(*tabChoice, 0, app->texts.GetText(text::L10N_TABSETTINGS_TXT_NOTABSELECTED));
    for (std::uint32_t tab = 1; tab <= tabCount; ++tab)
        SetChoiceItemText(*tabChoice, static_cast<int>(tab), tab::NumberOfCountText(tab, tabCount));
    tabChoice->SetSelection(shownTab >= 1 && shownTab <= tabCount ? static_cast<int>(shownTab) : 0);

    // With no tabs there can be no sets to offer, so the entries are not even loaded.
    const std::uint32_t sets =
        tabCount == 0 ? 0 : tab::CountTabEntrySets(PageEntries(app->changes.Changes().Live()), set);
    // Read before the resize, because deleting items can drop the selection that is to be kept.
    int selected = setChoice->GetSelection();
    // At least one item stays, even with no sets, to carry the text that no set is defined.
    ResizeChoice(*setChoice, std::max(static_cast<int>(sets), 1));
    // A selection that no longer exists goes back to the first set: with item 2 selected and only
    // 2 sets left, valid indexes are 0 and 1, so 0 is taken. No selection (-1) ends there too.
    if (selected < 0 || selected >= static_cast<int>(sets)) selected = 0;
    for (std::uint32_t entrySet = 0; entrySet < sets; ++entrySet)
        SetChoiceItemText(*setChoice, static_cast<int>(entrySet), tab::NumberOfCountText(entrySet + 1, sets));
    if (sets == 0) SetChoiceItemText(*setChoice, 0, app->texts.GetText(text::L10N_TABSETTINGS_TXT_NOSETDEFINED));
    EnableWindowIfChanged(setChoice, sets > 0);
    if (setChoice->GetSelection() != selected) setChoice->SetSelection(selected);
}

// Three outcomes: no tab selected gives the sample text, a selected tab gives the text of its
// entry, and a selected tab without tabs in the record or without a selected set gives an empty
// text. The colour keeps its default in each case.
TabPreviewLabel TabSettingsPanel::BuildShownTabLabel(int selectedTab, int selectedSet, std::uint32_t tabCount,
                                                     std::uint8_t set) const {
    TabPreviewLabel label;
    PageApp* app = App();
    if (app == nullptr) return label;
    if (selectedTab <= 0) {
        label.text = ToUtf16(app->texts.GetText(text::L10N_TABSETTINGS_TXT_SAMPLE));
    } else if (tabCount != 0 && selectedSet >= 0) {
        // The set index counts from 0, as the set choice does, but the tab number counts from 1,
        // because item 0 of the tab choice means no tab.
        const std::string entryText =
            tab::TabEntryText(PageEntries(app->changes.Changes().Live()), set, static_cast<std::uint32_t>(selectedSet),
                              static_cast<std::uint32_t>(selectedTab));
        label.text = settings::Utf8ToWideText(entryText);
    }
    return label;
}

// Brings choices, label and previews in line with the record. The order matters: the label is
// built from the selections that filling the choices may have changed, and the close-up paints the
// stored label.
void TabSettingsPanel::RefreshShownTabs() {
    if (App() == nullptr) return;
    for (std::uint8_t set = 0; set < sets_.size(); ++set) {
        TabSetView& view = sets_[set];
        if (!HasShownTabControls(set)) continue;
        FillShownTabChoices(view.tabChoice, view.setChoice, set, ReadSet(set).tabCount, view.shownTab);
        RebuildLabel(set);
        RepaintPreviews(set);
    }
}

bool TabSettingsPanel::HasShownTabControls(std::uint8_t set) const {
    return sets_[set].tabChoice != nullptr && sets_[set].setChoice != nullptr;
}

// The stricter test for the user's actions on the shown tab, which need both previews; filling the
// choices and building the label need only HasShownTabControls.
bool TabSettingsPanel::HasShownTabControlsAndPreviews(std::uint8_t set) const {
    return HasShownTabControls(set) && sets_[set].sheetPreview != nullptr && sets_[set].tabPreview != nullptr;
}

// Takes the tab from the choice's selection and not from shownTab, so the choice has to be up to
// date before this is called.
void TabSettingsPanel::RebuildLabel(std::uint8_t set) {
    TabSetView& view = sets_[set];
    if (!HasShownTabControls(set) || App() == nullptr) return;
    view.label =
        BuildShownTabLabel(view.tabChoice->GetSelection(), view.setChoice->GetSelection(), ReadSet(set).tabCount, set);
}

void TabSettingsPanel::RepaintPreviews(std::uint8_t set) {
    for (wxWindow* preview : {sets_[set].sheetPreview, sets_[set].tabPreview}) {
        if (preview != nullptr) preview->Refresh(true);
    }
}

std::uint8_t TabSettingsPanel::SetOfWindow(const wxObject* window) const {
    const TabSetView& second = sets_[1];
    // The null test is needed because controls that were not found are null as well: a null window
    // would otherwise match a missing control of the second set and give 1.
    const bool inSecond = window != nullptr && (window == second.tabChoice || window == second.setChoice ||
                                                window == second.sheetPreview || window == second.tabPreview);
    return inSecond ? 1 : 0;
}

// Passes the same client size, paper, spaces, height and tab count that PaintSheetPreview draws
// with. Change both together, or clicks will no longer meet the tabs as drawn. A result of 0 means
// no tab was hit.
int TabSettingsPanel::HitTestSheet(std::uint8_t set, wxWindow& window, wxPoint point, int shownTab) const {
    const TabSetRecord record = ReadSet(set);
    const wxSize area = window.GetClientSize();
    return tab::HitTestTabSheetPreview(area.GetWidth(), area.GetHeight(), settings::TabPaperPageSize(record.pageSize),
                                       kRecordUnit, record.spaceAbove, record.spaceBelow, record.height,
                                       record.tabCount, {point.x, point.y}, shownTab);
}

void TabSettingsPanel::OnShownTabChanged(wxCommandEvent& event) {
    event.Skip();
    const std::uint8_t set = SetOfWindow(event.GetEventObject());
    if (!HasShownTabControlsAndPreviews(set) || App() == nullptr) return;
    TabSetView& view = sets_[set];
    // An empty selection is -1; raising it to 0 first keeps the unsigned conversion from turning
    // it into a huge tab number.
    view.shownTab = static_cast<std::uint32_t>(std::max(view.tabChoice->GetSelection(), 0));
    RebuildLabel(set);
    RepaintPreviews(set);
}

void TabSettingsPanel::PaintSetPreview(wxPaintEvent& event, const PreviewDrawing& draw) {
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr) return;
    // The paint context is created before the application check because a paint handler must make
    // one even if it draws nothing; on Windows the area would otherwise stay invalid and paint
    // events would keep coming.
    wxPaintDC dc(window);
    if (App() == nullptr) return;
    const std::uint8_t set = SetOfWindow(window);
    // The record read here lives until the drawing returns, so the font name pointer
    // PaintTabPreview takes from it stays valid throughout.
    draw(dc, *window, set, ReadSet(set));
}

void TabSettingsPanel::PaintSheetPreview(wxPaintEvent& event) {
    PaintSetPreview(event, [this](wxDC& dc, wxWindow& window, std::uint8_t set, const TabSetRecord& record) {
        // The tab numbers use the parent's font; the preview's own font serves only when it has no
        // parent.
        const wxWindow* fontSource = window.GetParent() != nullptr ? window.GetParent() : &window;
        tab::DrawTabSheetPreview(dc, window.GetClientSize(), fontSource->GetFont(),
                                 settings::TabPaperPageSize(record.pageSize), kRecordUnit, record.spaceAbove,
                                 record.spaceBelow, record.height, record.tabCount,
                                 static_cast<int>(sets_[set].shownTab));
    });
}

void TabSettingsPanel::PaintTabPreview(wxPaintEvent& event) {
    PaintSetPreview(event, [this](wxDC& dc, wxWindow& window, std::uint8_t set, const TabSetRecord& record) {
        const TabPreviewLabel& label = sets_[set].label;
        // Font size and line spacing are stored in tenths, so a stored 125 is drawn as 12.5. The
        // text comes from the label built earlier, not from the entries, which keeps painting from
        // loading them.
        tab::DrawTab(dc, wxRect(wxPoint(0, 0), window.GetClientSize()), record.orientation, record.position,
                     settings::TabPaperPageSize(record.pageSize), kRecordUnit, record.height, record.textPosition,
                     record.lineSpacing / 10.0, record.bold, record.italic, record.fontSize / 10.0,
                     record.fontName.c_str(), label.colour, label.text, tab::kTabPreview);
    });
}

void TabSettingsPanel::OnSheetPreviewMotion(wxMouseEvent& event) {
    event.Skip();
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr || App() == nullptr) return;
    // Only whether some tab lies under the pointer matters here, so 0 is passed as the shown tab.
    const bool overTab = HitTestSheet(SetOfWindow(window), *window, event.GetPosition(), 0) != 0;
    window->SetCursor(wxCursor(overTab ? wxCURSOR_HAND : wxCURSOR_ARROW));
}

// Does from the sheet what OnShownTabChanged does from the choice. A click that hits no tab gives
// 0, which shows no tab and is also the matching item of the choice.
void TabSettingsPanel::OnSheetPreviewClick(wxMouseEvent& event) {
    event.Skip();
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr || App() == nullptr) return;
    const std::uint8_t set = SetOfWindow(window);
    if (!HasShownTabControlsAndPreviews(set)) return;
    TabSetView& view = sets_[set];
    view.shownTab =
        static_cast<std::uint32_t>(HitTestSheet(set, *window, event.GetPosition(), static_cast<int>(view.shownTab)));
    // Must come before RebuildLabel, which reads this selection; otherwise the close-up would show
    // the text of the tab selected before.
    view.tabChoice->SetSelection(static_cast<int>(view.shownTab));
    RebuildLabel(set);
    RepaintPreviews(set);
}

}  // namespace kestrum
