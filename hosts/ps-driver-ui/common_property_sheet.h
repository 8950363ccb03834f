// The common property sheet of the simulated driver, shown in a GTK
// window: the pages and item lists its caller adds through the sheet
// function, the OK, Cancel and Apply buttons, and the result its pages set.
//
// A page is created from its dialog template, as a child of the sheet's
// window and shown in its own GTK box, when it is first shown; it then
// gets WM_INITDIALOG with its description, and PSN_SETACTIVE. The box is
// as large as the template, or as what the page asks for when that is
// larger, within the work area the screen leaves. Apply sends
// PSN_KILLACTIVE to the page shown and PSN_APPLY to every page created,
// and calls the item lists' callbacks with apply-now; a page that answers
// PSNRET_INVALID stops it. Cancel sends PSN_RESET. Closing destroys the
// page windows, then tells the caller, then takes the GTK window away.
// Switching pages sends PSN_KILLACTIVE to the page left but does not hold
// the switch back when that page objects.
#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "winapi/common_property_sheet.h"

namespace psdriverui {

// The sheet's caller (the driver's user interface) with the reasons INIT,
// SET_RESULT (param: a SETRESULT_INFO) and DESTROY; its answer is the
// PROPSHEETUI_INFO's Result.
using SheetCaller = std::function<LONG_PTR(PROPSHEETUI_INFO& info, LPARAM param)>;

class CommonPropertySheet {
public:
    // `texts` holds the sheet's own strings (item texts given as resource
    // numbers); it may be null.
    CommonPropertySheet(std::u16string title, HMODULE texts);
    ~CommonPropertySheet();
    CommonPropertySheet(const CommonPropertySheet&) = delete;
    CommonPropertySheet& operator=(const CommonPropertySheet&) = delete;

    // Runs the caller's initialisation; false when it answers 0 or adds no
    // page.
    bool Open(SheetCaller caller);
    // Shows the window with its first page.
    void Show();
    bool Apply();
    // Apply, and close when it went through.
    bool Ok();
    void Cancel();

    bool IsOpen() const { return open_; }
    // From OK's apply, and while the sheet goes away: a result set then is
    // the sheet's last.
    bool Closing() const { return closing_; }
    bool ApplyEnabled() const;
    // The result the pages set last (CPSUI_CANCEL until one does).
    LRESULT Result() const { return result_; }

    GtkWidget* Window() const { return window_; }
    std::size_t PageCount() const { return pages_.size(); }
    void ShowPage(std::size_t index);
    HWND PageWindow(std::size_t index) const;
    GtkWidget* PageContainer(std::size_t index) const;
    // An item of the list shown on page `index`; null for another page.
    OPTITEM* Item(std::size_t index, std::size_t item) const;
    // What the X server shows of the window, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path) const;

private:
    struct Page;

    static LONG_PTR SheetFunction(HANDLE sheet, UINT function, LPARAM param1, LPARAM param2);
    static LRESULT SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void OnSwitchPage(GtkNotebook* notebook, GtkWidget* page, guint number, gpointer self);
    static void OnApply(GtkButton* button, gpointer self);
    static void OnOk(GtkButton* button, gpointer self);
    static void OnCancel(GtkButton* button, gpointer self);
    static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);

    LONG_PTR AddPage(const PROPSHEETPAGEW& description);
    LONG_PTR AddItemList(const COMPROPSHEETUI& list);
    LONG_PTR SetResult(HANDLE page, LRESULT result);
    bool ApplyPages(bool closing);
    void Activate(std::size_t index);
    void CreatePageWindow(Page& page);
    LRESULT Notify(const Page& page, UINT code, LPARAM lParam);
    void FillItemList(Page& page);
    std::string TextOf(LPCWSTR text) const;
    void Close();
    void UpdateApplyButton();

    std::u16string title_;
    HMODULE texts_;
    SheetCaller caller_;
    PROPSHEETUI_INFO info_{};
    HWND sheetWindow_ = nullptr;
    GtkWidget* window_ = nullptr;
    GtkWidget* notebook_ = nullptr;
    GtkWidget* applyButton_ = nullptr;
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t current_ = 0;
    bool shown_ = false;
    bool open_ = false;
    bool closing_ = false;
    LRESULT result_ = CPSUI_CANCEL;
};

}  // namespace psdriverui
