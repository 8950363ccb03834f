// The panel the library puts into the host's document property page: the
// strip of page buttons between two arrows, the client area that shows one
// settings page at a time, and the favourites row. It creates every page
// of the page table, switches pages, routes wheel input over the strip to
// the strip, fits the strip to its width, and is where the application
// commits, loads and asks for the help file of the page shown.
//
// The dialog has one size from the opening, one that holds every page the
// strip shows. The first opening for a language, units, screen and build
// builds every page's layout and controls to measure them, and remembers
// the size (sheet_size_store.h). Later openings take the remembered size,
// build the first page only, and the other pages one per idle event once
// the dialog is first painted; a page selected before is built at once.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/event.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/controls/bound/favorites_combo_box.h"
#include "ui/interface/dev_mode_summary.h"
#include "ui/pages/framework/page_app.h"
#include "winapi/user.h"

namespace kestrum {

class Base4Panels;
class PdCcBitmapButton;
class PdCcToolsScroller;

// One row of the page table (page_table.def) and what became of it.
struct PageEntry {
    std::uint32_t modeMask = 0;
    const char* buttonName = "";
    const char* className = "";
    const char* helpFile = "";
    std::int64_t labelRow = 0;
    Base4Panels* page = nullptr;
    PdCcBitmapButton* button = nullptr;
    // The page's window exists with its layout; until then the page is an
    // object that heard OnPageCreated, waiting to be built.
    bool loaded = false;
    bool controlsCreated = false;
    // Its controls were created after the opening and wait for the current
    // states and the page's measure.
    bool awaitingStates = false;
    bool shownOnce = false;
    // A window of the page, not shown, was laid out again since the
    // dialog last laid the page out (RelayoutWindow).
    bool relaidOutWhileHidden = false;
    // What the page needs to show all it holds, measured when it was built
    // after the opening.
    wxSize measured = wxSize(0, 0);
};

// A page button's label as one line, as the user reads it.
wxString ButtonLabelText(const wxWindow& button);

// The page table as written, in button order.
const std::vector<PageEntry>& PageTable();

// Whether a page is offered for the driver kind: always before the kind is
// known (0), else when the row's mask holds the kind.
bool IsPageOffered(const PageEntry& row, std::int32_t driverKind);

class MainDialog : public wxPanel, public FavoritesDialog {
public:
    // For the class registry; a dialog made so has no application.
    MainDialog() = default;
    explicit MainDialog(const PageApp& app) : app_(app) {}
    // With a page table of the caller's instead of the built-in one.
    MainDialog(const PageApp& app, std::vector<PageEntry> table) : app_(app), table_(std::move(table)) {}
    // Deletes the pages that were never built: they are no child windows.
    ~MainDialog() override;

    // Builds the dialog from "MainDialogAsPanel" inside the parent; false
    // when the strip, the client area or an arrow is missing. Screens up to
    // 600 pixels high get page buttons with text only.
    bool Create(wxWindow* parent, int screenHeight = -1);
    // The host's property page, whose sheet the OK click goes to.
    void SetHostPage(HWND page) { hostPage_ = page; }

    // Showing first selects the first page that can be selected.
    bool Show(bool show = true) override;
    // Makes the row's page current; true when it is current afterwards,
    // false for a row without page.
    bool SelectPage(PageEntry& row);
    // The row of the page class (exact), or of the page; null for none.
    PageEntry* FindPageEntry(const wxString& className);
    // The row whose page key, page class or button label is the name,
    // without regard to case; null for none.
    PageEntry* FindPageNamed(const wxString& name);
    const PageEntry* FindPageEntryOf(const Base4Panels* page) const;
    // The current row's page when it exists and is shown.
    Base4Panels* GetCurrentPage() const;
    const PageEntry* CurrentRow() const { return current_; }
    std::vector<PageEntry>& Pages() { return pages_; }
    // Shows or hides a page's button so that the buttons in view stay in
    // view; true when its shown state changed.
    bool ShowPageButton(const wxString& className, bool show);

    // Leaves the current page; mode 1 writes the favourite selection into
    // the record's header and stores the printer-wide global settings;
    // closing runs OnApply of every page whose controls exist. True.
    bool CommitSettings(int mode, bool closing);
    // Loads the record (with the application's global settings in place
    // of its own) and the summary, each when given, then tells every page
    // whose controls exist.
    void LoadSettings(bool defaultsLoaded, const settings::CoreData* record,
                      const summary::DevModeSummary* summary) override;
    // Commits the open cell edits of the current page's lists.
    void FinishListEditing() override;
    // Rebuilds the favourites' button menus; with reselect selects the
    // favourite the live record's header names.
    void RefreshFavoriteSelection(bool reselect);
    // The current row's help file; empty before any selection.
    wxString GetCurrentHelpFile() const;
    // Clicks OK in the host's property sheet.
    void ClickSheetOkButton();

    PageApp* App() { return app_ ? &*app_ : nullptr; }
    PdCcToolsScroller* Strip() const { return strip_; }
    PdCcFavoritesComboBox* Favorites() const { return favorites_; }
    PdCcBitmapButton* PreviousButton() const { return prevButton_; }
    PdCcBitmapButton* NextButton() const { return nextButton_; }
    int StepWidth() const { return stepWidth_; }
    double ButtonScale() const { return scale_; }
    // The page buttons show text only, without pictures (a small screen).
    bool ButtonsShowTextOnly() const { return textOnly_; }

    // Whether the opening took a remembered size, leaving the pages but the
    // first to be built after it.
    bool OpenedWithRememberedSize() const { return remembered_; }
    // Whether every page of the table is built.
    bool EveryPageBuilt() const;
    // From now on idle events build the pages left, one each; the
    // dialog's first painting calls it.
    void BuildPagesWhenIdle() { buildWhenIdle_ = true; }
    // The size the pages' area needs to hold every page the strip shows,
    // with its vertical scroll bar: measured at the opening when every
    // page was built there, else once the last page is built; nothing
    // before.
    std::optional<wxSize> MeasuredPagesSize() const { return measuredPages_; }
    // The key the opening's size is remembered under: the language, the
    // measure units, the driver kind and installed units, the screen and
    // its font, and the library's build.
    wxString SheetSizeKey() const;

    // Binds the wheel of the window and of all its descendants, but not of
    // the strip's windows, to OnMouseWheel.
    void RouteMouseWheel(wxWindow* window);
    bool IsButtonStripWindow(const wxWindow* window) const;
    void ScrollButtonsBy(int delta);
    void ScrollButtonsTo(int viewStart);
    void RefreshArrowButtons();
    // After the pages' texts changed (a change of language) every page not
    // shown is laid out again at the size its controls now need, as when
    // it was built: the toolkit lays hidden pages out too, and a page left
    // at the old texts' size would squeeze the controls that grew.
    void LayOutPagesAgain();
    // After a change of the settings, each page not shown whose windows
    // were shown, hidden or resized meanwhile is laid out again at the size
    // its controls now need, for the same reason.
    void LayOutRelaidOutPages();
    // Scrolls the strip so that the current page's button shows whole.
    void ShowCurrentButton();

protected:
    wxSize DoGetBestSize() const override;

private:
    bool FindFrameWindows();
    void SetUpPageButtons(bool smallScreen);
    void SetUpArrowButtons(bool smallScreen);
    void AttachFavorites();
    void CommitFavoriteSelection();
    void CreatePages();
    bool LoadPageLayout(PageEntry& row);
    void CreatePageControls(PageEntry& row);
    void CreateEveryPageControls();
    bool BuildPage(PageEntry& row);
    void SettleBuiltPages();
    void WatchRelayouts(PageEntry& row);
    void BuildFirstPage();
    PageEntry* NextPageToBuild();
    wxSize PagesSize(bool measuredAtBuild) const;
    std::optional<wxSize> RememberedPagesSize() const;
    void RememberPagesSize(const wxSize& pages);
    void OnFirstPaint(wxPaintEvent& event);
    void OnIdle(wxIdleEvent& event);
    int VerticalScrollBarWidth() const;
    void ShowInitialPage();
    void HighlightButton(PageEntry& row, bool highlighted);
    void ScaleButtons(bool smallScreen);
    void FitButtonLabels(bool textOnly);
    void FitArrowButtons();
    int StripRowWidth() const;
    int ViewStart() const;
    int ShownButtonsLeftOfView() const;
    PdCcBitmapButton* FirstPageButton() const;
    PdCcBitmapButton* LastPageButton() const;

    void OnPageButton(wxCommandEvent& event);
    void OnPrevButton(wxCommandEvent& event);
    void OnNextButton(wxCommandEvent& event);
    void OnUpdatePrevButton(wxUpdateUIEvent& event);
    void OnUpdateNextButton(wxUpdateUIEvent& event);
    void OnStripScrolled(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnStripSized(wxSizeEvent& event);
    void OnLanguageChanged(int flags);
    void OnArrowClicked(int direction);
    void UpdateArrow(wxUpdateUIEvent& event, PdCcBitmapButton* arrow, bool enabled, PdCcBitmapButton* focusTarget);

    PageEntry* current_ = nullptr;
    PdCcToolsScroller* strip_ = nullptr;
    int stepWidth_ = 0;
    wxScrolledWindow* client_ = nullptr;
    PdCcBitmapButton* prevButton_ = nullptr;
    PdCcBitmapButton* nextButton_ = nullptr;
    std::optional<PageApp> app_;
    PdCcFavoritesComboBox* favorites_ = nullptr;
    double scale_ = 1.0;
    // The page buttons show text only (a small screen).
    bool textOnly_ = false;
    std::vector<PageEntry> table_ = PageTable();
    std::vector<PageEntry> pages_;
    HWND hostPage_ = nullptr;
    // The screen height the dialog was made for.
    int screenHeight_ = 0;
    // The opening took a remembered size; the pages are built later.
    bool remembered_ = false;
    bool buildWhenIdle_ = false;
    wxString sizeKey_;
    mutable std::optional<wxSize> pagesSize_;
    mutable std::optional<wxSize> measuredPages_;
    mutable std::optional<wxSize> best_;

    wxDECLARE_DYNAMIC_CLASS(MainDialog);
};

}  // namespace kestrum
