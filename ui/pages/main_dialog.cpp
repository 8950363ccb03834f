// The main dialog: its creation from the layout, the pages of the page
// table and their building, page selection, and the commit, load and help
// file of the page shown.
#include "ui/pages/framework/main_dialog.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "settings/record/text_rows.h"
#include "ui/app/bindings/control_events.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/app/config/global_settings.h"
#include "ui/app/resources/xml_resources.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/framework/scrolled_child_visibility.h"
#include "ui/pages/framework/strip_geometry.h"
#include "ui/pages/general/generic_panel.h"
#include "winapi/wizard_sheet.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(MainDialog, wxPanel);

namespace {

constexpr char kStripName[] = "MAIN_PNL_TOOLSSCROLLER";
constexpr char kClientName[] = "MAIN_PNL_CLIENT4OTHERS";
constexpr char kPreviousName[] = "MAIN_BTN_PREV";
constexpr char kNextName[] = "MAIN_BTN_NEXT";
constexpr char kSettingsLabelName[] = "MAIN_LBL_SETTINGS";
constexpr char kFavoritesName[] = "MAIN_CB_DEVMODELIST";
constexpr char kLoadName[] = "MAIN_BTN_LOAD";
constexpr char kSaveName[] = "MAIN_BTN_SAVE";
// The dialog's width as the host's page is laid out for it.
constexpr int kBestWidth = 656;

constexpr DwCcBitmapButton::State kAllStates[] = {DwCcBitmapButton::kNormal, DwCcBitmapButton::kHover,
                                                  DwCcBitmapButton::kPushed, DwCcBitmapButton::kDisabled,
                                                  DwCcBitmapButton::kFocused};

template <class Window>
Window* FindNamed(wxWindow* window, const char* name) {
    return ObjectAs<Window>(FindWindowByNameAndClass(window, name, wxCLASSINFO(Window)));
}

// The page of the row's class; an empty page when the class does not exist
// (its page is not built yet) or is no page.
Base4Panels* NewPageOfClass(const char* className) {
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    if (info != nullptr && info->IsKindOf(wxCLASSINFO(Base4Panels))) {
        if (auto* page = ObjectAs<Base4Panels>(info->CreateObject())) return page;
    }
    return new Base4Panels();
}

// What a page needs to show all it holds: the larger of its minimum and
// its best size, the best size being its layout's minimum.
wxSize PageContentSize(const wxWindow& page) {
    wxSize size = page.GetEffectiveMinSize();
    if (wxSizer* sizer = page.GetSizer()) size.IncTo(sizer->GetMinSize());
    return size;
}

// A page not shown at the size its controls need.
void LayOutHiddenPage(PageEntry& row) {
    row.relaidOutWhileHidden = false;
    row.page->SetSize(PageContentSize(*row.page));
    row.page->Layout();
}

// The pages' area shows its vertical scroll bar always, not only while the
// pointer moves over it nor only for a page taller than it: the pages are
// laid out at one width, the one the bar leaves. A page laid out wider
// once, before a bar came, would stay as wide (a group box measures what
// it holds at its present size) and get a horizontal scroll bar it does
// not need.
void ShowClassicScrollBars(wxScrolledWindow& window) {
    if (auto* widget = static_cast<GtkWidget*>(window.GetHandle()); widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
    window.ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_ALWAYS);
}

}  // namespace

wxString ButtonLabelText(const wxWindow& button) {
    wxString label = button.GetLabel();
    label.Replace("\n", " ");
    return label;
}

const std::vector<PageEntry>& PageTable() {
    static const std::vector<PageEntry> table = {
#define PAGE_ROW(button, className, helpFile, labelKey, modeMask) \
    {modeMask, button, className, helpFile, settings::text::labelKey},
#include "ui/pages/page_table.def"
    };
    return table;
}

bool IsPageOffered(const PageEntry& row, std::int32_t driverKind) {
    return driverKind == 0 || (static_cast<std::uint32_t>(driverKind) & ~row.modeMask) == 0;
}

bool MainDialog::Create(wxWindow* parent, int screenHeight) {
    pages_ = table_;
    current_ = nullptr;
    if (!wxXmlResource::Get()->LoadPanel(this, parent, kMainDialogObject)) return false;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!FindFrameWindows()) return false;
    ShowClassicScrollBars(*client_);
    strip_->HideScrollBars();
    if (screenHeight < 0) screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    screenHeight_ = screenHeight;
    const bool smallScreen = IsSmallScreen(screenHeight);
    textOnly_ = smallScreen;
    SetUpPageButtons(smallScreen);
    SetUpArrowButtons(smallScreen);
    if (app_) sizeKey_ = SheetSizeKey();
    pagesSize_ = RememberedPagesSize();
    remembered_ = pagesSize_.has_value();
    CreatePages();
    if (remembered_) {
        BuildFirstPage();
        Bind(wxEVT_PAINT, &MainDialog::OnFirstPaint, this);
        Bind(wxEVT_IDLE, &MainDialog::OnIdle, this);
    } else {
        CreateEveryPageControls();
    }
    if (parent != nullptr) SetSize(parent->GetClientSize());
    if (app_)
        app_->texts.SetWindowLabel(FindNamed<wxStaticText>(this, kSettingsLabelName),
                                   settings::text::L10N_MAIN_LBL_SETTINGS);
    AttachFavorites();
    RouteMouseWheel(this);
    strip_->Bind(EVT_DWCC_TOOLS_SCROLLED, &MainDialog::OnStripScrolled, this);
    strip_->Bind(wxEVT_SIZE, &MainDialog::OnStripSized, this);
    if (!smallScreen) {
        scale_ = StripScale(GetClientSize().GetWidth(), stepWidth_, prevButton_->GetSize().GetWidth(),
                            nextButton_->GetSize().GetWidth());
    }
    ScaleButtons(smallScreen);
    FitButtonLabels(textOnly_);
    // Registered after the buttons' labels, so that it is told once they
    // hold the new language's texts.
    if (app_)
        app_->texts.BindText(MakeFlagsObserver(this, &MainDialog::OnLanguageChanged), false, settings::kEmptyTextRow);
    FitArrowButtons();
    strip_->SetScrollRate(stepWidth_, 0);
    Bind(wxEVT_SIZE, &MainDialog::OnSize, this);
    Layout();
    return true;
}

bool MainDialog::FindFrameWindows() {
    strip_ = FindNamed<PdCcToolsScroller>(this, kStripName);
    client_ = FindNamed<wxScrolledWindow>(this, kClientName);
    prevButton_ = FindNamed<PdCcBitmapButton>(this, kPreviousName);
    nextButton_ = FindNamed<PdCcBitmapButton>(this, kNextName);
    return strip_ != nullptr && client_ != nullptr && prevButton_ != nullptr && nextButton_ != nullptr;
}

void MainDialog::SetUpPageButtons(bool smallScreen) {
    const std::int32_t driverKind = app_ ? app_->identity.DriverKind() : 0;
    for (PageEntry& row : pages_) {
        row.button = FindNamed<PdCcBitmapButton>(strip_, row.buttonName);
        PdCcBitmapButton* button = row.button;
        if (button == nullptr) continue;
        if (&row == &pages_.front()) stepWidth_ = button->GetSize().GetWidth();
        button->SetGroupMember(true);
        if (app_) app_->texts.SetWindowLabel(button, static_cast<std::uint64_t>(row.labelRow));
        button->Bind(wxEVT_BUTTON, &MainDialog::OnPageButton, this);
        if (!IsPageOffered(row, driverKind)) ShowInScrolledWindow(*button, false);
        if (smallScreen) {
            // Text only: the pictures go, and the button loses their height.
            const int pictureHeight = button->GetBitmap(DwCcBitmapButton::kNormal).GetHeight();
            for (DwCcBitmapButton::State state : kAllStates) button->SetBitmap(wxNullBitmap, state);
            const wxSize size(button->GetSize().GetWidth(), button->GetSize().GetHeight() - pictureHeight);
            button->SetMinSize(size);
            button->SetSize(size);
            RelayoutWindow(button);
        }
    }
}

void MainDialog::SetUpArrowButtons(bool smallScreen) {
    for (PdCcBitmapButton* arrow : {prevButton_, nextButton_}) {
        arrow->SetWindowStyleFlag(arrow->GetWindowStyleFlag() & ~wxBU_AUTODRAW);
        arrow->SetGroupMember(true);
    }
    if (smallScreen) {
        int contentHeight = 0;
        for (const PageEntry& row : pages_) {
            if (row.button != nullptr)
                contentHeight = std::max(contentHeight, row.button->GetContentSize().GetHeight());
        }
        const double factor = ArrowFactor(prevButton_->GetBitmap(DwCcBitmapButton::kNormal).GetHeight(), contentHeight);
        for (PdCcBitmapButton* arrow : {prevButton_, nextButton_}) {
            const wxSize size(static_cast<int>(arrow->GetSize().GetWidth() * factor), contentHeight);
            arrow->SetMinSize(size);
            arrow->SetSize(size);
            if (factor == 1.0) continue;
            for (DwCcBitmapButton::State state : {DwCcBitmapButton::kNormal, DwCcBitmapButton::kDisabled}) {
                const wxBitmap picture = arrow->GetBitmap(state);
                if (picture.IsOk())
                    arrow->SetBitmap(wxBitmap(ScaleImageByFactor(picture.ConvertToImage(), factor)), state);
            }
        }
    }
    prevButton_->Bind(wxEVT_BUTTON, &MainDialog::OnPrevButton, this);
    nextButton_->Bind(wxEVT_BUTTON, &MainDialog::OnNextButton, this);
    prevButton_->Bind(wxEVT_UPDATE_UI, &MainDialog::OnUpdatePrevButton, this);
    nextButton_->Bind(wxEVT_UPDATE_UI, &MainDialog::OnUpdateNextButton, this);
}

// The favourites box loads through this dialog; without an application it
// hides itself and its buttons.
void MainDialog::AttachFavorites() {
    favorites_ = FindNamed<PdCcFavoritesComboBox>(this, kFavoritesName);
    if (favorites_ == nullptr) return;
    favorites_->SetDialog(this);
    favorites_->AttachButtons(app_ ? wxAppConsole::GetInstance() : nullptr, FindNamed<wxButton>(this, kLoadName),
                              FindNamed<wxButton>(this, kSaveName));
}

// Every page of the table, each told OnPageCreated, so that the observers
// of the page buttons exist before any page shows. With a remembered size
// a page is an object only, its window and layout built later
// (BuildPage).
void MainDialog::CreatePages() {
    if (client_ == nullptr) return;
    for (PageEntry& row : pages_) {
        if (row.page != nullptr) continue;
        row.page = NewPageOfClass(row.className);
        row.page->SetOwner(this);
        if (remembered_) {
            row.page->OnPageCreated();
            continue;
        }
        if (!LoadPageLayout(row)) {
            delete row.page;
            row.page = nullptr;
            continue;
        }
        if (row.page->GetContainingSizer() != nullptr) row.page->OnPageCreated();
    }
}

// The page's window with its layout, in the pages' area and hidden; false
// when its layout does not load. A page without a layout of its own yet is
// an empty panel with an empty sizer, named by its class.
bool MainDialog::LoadPageLayout(PageEntry& row) {
    Base4Panels* page = row.page;
    if (wxXmlResource::Get()->GetResourceNode(row.className) != nullptr) {
        if (!wxXmlResource::Get()->LoadPanel(page, client_, row.className)) return false;
    } else {
        page->Hide();
        if (!page->Create(client_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, row.className))
            return false;
        page->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    row.loaded = true;
    WatchRelayouts(row);
    if (page->GetSizer() != nullptr && page->GetContainingSizer() == nullptr) {
        client_->GetSizer()->Add(page, 1, wxEXPAND, 0);
        ShowInScrolledWindow(*page, false);
    }
    return true;
}

MainDialog::~MainDialog() {
    for (PageEntry& row : pages_) {
        if (row.page != nullptr && !row.loaded) delete row.page;
    }
}

bool MainDialog::Show(bool show) {
    if (show && current_ == nullptr) {
        ShowInitialPage();
        GetBestSize();
        if (!remembered_ && measuredPages_) RememberPagesSize(*measuredPages_);
    }
    return wxPanel::Show(show);
}

void MainDialog::ShowInitialPage() {
    RefreshFavoriteSelection(true);
    for (PageEntry& row : pages_) {
        if (SelectPage(row)) break;
    }
    if (auto* general = dynamic_cast<GenericPanel*>(GetCurrentPage())) general->FocusMatchingQuickButton();
    RefreshArrowButtons();
    if (prevButton_ == nullptr || !prevButton_->IsShown()) ScrollButtonsTo(0);
}

bool MainDialog::SelectPage(PageEntry& row) {
    if (&row == current_) return true;
    if (row.page == nullptr) return false;
    if (!row.loaded && !BuildPage(row)) return false;
    SettleBuiltPages();
    if (current_ != nullptr && strip_ != nullptr) HighlightButton(*current_, false);
    HighlightButton(row, true);
    if (current_ != nullptr) {
        ShowInScrolledWindow(*current_->page, false);
        current_->page->OnPageLeave();
    }
    current_ = &row;
    Base4Panels& page = *row.page;
    const bool firstTime = !row.controlsCreated;
    if (firstTime) CreatePageControls(row);
    client_->Hide();
    ShowInScrolledWindow(page, true);
    // Before a first showing, whose layout may take long, the strip shows
    // its new highlight at once; a page shown before comes with the
    // strip's next painting.
    if (!row.shownOnce && strip_ != nullptr) strip_->Update();
    wxSizeEvent resize(GetBestSize(), client_->GetId());
    resize.SetEventObject(client_);
    client_->GetEventHandler()->ProcessEvent(resize);
    client_->Layout();
    page.Layout();
    client_->FitInside();
    client_->Scroll(0, 0);
    if (firstTime && app_) app_->changes.Changes().NotifyChanges(std::span<const void* const>());
    page.OnPageShow(!row.shownOnce);
    row.shownOnce = true;
    client_->Show();
    ShowCurrentButton();
    RefreshArrowButtons();
    return true;
}

// The width the pages' area's vertical scroll bar takes when it shows.
int MainDialog::VerticalScrollBarWidth() const {
    return std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, client_), 0);
}

// A page not shown yet is laid out at the size its controls need, not at
// the size it was made with: no control is squeezed below its least size.
void MainDialog::CreatePageControls(PageEntry& row) {
    row.page->CreateControls();
    if (!row.page->IsShown()) row.page->SetSize(PageContentSize(*row.page));
    row.page->Layout();
    row.relaidOutWhileHidden = false;
    RouteMouseWheel(row.page);
    row.controlsCreated = true;
}

// Without a remembered size every page has its controls from the opening
// on, so that the dialog's size can hold the largest of them; the
// observers the controls brought then learn the current states, the page
// buttons' among them.
void MainDialog::CreateEveryPageControls() {
    if (!app_) return;
    for (PageEntry& row : pages_) {
        if (row.page != nullptr && !row.controlsCreated) CreatePageControls(row);
    }
    app_->changes.Changes().NotifyChanges(std::span<const void* const>());
}

// A page built after the opening: its window and layout and its
// controls, which wait for the current states (SettleBuiltPages). False,
// the page gone, when its layout does not load.
bool MainDialog::BuildPage(PageEntry& row) {
    if (!row.loaded && !LoadPageLayout(row)) {
        delete row.page;
        row.page = nullptr;
        return false;
    }
    if (!row.controlsCreated && app_) {
        CreatePageControls(row);
        row.awaitingStates = true;
    }
    return true;
}

// As at a first selection, the observers are told the current states once
// for the pages built since, so that their controls show the current
// record; then each is measured, before any showing lays it out. A page
// not shown is laid out again at that size: the states may have shown
// more of it, and the toolkit lays out a hidden page too.
void MainDialog::SettleBuiltPages() {
    if (std::none_of(pages_.begin(), pages_.end(), [](const PageEntry& row) { return row.awaitingStates; })) return;
    app_->changes.Changes().NotifyChanges(std::span<const void* const>());
    for (PageEntry& row : pages_) {
        if (!row.awaitingStates) continue;
        row.awaitingStates = false;
        row.measured = PageContentSize(*row.page);
        if (!row.page->IsShown()) LayOutHiddenPage(row);
    }
}

// A page's windows are laid out again one by one as the settings show,
// hide or refill them; within a page not shown, the page's own size then
// holds them no more, so the page is marked for LayOutRelaidOutPages.
void MainDialog::WatchRelayouts(PageEntry& row) {
    const std::size_t at = static_cast<std::size_t>(&row - pages_.data());
    row.page->Bind(EVT_DWCC_WINDOW_RELAID_OUT, [this, at](wxCommandEvent&) {
        PageEntry& watched = pages_[at];
        if (!watched.page->IsShown()) watched.relaidOutWhileHidden = true;
    });
}

void MainDialog::LayOutPagesAgain() {
    for (PageEntry& row : pages_) {
        if (row.page != nullptr && row.controlsCreated && !row.page->IsShown()) LayOutHiddenPage(row);
    }
}

// A page whose controls are being created is laid out once they all are.
void MainDialog::LayOutRelaidOutPages() {
    for (PageEntry& row : pages_) {
        if (!row.relaidOutWhileHidden || !row.controlsCreated) continue;
        if (row.page->IsShown()) {
            row.relaidOutWhileHidden = false;
        } else {
            LayOutHiddenPage(row);
        }
    }
}

// The page the dialog shows first, the first one that builds, before the
// dialog is laid out and shown.
void MainDialog::BuildFirstPage() {
    for (PageEntry& row : pages_) {
        if (row.page != nullptr && BuildPage(row)) break;
    }
    SettleBuiltPages();
}

namespace {

bool AwaitsBuilding(const PageEntry& row) { return row.page != nullptr && !row.loaded; }

}  // namespace

PageEntry* MainDialog::NextPageToBuild() {
    const auto row = std::find_if(pages_.begin(), pages_.end(), AwaitsBuilding);
    return row != pages_.end() ? &*row : nullptr;
}

bool MainDialog::EveryPageBuilt() const { return std::none_of(pages_.begin(), pages_.end(), AwaitsBuilding); }

// The pages wait for the dialog's first painting: the user sees it first.
void MainDialog::OnFirstPaint(wxPaintEvent& event) {
    event.Skip();
    BuildPagesWhenIdle();
}

// One page per idle event, so that input and painting come between them;
// after the last one the pages learn the states and are measured, and the
// size remembered for the next opening grows to hold them should they
// need more.
void MainDialog::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!buildWhenIdle_ || measuredPages_) return;
    if (PageEntry* row = NextPageToBuild()) {
        BuildPage(*row);
        event.RequestMore();
        return;
    }
    SettleBuiltPages();
    measuredPages_ = PagesSize(true);
    RememberPagesSize(*measuredPages_);
}

// The current button shows its pushed picture in every state and a bold
// label; a button left goes back to its own pictures.
void MainDialog::HighlightButton(PageEntry& row, bool highlighted) {
    PdCcBitmapButton* button = row.button;
    if (button == nullptr) return;
    if (highlighted) {
        button->MakeStateBitmaps();
        button->SetHighlighted(true);
        button->SetFocus();
        return;
    }
    if (button->IsSelectedLookApplied()) {
        for (DwCcBitmapButton::State state : {DwCcBitmapButton::kNormal, DwCcBitmapButton::kFocused,
                                              DwCcBitmapButton::kPushed, DwCcBitmapButton::kHover}) {
            button->SetBitmap(button->GetSavedBitmap(state), state);
        }
        button->SetSelectedLookApplied(false);
    }
    button->SetHighlighted(false);
}

void MainDialog::OnPageButton(wxCommandEvent& event) {
    for (PageEntry& row : pages_) {
        if (row.button != nullptr && row.button->GetId() == event.GetId()) {
            SelectPage(row);
            return;
        }
    }
    event.Skip();
}

PageEntry* MainDialog::FindPageEntry(const wxString& className) {
    if (className.empty()) return nullptr;
    for (PageEntry& row : pages_) {
        if (className == row.className) return &row;
    }
    return nullptr;
}

PageEntry* MainDialog::FindPageNamed(const wxString& name) {
    if (name.empty()) return nullptr;
    for (PageEntry& row : pages_) {
        const bool named = name.IsSameAs(row.className, false) ||
                           (row.page != nullptr && name.IsSameAs(row.page->GetPanelName(), false)) ||
                           (row.button != nullptr && name.IsSameAs(ButtonLabelText(*row.button), false));
        if (named) return &row;
    }
    return nullptr;
}

const PageEntry* MainDialog::FindPageEntryOf(const Base4Panels* page) const {
    if (page == nullptr) return nullptr;
    for (const PageEntry& row : pages_) {
        if (row.page == page) return &row;
    }
    return nullptr;
}

Base4Panels* MainDialog::GetCurrentPage() const {
    if (current_ == nullptr || current_->page == nullptr || !current_->page->IsShown()) return nullptr;
    return current_->page;
}

bool MainDialog::CommitSettings(int mode, bool closing) {
    if (Base4Panels* page = GetCurrentPage()) page->OnPageLeave();
    if (mode == 1 && app_) {
        CommitFavoriteSelection();
        TransferGlobalSettings(app_->globals, kGlobalStore, &app_->globals, nullptr);
    }
    if (closing) {
        for (PageEntry& row : pages_) {
            if (row.page != nullptr && row.controlsCreated) row.page->OnApply();
        }
    }
    return true;
}

// The header names the favourite selected, so that the next opening can
// select it again; without a favourites box it stays as it is.
void MainDialog::CommitFavoriteSelection() {
    if (favorites_ != nullptr) favorites_->SetSelectionHeader(app_->changes.Changes().Live());
}

void MainDialog::LoadSettings(bool defaultsLoaded, const settings::CoreData* record,
                              const summary::DevModeSummary* summary) {
    if (!app_) return;
    std::optional<settings::CoreData> loaded;
    if (record != nullptr) {
        loaded = *record;
        TransferGlobalSettings(app_->globals, kGlobalCopy, &app_->globals, &*loaded);
    }
    app_->embedding.LoadSettings(summary, loaded ? &*loaded : nullptr);
    for (PageEntry& row : pages_) {
        if (row.page != nullptr && row.controlsCreated) row.page->OnSettingsLoaded(defaultsLoaded);
    }
}

void MainDialog::FinishListEditing() {
    if (Base4Panels* page = GetCurrentPage()) FinishListCtrlEditing(page);
}

void MainDialog::RefreshFavoriteSelection(bool reselect) {
    if (favorites_ == nullptr) return;
    favorites_->UpdateButtons();
    if (reselect && app_) favorites_->SelectHeaderFavorite(app_->live.LiveSettings());
}

wxString MainDialog::GetCurrentHelpFile() const {
    if (current_ == nullptr) return wxString();
    return current_->helpFile;
}

void MainDialog::ClickSheetOkButton() {
    if (hostPage_ == nullptr) return;
    PostMessageW(::GetParent(hostPage_), PSM_PRESSBUTTON, PSBTN_OK, 0);
}

// Computed once, before any page is shown: the host lays its page out once
// for this size, the pages' area's remembered or measured size with the
// dialog's frame around it.
wxSize MainDialog::DoGetBestSize() const {
    if (best_) return *best_;
    if (!pagesSize_) pagesSize_ = measuredPages_ = PagesSize(false);
    const wxSize client = client_ != nullptr ? client_->GetSize() : wxSize();
    best_ = wxSize(pagesSize_->GetWidth() + GetClientSize().GetWidth() - client.GetWidth(),
                   pagesSize_->GetHeight() + GetClientSize().GetHeight() - client.GetHeight());
    return *best_;
}

// The tallest and the widest of the pages whose buttons show, each with
// every control it has, and the pages' area's vertical scroll bar beside
// the widest, so that no page is cut and a page that must scroll keeps its
// width. A page is measured before it is laid out at the dialog's size: a
// group box measures what it holds at its present size, so a later
// measure would only grow with the dialog. Pages measured now, or, after
// the opening, as each was built.
wxSize MainDialog::PagesSize(bool measuredAtBuild) const {
    wxSize pages(kBestWidth, 0);
    for (const PageEntry& row : pages_) {
        if (row.page == nullptr || !row.loaded || (row.button != nullptr && !row.button->IsShown())) continue;
        pages.IncTo(measuredAtBuild ? row.measured : PageContentSize(*row.page));
    }
    return wxSize(pages.GetWidth() + VerticalScrollBarWidth(), pages.GetHeight());
}

}  // namespace kestrum
