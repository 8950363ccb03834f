// The tab job: its DEVMODE (the tab paper, the default settings in the
// plug-ins' part), the probe rounds around its start, its place in the
// queue, the drawing of the tab text and the wait for its end.
#include "tab/tab_document.h"

#include <wx/colour.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/printer/printer_papers.h"
#include "driver-shared/tab_document_call.h"
#include "settings/defaults/default_record.h"
#include "settings/paper/paper_entry.h"
#include "settings/paper/paper_size_table.h"
#include "settings/platform/printer_handle.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/wide_text.h"
#include "tab/job_notification_waits.h"
#include "tab/printer_hdc_dc.h"
#include "tab/probe_jobs.h"
#include "tab/tab_drawing.h"
#include "tab/tab_geometry.h"
#include "tab/tab_set_values.h"
#include "winapi/files.h"
#include "winapi/gdi.h"
#include "winapi/spooler_jobs.h"

namespace tab {

namespace {

constexpr char16_t kDefaultDocumentName[] = u"Tab Page";
// Compared exactly with the printer's port name; a match leaves out both probe rounds.
constexpr char16_t kFilePort[] = u"FILE:";
constexpr DWORD kTabJobPriority = 99;
// Turns paper sizes into micrometres, the unit the tab geometry is scaled from.
constexpr std::uint32_t kMicrometresPerTenth = 100;

// Created on first use and shared by the whole process. Being recursive, it lets a thread that
// already holds it enter again without blocking itself.
std::recursive_mutex& TabDocumentLock() {
    static std::recursive_mutex lock;
    return lock;
}

struct Paper {
    std::uint32_t width = 0;  // tenths of a millimetre
    std::uint32_t length = 0;
    std::uint32_t code = 0;  // Windows paper code; 0 none
};

// The paper code is always 0 here, so a paper known only from the table is requested by its size.
// A custom paper has no table entry and stays all zero; unless the printer lists it, LayOutTabPage
// later refuses the page.
Paper TablePaper(std::int32_t pageSizeId) {
    if (pageSizeId == settings::kCustomPaperId) return {};
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(pageSizeId, 10, settings::kDimensionsFromMicrometres, size);
    return {static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height), 0};
}

// Rounds micrometres to the nearest tenth of a millimetre: 279400 gives 2794, and 279450 gives
// (279450 + 50) / 100 = 2795.
Paper ListedPaper(const settings::PaperEntry& entry) {
    return {(entry.width + 50) / 100, (entry.height + 50) / 100, entry.paperCode};
}

struct TabPapers {
    std::int32_t tabId;
    Paper tab;
    Paper base;
};

// The table's sizes, replaced by the printer's own papers where it lists
// them (the first listed one with a paper code wins).
TabPapers FindTabPapers(settings::PrinterHandle& printer, std::int32_t tabId) {
    const std::int32_t baseId = TabBasePaper(tabId);
    TabPapers papers{tabId, TablePaper(tabId), TablePaper(baseId)};
    std::vector<settings::PaperEntry> listed;
    driver_shared::ReadPrinterPapers(&printer, &listed);
    bool tabFound = false;
    bool baseFound = false;
    for (const settings::PaperEntry& entry : listed) {
        if (tabFound && baseFound) break;
        const auto id = static_cast<std::int32_t>(entry.paperId);
        if (!tabFound && id == tabId) {
            papers.tab = ListedPaper(entry);
            // An entry without a paper code still replaces the size, but the search goes on, so a
            // later entry with the same id can replace it in turn.
            tabFound = entry.paperCode != 0;
        } else if (!baseFound && id == baseId) {
            papers.base = ListedPaper(entry);
            baseFound = entry.paperCode != 0;
        }
    }
    return papers;
}

// The printer's default DEVMODE; none unless it has room for the plug-ins'
// part.
std::optional<std::vector<BYTE>> DefaultDevmode(settings::PrinterHandle& printer) {
    // Without buffers the call only returns the size needed. A failure is negative, and the signed
    // comparison below turns it away as well.
    const LONG size = printer.DocumentProperties(nullptr, nullptr, 0);
    if (size <= static_cast<LONG>(kMinimumTabDevmodeSize)) return std::nullopt;
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    auto* devmode = reinterpret_cast<DEVMODEW*>(bytes.data());
    devmode->dmSize = sizeof(DEVMODEW);
    // Everything after the public structure counts as the driver's private area: a size of 1220
    // with a public part of 220 gives 1000.
    devmode->dmDriverExtra = static_cast<WORD>(size - static_cast<LONG>(sizeof(DEVMODEW)));
    if (printer.DocumentProperties(devmode, nullptr, DM_OUT_BUFFER) < 0) return std::nullopt;
    return bytes;
}

// Sets dmFields afresh, so that only orientation and paper are marked as chosen. Length and width
// are always written, but marked only when there is no paper code to name the paper. Paper and
// DEVMODE both count in tenths of a millimetre, so no conversion is needed.
void SelectTabPaper(DEVMODEW& devmode, const Paper& paper, std::int16_t orientation) {
    devmode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    if (paper.code == 0) devmode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
    devmode.dmPaperSize = static_cast<SHORT>(paper.code);
    devmode.dmPaperLength = static_cast<SHORT>(paper.length);
    devmode.dmPaperWidth = static_cast<SHORT>(paper.width);
    devmode.dmOrientation = orientation;
}

// The plug-ins' part, checked whole within the driver's private area
// before it is touched: it gets the tab-job flag and the default record.
bool MarkTabJobPart(std::vector<BYTE>& bytes, std::size_t privateOffset) {
    const auto* devmode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    // Added up in 64 bits, so a huge offset cannot wrap round and pass the checks. With dmSize 220
    // and an offset of 100 the part starts at byte 320. It has to fit both the private size the
    // DEVMODE states and the buffer really held.
    const std::uint64_t start = std::uint64_t{devmode->dmSize} + privateOffset;
    if (std::uint64_t{privateOffset} + driver_shared::kPrivateDevmodeSize > devmode->dmDriverExtra ||
        start + driver_shared::kPrivateDevmodeSize > bytes.size()) {
        return false;
    }
    const driver_shared::PartBytes part{bytes.data() + start, driver_shared::kPrivateDevmodeSize};
    // A word that cannot be read counts as 0.
    const auto word = [&](std::uint32_t offset) { return driver_shared::LoadPartWord(part, offset).value_or(0); };
    if (word(driver_shared::kPartSizeOffset) < driver_shared::kPrivateDevmodeSize ||
        word(driver_shared::kPartSignatureOffset) != driver_shared::kPrivateDevmodeSignature ||
        word(driver_shared::kPartVersionOffset) != settings::SchemaSignature() ||
        static_cast<std::int32_t>(word(driver_shared::kPartExtensionTagOffset)) !=
            driver_shared::kPrivateDevmodeExtensionTag ||
        static_cast<std::int32_t>(word(driver_shared::kPartExtensionLengthOffset)) !=
            driver_shared::kPrivateDevmodeExtensionLength) {
        return false;
    }
    BYTE* q = bytes.data() + start;
    // Nothing is written before every check has passed, so a false return leaves the buffer as it
    // was.
    q[driver_shared::kPartTabJobFlagOffset] = 1;
    std::memcpy(q + driver_shared::kPartRecordOffset, settings::DefaultCoreData().Bytes(), settings::kCoreDataSize);
    return true;
}

// The device context of the tab job; a document it still has open when it
// goes is aborted.
class TabJobContext {
public:
    // Takes over the context, which may be null; the caller tests Dc() before using it.
    explicit TabJobContext(HDC dc) : dc_(dc) {}
    ~TabJobContext() {
        if (dc_ == nullptr) return;
        if (open_) AbortDoc(dc_);
        DeleteDC(dc_);
    }
    TabJobContext(const TabJobContext&) = delete;
    TabJobContext& operator=(const TabJobContext&) = delete;

    HDC Dc() const { return dc_; }
    // To be called only once StartDocW has succeeded, because from then on the destructor aborts
    // the document.
    void Opened() { open_ = true; }
    // Ends the page and the document and deletes the context.
    bool End() {
        // Cleared before the calls below, so the destructor does not abort a document that End has
        // already tried to finish.
        open_ = false;
        const bool ended = EndPage(dc_) > 0;
        // EndDoc stands first in the condition so that it runs even when EndPage failed; the
        // result still needs both.
        const bool done = EndDoc(dc_) > 0 && ended;
        DeleteDC(dc_);
        // Keeps the destructor from deleting the context a second time.
        dc_ = nullptr;
        return done;
    }

private:
    HDC dc_;
    bool open_ = false;
};

// A job's level-2 information, with its texts kept alive.
struct JobInfo {
    // The texts of the structure are pointers into this same buffer. Moving a JobInfo keeps them
    // valid, whereas a copy would still point into the old buffer.
    std::vector<BYTE> bytes;
    JOB_INFO_2W* Info() { return reinterpret_cast<JOB_INFO_2W*>(bytes.data()); }
};

std::optional<JobInfo> ReadJob(HANDLE printer, DWORD jobId) {
    DWORD needed = 0;
    // This first call is expected to fail and only reports the size needed.
    GetJobW(printer, jobId, 2, nullptr, 0, &needed);
    if (needed < sizeof(JOB_INFO_2W)) return std::nullopt;
    JobInfo job{std::vector<BYTE>(needed)};
    // The job may have gone or grown since the size was asked for; that also counts as no
    // information.
    if (!GetJobW(printer, jobId, 2, job.bytes.data(), needed, &needed)) return std::nullopt;
    return job;
}

std::int32_t Slot(DWORD jobId) { return static_cast<std::int32_t>(jobId); }

// Paused, given the highest priority and the main job's place (the main
// job takes the tab job's), then resumed.
void SequenceTabJob(HANDLE printer, HANDLE admin, DWORD mainJobId, DWORD tabJobId, const JobNotifications& changes) {
    // Both jobs are read before anything changes, so the positions exchanged below are those from
    // before the pause.
    std::optional<JobInfo> main = ReadJob(printer, mainJobId);
    std::optional<JobInfo> tabJob = ReadJob(printer, tabJobId);
    if (!tabJob) return;
    JOB_INFO_2W* tabInfo = tabJob->Info();
    const bool paused = SetJobW(printer, tabJobId, 0, nullptr, JOB_CONTROL_PAUSE) != FALSE;
    // The predicates are waited for only after the matching SetJobW call succeeded, since a
    // refused change would bring no notification to wait for.
    if (paused) changes.Wait(JobPausedPredicate({Slot(tabJobId), 0, 0, 0}));
    tabInfo->Priority = kTabJobPriority;
    if (main) {
        JOB_INFO_2W* mainInfo = main->Info();
        // These pointers borrow from the main job's buffer, so main has to live until the tab job
        // has been written back.
        tabInfo->pNotifyName = mainInfo->pNotifyName;
        tabInfo->pUserName = mainInfo->pUserName;
        // With the main job at 3 and the tab job at 5, the main job is sent to 5 first and the tab
        // job then to 3.
        std::swap(tabInfo->Position, mainInfo->Position);
        if (SetJobW(admin, mainJobId, 2, main->bytes.data(), 0)) {
            changes.Wait(JobPositionPredicate(mainJobId, mainInfo->Position));
        }
    } else {
        // When the main job cannot be read there is no place to take over, so the tab job goes to
        // the front of the queue.
        tabInfo->Position = 1;
    }
    if (SetJobW(admin, tabJobId, 2, tabJob->bytes.data(), 0)) {
        changes.Wait(JobPositionPredicate(tabJobId, tabInfo->Position));
    }
    // Resumes only what was paused here; if the pause was refused, the job's state is left alone.
    if (paused && SetJobW(printer, tabJobId, 0, nullptr, JOB_CONTROL_RESUME)) {
        changes.Wait(JobNotPausedPredicate({Slot(tabJobId), 0, 0, 0}));
    }
}

// Both values are in pixels of the upright drawing, before a landscape page is turned.
struct TabPage {
    wxRect rect;
    double fontPixels;
};

// The tab's rectangle on the page and the font height in pixels; none for
// a page without size.
std::optional<TabPage> LayOutTabPage(HDC dc, const DEVMODEW& devmode, const TabPapers& papers, const TabSetValues& set,
                                     std::uint8_t tabNumber, bool portrait) {
    const int horizontal = GetDeviceCaps(dc, HORZRES);
    const int vertical = GetDeviceCaps(dc, VERTRES);
    // The paper sizes are divisors further down, so a zero must not get past these two checks.
    if (horizontal == 0 || vertical == 0 || devmode.dmPaperWidth == 0 || devmode.dmPaperLength == 0) {
        return std::nullopt;
    }
    if (papers.tab.width == 0 || papers.tab.length == 0) return std::nullopt;
    // Tab numbers start at 1 and the geometry counts from 0. CreateTabDocument refuses number 0,
    // which would wrap round in this subtraction.
    const TabGeometry geometry =
        ComputeTabGeometry(10, papers.tab.width, papers.tab.length, papers.base.width, papers.base.length,
                           set.spaceAbove, set.spaceBelow, set.height, set.tabCount, tabNumber - 1u, kNoShift);
    // Pixels per micrometre across the upright tab paper. On a landscape page the paper's width
    // runs along the vertical resolution, so the two resolutions change places.
    const double scaleX =
        static_cast<double>(portrait ? horizontal : vertical) / (papers.tab.width * kMicrometresPerTenth);
    const double scaleY =
        static_cast<double>(portrait ? vertical : horizontal) / (papers.tab.length * kMicrometresPerTenth);
    const DeviceTabGeometry device = ScaleTabGeometry(geometry, scaleX, scaleY, 0, 0);
    const auto& p = device.points;
    // Both corner points belong to the tab, hence the + 1: from x = 100 to x = 149 is a width of
    // 50.
    const wxRect rect(p[kTabLowerFoot].x, p[kTabUpperOuter].y, p[kTabLowerOuter].x - p[kTabLowerFoot].x + 1,
                      p[kTabLowerOuter].y - p[kTabUpperOuter].y + 1);
    // Points become inches, then micrometres, then pixels. A size of 72 is 25400 micrometres,
    // which at 600 pixels per inch makes 600 pixels.
    return TabPage{rect, set.fontSize / 72 * 25400 * scaleY};
}

// The clipping region and world transform of the page, put back when the
// tab is drawn.
class SavedPageState {
public:
    // GetClipRgn copies into an existing region, so an empty one is made first. Any result but 1
    // means there is no clip to keep, and the null handle then makes the destructor remove the
    // clip altogether.
    explicit SavedPageState(HDC dc) : dc_(dc), clip_(CreateRectRgn(0, 0, 0, 0)) {
        if (GetClipRgn(dc_, clip_) != 1) {
            DeleteObject(clip_);
            clip_ = nullptr;
        }
        GetWorldTransform(dc_, &transform_);
    }
    ~SavedPageState() {
        // The transform is written back only if the page was turned; a portrait page never changes
        // it.
        if (turned_) SetWorldTransform(dc_, &transform_);
        SelectClipRgn(dc_, clip_);
        if (clip_ != nullptr) DeleteObject(clip_);
    }
    SavedPageState(const SavedPageState&) = delete;
    SavedPageState& operator=(const SavedPageState&) = delete;

    void Turned() { turned_ = true; }

private:
    HDC dc_;
    HRGN clip_;
    XFORM transform_{};
    bool turned_ = false;
};

// A landscape page turns the drawing so that (x, y) lands on (H - y, x).
RECT TurnForLandscape(HDC dc, const wxRect& tab, SavedPageState& saved) {
    const int horizontal = GetDeviceCaps(dc, HORZRES);
    const int vertical = GetDeviceCaps(dc, VERTRES);
    // The rotation alone takes (x, y) to (-y, x); the translation added after it moves the result
    // right by the page width. With a width of 7016, (100, 200) lands on (6816, 100). In the other
    // order the shift would be rotated too.
    const XFORM rotation{0, 1, -1, 0, 0, 0};
    const XFORM translation{1, 0, 0, 1, static_cast<float>(horizontal), 0};
    ModifyWorldTransform(dc, &rotation, MWT_RIGHTMULTIPLY);
    ModifyWorldTransform(dc, &translation, MWT_RIGHTMULTIPLY);
    saved.Turned();
    POINT corners[2] = {{tab.x, tab.y}, {tab.x + tab.width - 1, tab.y + tab.height - 1}};
    // Runs the corners through the transform just set, which gives the turned box in device units
    // for the clip.
    if (!LPtoDP(dc, corners, 2)) {
        return {horizontal - tab.y - tab.height + 1, vertical - tab.width, horizontal - tab.y, vertical};
    }
    // Turning changes which corner is left and which is right. With a width of 7016, y = 200 and y
    // = 299 become x = 6816 and x = 6717.
    return {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
            std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

// Clip regions are in device units and ignore the world transform, so a landscape page needs its
// box turned beforehand.
void ClipTo(HDC dc, const RECT& box) {
    HRGN region = CreateRectRgn(box.left, box.top, box.right, box.bottom);
    SelectClipRgn(dc, region);
    DeleteObject(region);
}

void DrawTabPage(HDC dc, const TabPage& page, const TabSetValues& set, std::int32_t tabId, const std::string& text,
                 bool portrait) {
    // Declared before the wrapper, so it is destroyed after it: the wrapper first puts back pen,
    // brush and font, then clip and transform are restored.
    SavedPageState saved(dc);
    const wxRect& r = page.rect;
    ClipTo(dc, portrait ? RECT{r.x, r.y, r.x + r.width - 1, r.y + r.height - 1} : TurnForLandscape(dc, r, saved));
    PrinterHdcDC wrapped(dc);
    // The rectangle is passed upright even for landscape, because the world transform does the
    // turning.
    DrawTab(wrapped, r, set.orientation, set.position, tabId, 10, set.height, set.textPosition, set.lineSpacing,
            set.bold, set.italic, page.fontPixels, set.fontName.c_str(), wxColour(0, 0, 0),
            settings::Utf8ToWideText(text), kTabPrint);
}

// Apart from the tab text, which is copied, the pointers are borrowed from the caller and must
// stay valid until RunTabJob returns.
struct Arguments {
    HANDLE printer;
    const char16_t* printerName;
    const char16_t* outputFile;
    const char16_t* documentName;
    DWORD mainJobId;
    std::int16_t orientation;
    settings::TabDescriptor tab;
    std::string tabText;
    const settings::CoreData* settings;
    std::size_t privateOffset;
};

// Prepares the DEVMODE, starts the job, moves it in the queue, draws the page and waits for the
// spooler. Any false return after Opened and before End leaves through the context's destructor,
// which aborts the document.
bool RunTabJob(const Arguments& a) {
    settings::PrinterHandle printer(a.printer);
    // The caller's handle is preferred; the printer is opened by name only if that handle is not
    // usable.
    if (!printer.IsUsable()) printer.Open(a.printerName, settings::kPrinterUseAccess);
    if (!printer.IsUsable()) return false;
    std::optional<std::vector<BYTE>> bytes = DefaultDevmode(printer);
    if (!bytes) return false;
    // The caller's settings shape the tab itself, while the DEVMODE of the job carries the default
    // record instead.
    const TabSetValues set = ReadTabSetValues(*a.settings, a.tab.tabSet);
    const TabPapers papers = FindTabPapers(printer, set.pageSizeId);
    auto* devmode = reinterpret_cast<DEVMODEW*>(bytes->data());
    SelectTabPaper(*devmode, papers.tab, a.orientation);
    if (!MarkTabJobPart(*bytes, a.privateOffset)) return false;
    // Paper and private part are both in place by now, so the driver can work them into the
    // DEVMODE before the context is made from it.
    printer.DocumentProperties(devmode, devmode, DM_IN_BUFFER | DM_OUT_BUFFER);
    const std::u16string name = printer.PrinterName();
    TabJobContext context(CreateDCW(u"WINSPOOL", name.c_str(), nullptr, devmode));
    if (context.Dc() == nullptr) return false;
    // World transforms work only in this mode, and the landscape turn depends on them.
    SetGraphicsMode(context.Dc(), GM_ADVANCED);

    settings::PrinterHandle admin;
    admin.Open(a.printerName, settings::kPrinterFullAccess);
    // Notifications come from the full-access handle if it could be opened, otherwise from the
    // ordinary one.
    const JobNotifications changes(admin.Handle() != nullptr ? admin.Handle() : printer.Handle());
    const bool probes = printer.PortName() != kFilePort;
    if (probes) RunProbeJobs(printer, devmode, changes.Handle());
    const DOCINFOW info{sizeof(DOCINFOW), a.documentName != nullptr ? a.documentName : kDefaultDocumentName,
                        a.outputFile, u"RAW", DI_ROPS_READ_DESTINATION};
    const int job = StartDocW(context.Dc(), &info);
    // The second round runs even if the document did not start; only after it is the job number
    // tested.
    if (probes) RunProbeJobs(printer, devmode, changes.Handle());
    if (job <= 0) return false;
    context.Opened();
    // The job takes its place in the queue before its page is started.
    SequenceTabJob(printer.Handle(), admin.Handle(), a.mainJobId, static_cast<DWORD>(job), changes);
    StartPage(context.Dc());
    if (set.tabCount == 0) return false;
    const bool portrait = a.orientation == DMORIENT_PORTRAIT;
    const std::optional<TabPage> page = LayOutTabPage(context.Dc(), *devmode, papers, set, a.tab.number, portrait);
    if (!page) return false;
    DrawTabPage(context.Dc(), *page, set, papers.tabId, a.tabText, portrait);
    // The document has to be ended before the wait, since the spooler cannot finish a job that is
    // still being written.
    if (!context.End()) return false;
    // Without a notification the end of the job cannot be confirmed, so the result is false
    // although the document was already ended.
    if (!changes.Valid()) return false;
    JobFinishedPredicate finished({job, 0, 0, 0});
    return WaitForJobNotification(changes.Handle(), &finished);
}

}  // namespace

BYTE CreateTabDocument(HANDLE printer, const char16_t* printerName, const char16_t* outputFile,
                       const char16_t* documentName, DWORD mainJobId, std::int16_t orientation, int /*scale*/,
                       std::size_t tabSize, const void* tab, std::size_t settingsSize,
                       const settings::CoreData* settings, std::size_t privateOffset) {
    const std::lock_guard lock(TabDocumentLock());
    // The sizes must match exactly before the untyped tab block is decoded and the settings are
    // read.
    if (settingsSize != settings::kCoreDataSize || settings == nullptr || tabSize != driver_shared::kTabArgumentSize ||
        tab == nullptr || printerName == nullptr || privateOffset == 0) {
        return 0;
    }
    const char* text = nullptr;
    const settings::TabDescriptor descriptor =
        driver_shared::DecodeTabArgument(static_cast<const std::uint8_t*>(tab), &text);
    // Only tab sets 0 and 1 are accepted, and tab numbers count from 1.
    if (descriptor.tabSet > 1 || descriptor.number == 0) return 0;
    // No exception from the job reaches the caller. Unwinding destroys the context on the way, so
    // a document still open is aborted and the result is 0.
    try {
        const Arguments arguments{printer,   printerName,  outputFile, documentName,
                                  mainJobId, orientation,  descriptor, text != nullptr ? text : "",
                                  settings,  privateOffset};
        return RunTabJob(arguments) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace tab
