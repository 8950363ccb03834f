/*
 * Plays the host of a driver's property sheet: the caller adds its pages during Open, through
 * SheetFunction, and Show puts them into a GTK notebook. A page gets its window only when Activate
 * first reaches it, and Apply, Ok and Cancel deal only with pages that have one. Changes reported
 * to the hidden sheet window set each page's flag, which governs the Apply button. Close, reached
 * from Ok, Cancel, a failed Open or the destructor, destroys the page windows, tells the caller,
 * and then destroys the sheet's own windows.
 */
#include "hosts/ps-driver-ui/common_property_sheet.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "settings/util/wide_text.h"
#include "winapi/resources.h"

namespace psdriverui {

namespace {

constexpr char16_t kSheetClass[] = u"HostPropertySheet";
constexpr char16_t kTreeClass[] = u"SysTreeView32";
// WS_VISIBLE goes too, so that a page stays hidden until CreatePageWindow has fitted its container
// and shows it.
constexpr DWORD kPageStylesRemoved = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
constexpr DWORD kPageStylesAdded = WS_CHILD | DS_CONTROL;

// The tree view window follows its size into its widget.
LRESULT TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The new size is packed into lParam, width in the low word and height in the high one: 380 by
    // 280 arrives as 0x0118017C. A window that has no widget yet is passed over.
    if (message == WM_SIZE) {
        if (auto* widget = static_cast<GtkWidget*>(winapi::GetWindowNativeWidget(window))) {
            gtk_widget_set_size_request(widget, LOWORD(static_cast<ULONG_PTR>(lParam)),
                                        HIWORD(static_cast<ULONG_PTR>(lParam)));
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterClasses() {
    // The initializer of a static runs once in the process, so the classes are registered for the
    // first sheet and later calls do nothing.
    static const bool registered = [] {
        WNDCLASSEXW sheet{};
        sheet.cbSize = sizeof(sheet);
        sheet.lpszClassName = kSheetClass;
        // A plain procedure for the time of creation; Open puts SheetProc in its place once the
        // window holds the object's pointer.
        sheet.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            return DefWindowProcW(window, message, wParam, lParam);
        };
        RegisterClassExW(&sheet);
        WNDCLASSEXW tree{};
        tree.cbSize = sizeof(tree);
        tree.lpszClassName = kTreeClass;
        tree.lpfnWndProc = TreeProc;
        RegisterClassExW(&tree);
        return true;
    }();
    (void)registered;
}

// The page's template as a child of the sheet: without the frame, caption
// and popup styles of a dialog of its own.
std::optional<std::vector<std::uint8_t>> ChildTemplate(HINSTANCE instance, LPCWSTR name) {
    const HRSRC resource = FindResourceW(instance, name, RT_DIALOG);
    if (resource == nullptr) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(instance, resource)));
    // The styles are changed in a copy, which leaves the module's resource as it is for the next
    // sheet.
    std::vector<std::uint8_t> copy(bytes, bytes + SizeofResource(instance, resource));
    // An extended template begins with version 1 and the signature 0xFFFF. Its style follows
    // these, the help id and the extended style, at 2 + 2 + 4 + 4 = 12 bytes; a plain template
    // begins with the style.
    const bool extended = copy.size() >= 4 && copy[0] == 1 && copy[1] == 0 && copy[2] == 0xFF && copy[3] == 0xFF;
    const std::size_t at = extended ? 12 : 0;
    if (copy.size() < at + 4) return std::nullopt;
    DWORD style = 0;
    // Copied bytewise, since a place in a byte buffer need not be aligned for a DWORD.
    std::memcpy(&style, copy.data() + at, sizeof(style));
    style = (style & ~kPageStylesRemoved) | kPageStylesAdded;
    std::memcpy(copy.data() + at, &style, sizeof(style));
    return copy;
}

// The work area of the monitor the widget is shown on (the first monitor
// before it is shown); empty when there is none.
GdkRectangle WorkArea(GtkWidget* widget) {
    GdkDisplay* display = gtk_widget_get_display(widget);
    GdkWindow* shown = gtk_widget_get_window(widget);
    // A widget has no GdkWindow until it is realized, which leaves the first monitor as the
    // choice.
    GdkMonitor* monitor = shown != nullptr ? gdk_display_get_monitor_at_window(display, shown) : nullptr;
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle area{};
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
    return area;
}

// A page's box is as large as its template, or as what the page shows
// asks for when that is larger; but no larger than the work area leaves
// beside the rest of the sheet's window, so that the sheet's buttons stay
// on the screen and the page takes the room left.
void FitPageContainer(GtkWidget* container, const RECT& templateClient) {
    GtkRequisition wanted{};
    // This asks for the natural size; the minimum is not needed.
    gtk_widget_get_preferred_size(container, nullptr, &wanted);
    int width = std::max<int>(templateClient.right, wanted.width);
    int height = std::max<int>(templateClient.bottom, wanted.height);
    GtkWidget* window = gtk_widget_get_toplevel(container);
    const GdkRectangle workArea = WorkArea(window);
    if (gtk_widget_is_toplevel(window) && workArea.width > 0 && workArea.height > 0) {
        GtkRequisition whole{};
        gtk_widget_get_preferred_size(window, nullptr, &whole);
        // What the window needs beside the page is whole minus wanted. With a work area 768 high,
        // a window asking for 700 and a container asking for 600, the rest takes 100 and the page
        // gets at most 668. The floor of 1 keeps the result from reaching -1, which GTK takes as
        // no request at all.
        width = std::min(width, std::max(workArea.width - std::max(whole.width - wanted.width, 0), 1));
        height = std::min(height, std::max(workArea.height - std::max(whole.height - wanted.height, 0), 1));
    }
    gtk_widget_set_size_request(container, width, height);
}

}  // namespace

// Either a dialog page, which uses description, or an item list, which uses list; isList tells
// them apart. The address of a Page is the handle given to the caller, so pages live on the heap
// and do not move when pages_ grows.
struct CommonPropertySheet::Page {
    PROPSHEETPAGEW description{};
    // Owns the text that description.pszTitle points to.
    std::u16string title;
    bool isList = false;
    COMPROPSHEETUI list{};
    // Made by Show for every page, before the page has a window to put into it.
    GtkWidget* container = nullptr;
    GtkWidget* treeView = nullptr;
    // Null until the page is first activated, and again after Close.
    HWND window = nullptr;
    HWND tree = nullptr;
    // Follows PSM_CHANGED and PSM_UNCHANGED from the page's window; a successful apply clears it.
    bool changed = false;
};

CommonPropertySheet::CommonPropertySheet(std::u16string title, HMODULE texts)
    : title_(std::move(title)), texts_(texts) {
    RegisterClasses();
}

CommonPropertySheet::~CommonPropertySheet() {
    // Close calls the caller once more, so whatever the caller uses must still be alive when an
    // open sheet is destroyed.
    if (open_) Close();
}

bool CommonPropertySheet::Open(SheetCaller caller) {
    caller_ = std::move(caller);
    sheetWindow_ = CreateWindowExW(0, kSheetClass, title_.c_str(), WS_POPUP | WS_CAPTION, 0, 0, 0, 0, nullptr, nullptr,
                                   nullptr, nullptr);
    // The pointer is stored before the procedure is exchanged, so SheetProc finds its object from
    // its first message on.
    SetWindowLongPtrW(sheetWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(sheetWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SheetProc));
    // The handle in here is this object. The caller passes it back as the first argument of
    // SheetFunction, which is static and has no other way to the sheet.
    info_ = PROPSHEETUI_INFO{
        sizeof(PROPSHEETUI_INFO), PROPSHEETUI_INFO_VERSION, 0, PROPSHEETUI_REASON_INIT, this, SheetFunction, 0, 0, 0};
    // Set before the caller runs, because Close does nothing for a sheet that is not open.
    open_ = true;
    const LONG_PTR answer = caller_(info_, 0);
    // A positive answer without a page fails as well: ApplyPages takes pages_[current_] without a
    // check and relies on there being one.
    if (answer > 0 && !pages_.empty()) return true;
    Close();
    return false;
}

LONG_PTR CommonPropertySheet::SheetFunction(HANDLE sheet, UINT function, LPARAM param1, LPARAM param2) {
    auto* self = static_cast<CommonPropertySheet*>(sheet);
    if (self == nullptr) return 0;
    switch (function) {
    case CPSFUNC_ADD_PROPSHEETPAGEW:
        // The handle of the new page is the answer; 0 means that nothing was added.
        return param1 != 0 ? self->AddPage(*reinterpret_cast<const PROPSHEETPAGEW*>(param1)) : 0;
    case CPSFUNC_ADD_PCOMPROPSHEETUIW:
        return param1 != 0 ? self->AddItemList(*reinterpret_cast<const COMPROPSHEETUI*>(param1)) : 0;
    case CPSFUNC_GET_PAGECOUNT: return static_cast<LONG_PTR>(self->pages_.size());
    case CPSFUNC_SET_RESULT: return self->SetResult(reinterpret_cast<HANDLE>(param1), param2);
    default: return 0;
    }
}

LONG_PTR CommonPropertySheet::AddPage(const PROPSHEETPAGEW& description) {
    // A smaller structure would be read past its end by the copy below. PSP_DLGINDIRECT means a
    // template in memory, while CreatePageWindow looks templates up as resources by name.
    if (description.dwSize < sizeof(PROPSHEETPAGEW) || description.pfnDlgProc == nullptr ||
        (description.dwFlags & PSP_DLGINDIRECT) != 0) {
        return 0;
    }
    auto page = std::make_unique<Page>();
    page->description = description;
    // Without a title of its own the page keeps an empty one, and Show labels its tab "Page".
    if ((description.dwFlags & PSP_USETITLE) != 0 && description.pszTitle != nullptr)
        page->title = description.pszTitle;
    // The caller's text may be gone after this call, so the description points to the page's copy.
    // That copy stays put because the Page itself does not move.
    page->description.pszTitle = page->title.c_str();
    pages_.push_back(std::move(page));
    return reinterpret_cast<LONG_PTR>(pages_.back().get());
}

LONG_PTR CommonPropertySheet::AddItemList(const COMPROPSHEETUI& list) {
    if (list.cbSize < sizeof(COMPROPSHEETUI) || list.pOptItem == nullptr || list.cOptItem == 0) return 0;
    auto page = std::make_unique<Page>();
    page->isList = true;
    // Only the structure is copied: pOptItem still leads to the caller's items, which must stay
    // valid as long as the sheet uses them.
    page->list = list;
    page->title = u"Advanced";
    pages_.push_back(std::move(page));
    return reinterpret_cast<LONG_PTR>(pages_.back().get());
}

LONG_PTR CommonPropertySheet::SetResult(HANDLE page, LRESULT result) {
    result_ = result;
    // Lives on the stack, so the pointer the caller gets is good only during the call.
    SETRESULT_INFO setResult{sizeof(SETRESULT_INFO), 0, page, result};
    info_.Reason = PROPSHEETUI_REASON_SET_RESULT;
    caller_(info_, reinterpret_cast<LPARAM>(&setResult));
    return 1;
}

LRESULT CommonPropertySheet::SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CommonPropertySheet*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && (message == PSM_CHANGED || message == PSM_UNCHANGED)) {
        for (const auto& page : self->pages_) {
            // wParam carries the window of the page that reports. Only that page's flag changes,
            // and a window that belongs to no page changes nothing.
            if (page->window == reinterpret_cast<HWND>(wParam)) page->changed = message == PSM_CHANGED;
        }
        self->UpdateApplyButton();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CommonPropertySheet::Show() {
    if (!open_ || shown_) return;
    shown_ = true;
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), settings::WideToUtf8Text(title_).c_str());
    GtkWidget* layout = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(layout), 6);
    gtk_container_add(GTK_CONTAINER(window_), layout);
    notebook_ = gtk_notebook_new();
    gtk_box_pack_start(GTK_BOX(layout), notebook_, TRUE, TRUE, 0);
    // Tabs are added in the order of pages_, so a tab's number is also the page's index. The boxes
    // stay empty until Activate.
    for (const auto& page : pages_) {
        page->container = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        const std::string title = settings::WideToUtf8Text(page->title.empty() ? u"Page" : page->title);
        gtk_notebook_append_page(GTK_NOTEBOOK(notebook_), page->container, gtk_label_new(title.c_str()));
    }
    GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
    gtk_box_set_spacing(GTK_BOX(buttons), 6);
    GtkWidget* ok = gtk_button_new_with_label("OK");
    GtkWidget* cancel = gtk_button_new_with_label("Cancel");
    applyButton_ = gtk_button_new_with_label("Apply");
    for (GtkWidget* button : {ok, cancel, applyButton_}) gtk_container_add(GTK_CONTAINER(buttons), button);
    gtk_box_pack_start(GTK_BOX(layout), buttons, FALSE, FALSE, 0);
    g_signal_connect(ok, "clicked", G_CALLBACK(OnOk), this);
    g_signal_connect(cancel, "clicked", G_CALLBACK(OnCancel), this);
    g_signal_connect(applyButton_, "clicked", G_CALLBACK(OnApply), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
    // Shown before the first page is made, so that FitPageContainer can find the monitor and
    // measure the whole window.
    gtk_widget_show_all(window_);
    Activate(0);
    // Connected only now, because GTK already emits switch-page when the first tab is added; the
    // first page is activated by the direct call above.
    g_signal_connect(notebook_, "switch-page", G_CALLBACK(OnSwitchPage), this);
    UpdateApplyButton();
}

void CommonPropertySheet::OnSwitchPage(GtkNotebook*, GtkWidget*, guint number, gpointer self) {
    static_cast<CommonPropertySheet*>(self)->Activate(number);
}

void CommonPropertySheet::ShowPage(std::size_t index) {
    // Activate is not called here: a change of the tab emits switch-page, and OnSwitchPage leads
    // there.
    if (notebook_ != nullptr && index < pages_.size())
        gtk_notebook_set_current_page(GTK_NOTEBOOK(notebook_), static_cast<gint>(index));
}

void CommonPropertySheet::Activate(std::size_t index) {
    if (index >= pages_.size()) return;
    // The page being left hears PSN_KILLACTIVE before the next one hears PSN_SETACTIVE. Activating
    // the current page again does not count as leaving it.
    if (index != current_ && pages_[current_]->window != nullptr && !pages_[current_]->isList) {
        Notify(*pages_[current_], PSN_KILLACTIVE, 0);
    }
    current_ = index;
    Page& page = *pages_[index];
    // A page whose window could not be made still has none, so the next visit tries again.
    if (page.window == nullptr) CreatePageWindow(page);
    if (page.window == nullptr) return;
    if (!page.isList) {
        Notify(page, PSN_SETACTIVE, 0);
        return;
    }
    // An item list has a callback instead of a dialog procedure; the first item is passed as the
    // current one.
    CPSUICBPARAM callback{sizeof(CPSUICBPARAM), CPSUICB_REASON_SETACTIVE,
                          page.window,          page.list.pOptItem,
                          page.list.cOptItem,   0,
                          page.list.pOptItem,   {0},
                          page.list.UserData,   0};
    if (page.list.pfnCallBack != nullptr) page.list.pfnCallBack(&callback);
}

void CommonPropertySheet::CreatePageWindow(Page& page) {
    if (page.isList) {
        // Gives the list page a window handle as a dialog page has one. It takes over the
        // container before FillItemList makes the tree window as its child.
        page.window = CreateWindowExW(0, u"Static", page.title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 400, 300,
                                      sheetWindow_, nullptr, nullptr, nullptr);
        winapi::SetWindowNativeWidget(page.window, page.container);
        FillItemList(page);
        return;
    }
    const std::optional<std::vector<std::uint8_t>> image =
        ChildTemplate(page.description.hInstance, page.description.pszTemplate);
    // Without a template the page stays an empty tab.
    if (!image) return;
    // The page's own copy of the description is the dialog's parameter; it stays alive until after
    // Close has destroyed the dialog.
    page.window = winapi::CreateDialogFromTemplate(
        page.description.hInstance, image->data(), static_cast<DWORD>(image->size()), sheetWindow_,
        page.description.pfnDlgProc, reinterpret_cast<LPARAM>(&page.description), page.container);
    if (page.window == nullptr) return;
    RECT client{};
    GetClientRect(page.window, &client);
    // Fitted once the dialog has been made in the container, so that its contents count in the
    // measured size.
    FitPageContainer(page.container, client);
    ShowWindow(page.window, SW_SHOW);
}

std::string CommonPropertySheet::TextOf(LPCWSTR text) const {
    if (text == nullptr) return {};
    if (!IsResourceNumber(text)) return settings::WideToUtf8Text(text);
    const WCHAR* found = nullptr;
    // For a resource number the pointer's value is the number itself, so it must not be read as
    // text.
    const auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text));
    // With a buffer length of 0 LoadStringW copies nothing and stores a pointer to the resource's
    // text. That text need not end in a zero, hence the view with the returned length. Number 64
    // without a text becomes "#64".
    const int length = texts_ != nullptr ? LoadStringW(texts_, id, reinterpret_cast<LPWSTR>(&found), 0) : 0;
    return length > 0 ? settings::WideToUtf8Text(std::u16string_view(found, static_cast<std::size_t>(length)))
                      : "#" + std::to_string(id);
}

// Each item with its current choice, one line per item.
void CommonPropertySheet::FillItemList(Page& page) {
    GtkListStore* store = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
    for (WORD i = 0; i < page.list.cOptItem; ++i) {
        const OPTITEM& item = page.list.pOptItem[i];
        std::string choice;
        // An up-down item holds its number in Sel. For other types Sel is an index into the
        // options, and one outside 0 to Count - 1 leaves the value blank.
        if (item.pOptType != nullptr && item.pOptType->Type == TVOT_UDARROW) {
            choice = std::to_string(item.Sel);
        } else if (item.pOptType != nullptr && item.Sel >= 0 && item.Sel < item.pOptType->Count) {
            choice = TextOf(item.pOptType->pOptParam[item.Sel].pData);
        }
        GtkTreeIter row;
        gtk_list_store_append(store, &row);
        // The store copies both strings, so temporaries will do; -1 ends the list of columns.
        gtk_list_store_set(store, &row, 0, TextOf(item.pName).c_str(), 1, choice.c_str(), -1);
    }
    page.treeView = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    // The view holds a reference of its own, which now keeps the store alive.
    g_object_unref(store);
    for (int column = 0; column < 2; ++column) {
        gtk_tree_view_append_column(GTK_TREE_VIEW(page.treeView),
                                    gtk_tree_view_column_new_with_attributes(column == 0 ? "Setting" : "Value",
                                                                             gtk_cell_renderer_text_new(), "text",
                                                                             column, nullptr));
    }
    gtk_box_pack_start(GTK_BOX(page.container), page.treeView, TRUE, TRUE, 0);
    gtk_widget_show(page.treeView);
    // Gives the list a tree window to be found by; through TreeProc the widget follows that
    // window's later sizes.
    page.tree = CreateWindowExW(0, kTreeClass, u"", WS_CHILD | WS_VISIBLE, 10, 10, 380, 280, page.window, nullptr,
                                nullptr, nullptr);
    winapi::SetWindowNativeWidget(page.tree, page.treeView);
}

LRESULT CommonPropertySheet::Notify(const Page& page, UINT code, LPARAM lParam) {
    // The notice can live on the stack because SendMessageW returns only when the page has handled
    // it.
    PSHNOTIFY notice{{sheetWindow_, 0, code}, lParam};
    return SendMessageW(page.window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

bool CommonPropertySheet::Apply() { return ApplyPages(false); }

bool CommonPropertySheet::ApplyPages(bool closing) {
    if (!open_) return false;
    Page& shownPage = *pages_[current_];
    // The page on show is asked to let go first; a nonzero answer ends the attempt before any page
    // has applied.
    if (shownPage.window != nullptr && !shownPage.isList && Notify(shownPage, PSN_KILLACTIVE, 0) != FALSE) return false;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& page = *pages_[i];
        // A page that was not visited has no window and so no input to apply.
        if (page.window == nullptr) continue;
        if (page.isList) {
            CPSUICBPARAM callback{sizeof(CPSUICBPARAM), CPSUICB_REASON_APPLYNOW,
                                  page.window,          page.list.pOptItem,
                                  page.list.cOptItem,   0,
                                  page.list.pOptItem,   {0},
                                  page.list.UserData,   0};
            if (page.list.pfnCallBack != nullptr) page.list.pfnCallBack(&callback);
            continue;
        }
        // TRUE tells the page that the sheet closes afterwards, as with OK; FALSE stands for
        // Apply.
        const LRESULT answer = Notify(page, PSN_APPLY, closing ? TRUE : FALSE);
        if (answer == PSNRET_INVALID || answer == PSNRET_INVALID_NOCHANGEPAGE) {
            // PSNRET_INVALID brings the refusing page to the front, while the other refusal leaves
            // the tab as it is. Pages before this one have already applied, but their changed
            // flags stay, since those are cleared only after the whole loop.
            if (answer == PSNRET_INVALID) ShowPage(i);
            return false;
        }
    }
    for (const auto& page : pages_) page->changed = false;
    UpdateApplyButton();
    return true;
}

bool CommonPropertySheet::Ok() {
    closing_ = true;
    if (!ApplyPages(true)) {
        // The sheet stays open after a refusal, so the mark is taken back.
        closing_ = false;
        return false;
    }
    Close();
    return true;
}

void CommonPropertySheet::Cancel() {
    if (!open_) return;
    for (const auto& page : pages_) {
        // Dialog pages are told to drop their changes while their windows still exist, so this has
        // to come before Close.
        if (page->window != nullptr && !page->isList) Notify(*page, PSN_RESET, 0);
    }
    Close();
}

void CommonPropertySheet::Close() {
    if (!open_) return;
    // Cleared first, so that a Close reached again from the calls below returns at once.
    open_ = false;
    closing_ = true;
    // The page windows go before the caller hears of the end, since it may then free the data that
    // their dialogs and items use.
    for (const auto& page : pages_) {
        if (page->window != nullptr) DestroyWindow(page->window);
        page->window = nullptr;
    }
    info_.Reason = PROPSHEETUI_REASON_DESTROY;
    caller_(info_, 0);
    closing_ = false;
    DestroyWindow(sheetWindow_);
    sheetWindow_ = nullptr;
    // Destroyed last, because the page windows were tied to containers inside it.
    if (window_ != nullptr) gtk_widget_destroy(window_);
    window_ = nullptr;
    // The notebook and the button ended with their window; null makes ShowPage and
    // UpdateApplyButton pass them over.
    notebook_ = nullptr;
    applyButton_ = nullptr;
}

bool CommonPropertySheet::ApplyEnabled() const {
    for (const auto& page : pages_) {
        if (page->changed) return true;
    }
    return false;
}

void CommonPropertySheet::UpdateApplyButton() {
    // There is no button before Show, which calls this at its end to take in the flags set until
    // then.
    if (applyButton_ != nullptr) gtk_widget_set_sensitive(applyButton_, ApplyEnabled());
}

void CommonPropertySheet::OnApply(GtkButton*, gpointer self) { static_cast<CommonPropertySheet*>(self)->Apply(); }
void CommonPropertySheet::OnOk(GtkButton*, gpointer self) { static_cast<CommonPropertySheet*>(self)->Ok(); }
void CommonPropertySheet::OnCancel(GtkButton*, gpointer self) { static_cast<CommonPropertySheet*>(self)->Cancel(); }

gboolean CommonPropertySheet::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<CommonPropertySheet*>(self)->Cancel();
    // TRUE stops GTK from destroying the window itself; Cancel has already done so through Close.
    return TRUE;
}

HWND CommonPropertySheet::PageWindow(std::size_t index) const {
    // Null also for a page that has not been activated yet.
    return index < pages_.size() ? pages_[index]->window : nullptr;
}

GtkWidget* CommonPropertySheet::PageContainer(std::size_t index) const {
    return index < pages_.size() ? pages_[index]->container : nullptr;
}

OPTITEM* CommonPropertySheet::Item(std::size_t index, std::size_t item) const {
    if (index >= pages_.size() || !pages_[index]->isList || item >= pages_[index]->list.cOptItem) return nullptr;
    // Points into the caller's own array, so a change made through it reaches the caller's data.
    return &pages_[index]->list.pOptItem[item];
}

bool CommonPropertySheet::SaveScreenshot(const std::filesystem::path& path) const {
    if (window_ == nullptr) return false;
    GdkWindow* shown = gtk_widget_get_window(window_);
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
    if (picture == nullptr) return false;
    const gboolean saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
    // The picture is a new object owned here, released whether or not saving worked.
    g_object_unref(picture);
    return saved != FALSE;
}

}  // namespace psdriverui
