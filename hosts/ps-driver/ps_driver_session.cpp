/*
 * Drives one print job of the simulated driver from opening the printer to the last line of
 * PostScript. Load, PrepareDevmode and Enable must succeed in that order, because each uses what
 * the one before it set up: the printer and plug-in, then the job's DEVMODE, then the page
 * metrics. Printing goes through one table of entries in which plug-in hooks replace driver
 * functions, and those functions write through the session's document and page methods. Driver
 * text and plug-in pieces meet in the one spool job, so the order of the calls here is the order
 * of the PostScript.
 */
#include "hosts/ps-driver/ps_driver_session.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ppd_devmode_defaults.h"
#include "hosts/ps-driver/driver_functions.h"
#include "hosts/ps-driver/job/device_fonts.h"
#include "hosts/ps-driver/job/ps_number.h"
#include "hosts/ps-driver/ppd/ppd_bins.h"
#include "hosts/ps-driver/ppd/ppd_feature_code.h"

namespace psdriver {

namespace {

constexpr double kPointsPerInch = 72.0;

constexpr SHORT kCustomPaperCode = 0x7FFF;

constexpr char kInputSlotFeature[] = "InputSlot";

std::string AsciiText(const std::u16string& text) {
    std::string ascii;
    for (char16_t c : text) ascii.push_back(c >= 0x20 && c < 0x7F && c != '(' && c != ')' ? static_cast<char>(c) : '?');
    return ascii;
}

// The procedures through which a document's set-up selects its features:
// each runs on its own, and one that fails leaves the rest going.
constexpr char kFeatureProcedures[] =
    "/featurebegin { countdictstack mark } bind def\n"
    "/featurecleanup { stopped pop cleartomark countdictstack exch sub dup 0 gt { { end } repeat } { pop } ifelse }"
    " bind def\n";

std::string Feature(const std::string& keyword, const std::string& option, const std::string& code) {
    return FeatureText({keyword, option, code});
}

// The option keyword of the DEVMODE's form: its name without blanks, or
// the sheet's size in points for a custom size or a paper without a name.
std::string PageSizeOption(const DEVMODEW& devmode, const std::string& width, const std::string& height) {
    std::string name;
    // A form name counts only when dmFields marks it as set. "A4 Small" gives A4Small; a custom
    // paper of 612 by 792 points gives 612x792, as does a name in which no printable ASCII is
    // left.
    if (devmode.dmPaperSize != kCustomPaperCode && (devmode.dmFields & DM_FORMNAME) != 0) {
        for (const char16_t c : devmode.dmFormName) {
            if (c == u'\0') break;
            if (c > 0x20 && c < 0x7F) name.push_back(static_cast<char>(c));
        }
    }
    return name.empty() ? width + "x" + height : name;
}

}  // namespace

// The back pointer lets a driver function that is given just the device handle find its session.
// It stays right because the session cannot be copied or assigned.
PsDriverSession::PsDriverSession(SessionOptions options) : options_(std::move(options)) { device_.session = this; }

PsDriverSession::~PsDriverSession() {
    // Disable calls into the plug-in, so it has to come before Unload frees the module. The
    // session's own hold on the helper goes after the plug-in object has been released.
    Disable();
    plugin_.Unload();
    if (helper_ != nullptr) helper_->Release();
    // An engine's printer handle is borrowed and stays open for the engine; only a handle opened
    // by Load is closed here.
    if (printer_ != nullptr && !EngineDriven()) ClosePrinter(printer_);
}

HRESULT PsDriverSession::Load() {
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (EngineDriven()) {
        printer_ = options_.enginePrinter;
    } else if (!OpenPrinterW(options_.printerName.data(), &printer_, &defaults)) {
        return E_FAIL;
    }
    spool_.KeepTallies(options_.keepRecords);
    // A printer without a PPD is no error: ppd_ stays empty and the later steps leave out the
    // PPD's defaults and features.
    if (const std::optional<std::filesystem::path> ppd = psdriverui::ReadPrinterPpdFile(printer_)) {
        ppd_ = psdriverui::PpdDescription::Read(*ppd);
    }
    if (!HasPlugin()) return S_OK;
    if (!plugin_.LoadModule(options_.pluginPath)) return E_FAIL;
    const HRESULT created = plugin_.Create();
    if (FAILED(created)) return created;
    DWORD requested = 0;
    DWORD needed = 0;
    plugin_.Plugin()->GetInfo(OEMGI_GETREQUESTEDHELPERINTERFACES, &requested, sizeof requested, &needed);
    helper_ = DriverHelper::Create(options_.helperOffers);
    return plugin_.Plugin()->PublishDriverInterface(helper_);
}

HRESULT PsDriverSession::PrepareDevmode(DevmodeBuffer* applicationDevmode, DWORD mode) {
    if (!HasPlugin()) {
        jobDevmode_ = std::make_unique<DevmodeBuffer>(0);
        if (ppd_) psdriverui::TakePpdDefaults(*ppd_, *jobDevmode_->Public());
        if (applicationDevmode != nullptr) TakeApplicationDevmode(*applicationDevmode);
        return S_OK;
    }
    IPrintOemPS2* plugin = plugin_.Plugin();
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer_;
    param.hModule = plugin_.Module();
    // The first call only asks for the size of the plug-in's private part, which must be known
    // before the job's buffer can be allocated.
    HRESULT result = plugin->DevMode(OEMDM_SIZE, &param);
    if (FAILED(result)) return result;
    const DWORD partSize = param.cbBufSize;
    jobDevmode_ = std::make_unique<DevmodeBuffer>(partSize);
    // The PPD's defaults go in before the plug-in's default call, so the plug-in finds them in the
    // public DEVMODE it is handed and can build on them.
    if (ppd_) psdriverui::TakePpdDefaults(*ppd_, *jobDevmode_->Public());

    param.pPublicDMOut = jobDevmode_->Public();
    param.pOEMDMOut = jobDevmode_->PluginPart().data();
    param.cbBufSize = partSize;
    result = plugin->DevMode(OEMDM_DEFAULT, &param);
    if (FAILED(result) || applicationDevmode == nullptr) return result;

    // The application's public fields and core part become the job's; the
    // plug-in settles its own part.
    TakeApplicationDevmode(*applicationDevmode);
    // The input pointers stay null for the size and default calls and are set only for this one.
    // The output still holds the default part, which the plug-in now converts or merges into.
    param.pPublicDMIn = applicationDevmode->Public();
    param.pOEMDMIn = applicationDevmode->PluginPart().data();
    return plugin->DevMode(mode, &param);
}

void PsDriverSession::TakeApplicationDevmode(DevmodeBuffer& applicationDevmode) {
    DEVMODEW& job = *jobDevmode_->Public();
    // dmDriverExtra describes the bytes behind this buffer's own public part, and the copy below
    // would replace it with the application's count. If the job has 1000 extra bytes and the
    // application 600, it must still say 1000 afterwards.
    const WORD driverExtra = job.dmDriverExtra;
    std::memcpy(&job, applicationDevmode.Public(), sizeof(DEVMODEW));
    job.dmSize = sizeof(DEVMODEW);
    job.dmDriverExtra = driverExtra;
    // The length copied is that of the application's core part, so the job's core part must be at
    // least as long.
    const auto from = applicationDevmode.CorePart();
    std::copy(from.begin(), from.end(), jobDevmode_->CorePart().begin());
}

void PsDriverSession::BuildEngineTable() {
    engineTable_.fill(nullptr);
    // The driver's functions are entered first and the hooks second, so a hook wins wherever both
    // exist. A hook also fills the slot of a function the driver withholds. Indices beyond the
    // table are passed over, and Entry gives null for them.
    for (const DRVFN& function : driverFunctions_) {
        if (function.iFunc < engineTable_.size()) engineTable_[function.iFunc] = function.pfn;
    }
    for (ULONG i = 0; pluginHooks_.pdrvfn != nullptr && i < pluginHooks_.c; ++i) {
        const DRVFN& hook = pluginHooks_.pdrvfn[i];
        if (hook.iFunc < engineTable_.size()) engineTable_[hook.iFunc] = hook.pfn;
    }
}

HRESULT PsDriverSession::Enable() {
    IPrintOemPS2* plugin = plugin_.Plugin();
    if (plugin != nullptr) {
        // EnableDriver fills pluginHooks_, so it must run before the engine table is built from
        // it.
        const HRESULT result = plugin->EnableDriver(DDI_DRIVER_VERSION_NT5, sizeof pluginHooks_, &pluginHooks_);
        if (FAILED(result)) return result;
    }
    driverFunctions_ = DriverFunctionTable(options_.withheldDriverFunctions);
    BuildEngineTable();

    // The metrics come from the job's DEVMODE, so PrepareDevmode must have created it.
    page_ = PageGeometryOf(printer_, *jobDevmode_);
    driverGdiInfo_ = psdriver::DriverGdiInfo(page_);
    // The plug-in gets the working copies to change; the driver's own values are kept beside them
    // for comparison.
    gdiInfo_ = driverGdiInfo_;
    driverImageableArea_ = psdriver::DriverImageableArea(page_);
    imageableArea_ = driverImageableArea_;
    device_.devobj.dwSize = sizeof(DEVOBJ);
    device_.devobj.hPrinter = printer_;
    device_.devobj.hOEM = plugin_.Module();
    device_.devobj.pPublicDM = jobDevmode_->Public();
    device_.devobj.pOEMDM = plugin != nullptr ? jobDevmode_->PluginPart().data() : nullptr;

    if (plugin != nullptr) {
        // The plug-in receives the driver's own functions, not the merged table, so a hook that
        // calls on to the driver does not come back to itself.
        DRVENABLEDATA driverData{DDI_DRIVER_VERSION_NT5, static_cast<ULONG>(driverFunctions_.size()),
                                 driverFunctions_.data()};
        PDEVOEM state = nullptr;
        const HRESULT result = plugin->EnablePDEV(&device_.devobj, options_.printerName.data(), 0, nullptr,
                                                  sizeof gdiInfo_, &gdiInfo_, 0, nullptr, &driverData, &state);
        if (FAILED(result)) return result;
        device_.devobj.pdevOEM = state;
        // The outcome is only recorded. A plug-in that declines the adjustment does not make
        // Enable fail.
        adjustmentResult_ = plugin->GetPDEVAdjustment(&device_.devobj, PDEV_ADJUST_PAPER_MARGIN_TYPE, &imageableArea_,
                                                      sizeof imageableArea_, &adjustmentDone_);
    }
    enabled_ = true;
    // The handle is the address of the DEVOBJ, which is the first member of SimDevice, so it can
    // be cast back to either.
    surface_.dhpdev = DeviceHandleOf(device_);
    // The surface takes its size after EnablePDEV, so a resolution or page size changed by the
    // plug-in is what gets drawn on.
    surface_.sizlBitmap = {static_cast<LONG>(gdiInfo_.ulHorzRes), static_cast<LONG>(gdiInfo_.ulVertRes)};
    return S_OK;
}

bool PsDriverSession::PrintDocument(const std::u16string& name, int pages) {
    if (!enabled_ || !spool_.Open(printer_, name)) return false;
    // The DrvStartDoc entry takes a pointer to writable text, hence the copy.
    std::u16string documentName = name;
    pagesPrinted_ = 0;
    if (const auto startDoc = Entry<PFN_DrvStartDoc>(INDEX_DrvStartDoc))
        startDoc(&surface_, documentName.data(), spool_.JobId());
    for (int page = 1; page <= pages; ++page) {
        if (const auto startPage = Entry<PFN_DrvStartPage>(INDEX_DrvStartPage)) startPage(&surface_);
        DrawPage(page);
        if (const auto sendPage = Entry<PFN_DrvSendPage>(INDEX_DrvSendPage)) sendPage(&surface_);
        // A failed flush ends the pages, but DrvEndDoc is still called and the job is still
        // closed.
        if (!spool_.Flush()) break;
        if (options_.afterPage) options_.afterPage(page);
    }
    if (const auto endDoc = Entry<PFN_DrvEndDoc>(INDEX_DrvEndDoc)) endDoc(&surface_, 0);
    return spool_.Close();
}

void PsDriverSession::DrawPage(int page) {
    const LONG width = surface_.sizlBitmap.cx;
    const LONG height = surface_.sizlBitmap.cy;
    // All positions are multiples of a twentieth of the shorter side. On 4800 by 6600 pixels the
    // inset is 240: the frame runs from 240 to 4560 across, the square from 480 to 960, the
    // caption stands at 480, 1440 and the bar reaches from 1680 down to 1740.
    const LONG inset = std::min(width, height) / 20;
    PATHOBJ frame{{{inset, inset}, {width - inset, inset}, {width - inset, height - inset}, {inset, height - inset}},
                  true};
    PATHOBJ square{{{2 * inset, 2 * inset}, {4 * inset, 2 * inset}, {4 * inset, 4 * inset}, {2 * inset, 4 * inset}},
                   true};
    const std::string number = std::to_string(page);
    STROBJ caption{u"Page " + std::u16string(number.begin(), number.end()), {2 * inset, 6 * inset}};
    RECTL bar{2 * inset, 7 * inset, 6 * inset, 7 * inset + inset / 4};
    // An entry may be null when the driver withholds the function and no hook replaces it; that
    // part of the page is then left out.
    if (const auto realize = Entry<PFN_DrvRealizeBrush>(INDEX_DrvRealizeBrush)) {
        realize(nullptr, &surface_, nullptr, nullptr, nullptr, 0);
    }
    if (const auto stroke = Entry<PFN_DrvStrokePath>(INDEX_DrvStrokePath)) {
        stroke(&surface_, &frame, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    }
    if (const auto fill = Entry<PFN_DrvFillPath>(INDEX_DrvFillPath)) {
        fill(&surface_, &square, nullptr, nullptr, nullptr, 0, 0);
    }
    if (const auto text = Entry<PFN_DrvTextOut>(INDEX_DrvTextOut)) {
        text(&surface_, &caption, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    }
    if (const auto blit = Entry<PFN_DrvBitBlt>(INDEX_DrvBitBlt)) {
        blit(&surface_, nullptr, nullptr, nullptr, nullptr, &bar, nullptr, nullptr, nullptr, nullptr, 0);
    }
}

void PsDriverSession::Disable() {
    if (!enabled_) return;
    // Cleared first, so a second call, such as the destructor's after an explicit one, does
    // nothing. The plug-in's device goes before its driver, the reverse of Enable.
    enabled_ = false;
    if (plugin_.Plugin() == nullptr) return;
    plugin_.Plugin()->DisablePDEV(&device_.devobj);
    plugin_.Plugin()->DisableDriver();
}

void PsDriverSession::Inject(DWORD point) {
    if (plugin_.Plugin() == nullptr) return;
    // While Command runs, pieces the plug-in writes are tagged with this point by
    // WritePluginPiece; outside it they carry 0.
    currentPoint_ = point;
    // The preset value stays in the record when the plug-in leaves the answer untouched. A failing
    // result is recorded too, but does not stop the document.
    DWORD answer = 0xFFFFFFFF;
    const HRESULT result = plugin_.Plugin()->Command(&device_.devobj, point, nullptr, 0, &answer);
    currentPoint_ = 0;
    if (options_.keepRecords) injections_.push_back({point, result, answer});
}

void PsDriverSession::WriteDriverText(std::string_view text) {
    spool_.Write(PieceOrigin::Driver, 0, text.data(), static_cast<DWORD>(text.size()));
}

bool PsDriverSession::WritePluginPiece(const void* bytes, DWORD size) {
    return spool_.Write(PieceOrigin::Plugin, currentPoint_, bytes, size);
}

void PsDriverSession::WriteDocumentHeader(const std::u16string& name) {
    documentName_ = name;
    // Sizes are taken from the metrics the plug-in may have changed, so the header agrees with the
    // drawing surface.
    const std::string width = PsNumber(PixelsToPoints(gdiInfo_.szlPhysSize.cx, true));
    const std::string height = PsNumber(PixelsToPoints(gdiInfo_.szlPhysSize.cy, false));
    Inject(PSINJECT_BEGINSTREAM);
    Inject(PSINJECT_PSADOBE);
    WriteDriverText("%!PS-Adobe-3.0\n");
    WriteDriverText("%%Title: (" + AsciiText(name) + ")\n%%Creator: (simulated PostScript driver)\n");
    // The page count is not known yet, so it is deferred to the trailer. The bounding box is
    // rounded to whole points: 5100 pixels at 600 dpi give 612.
    WriteDriverText("%%Pages: (atend)\n%%BoundingBox: 0 0 " +
                    std::to_string(std::lround(PixelsToPoints(gdiInfo_.szlPhysSize.cx, true))) + " " +
                    std::to_string(std::lround(PixelsToPoints(gdiInfo_.szlPhysSize.cy, false))) + "\n");
    Inject(PSINJECT_COMMENTS);
    WriteDriverText("%%EndComments\n%%BeginProlog\n");
    // featurebegin leaves the depth of the dictionary stack and a mark; featurecleanup catches an
    // error, clears down to the mark and closes dictionaries left open. If the depth was 5 and is
    // now 7, it runs end twice. These must be defined before the set-up uses them.
    WriteDriverText(kFeatureProcedures);
    if (EngineDriven()) WriteDriverText(EncodingProlog());
    Inject(PSINJECT_BEGINPROLOG);
    Inject(PSINJECT_ENDPROLOG);
    WriteDriverText("%%EndProlog\n%%BeginSetup\n");
    Inject(PSINJECT_BEGINSETUP);
    if (EngineDriven()) {
        WriteDriverText(DeviceSetupFeatures());
    } else {
        WriteDriverText("<< /PageSize [" + width + " " + height + "] >> setpagedevice\n");
        WriteDriverText(PpdFeatures(JobSection::DocumentSetup));
    }
    Inject(PSINJECT_ENDSETUP);
    WriteDriverText("%%EndSetup\n");
}

std::string PsDriverSession::DeviceSetupFeatures() const {
    const std::string width = PsNumber(PixelsToPoints(gdiInfo_.szlPhysSize.cx, true));
    const std::string height = PsNumber(PixelsToPoints(gdiInfo_.szlPhysSize.cy, false));
    const std::string pageSize = "<</PageSize[" + width + " " + height + "]/ImagingBBox null>>setpagedevice\n";
    // Without a PPD the resolution is still named as a feature, but with no code to run.
    const std::string features =
        ppd_ ? PpdFeatures(JobSection::DocumentSetup) : Feature("Resolution", ResolutionOption(), "");
    return Feature("TROpCreator", "SimulatedPostScriptDriver", "") + Feature("TROpPPDVersion", "1", "") +
           Feature("PageSize", PageSizeOption(*jobDevmode_->Public(), width, height), pageSize) + features +
           "1 setlinecap 1 setlinejoin\n";
}

std::string PsDriverSession::ResolutionOption() const { return std::to_string(gdiInfo_.ulLogPixelsX) + "dpi"; }

// The PPD's features of a part of the job; the page's size, the
// resolution and the paper source follow the job's DEVMODE, as its metrics
// do.
std::string PsDriverSession::PpdFeatures(JobSection section) const {
    if (!ppd_) return {};
    // An empty option keeps the feature's code out. The document set-up writes the page size
    // itself, and PPD code for it could select another one.
    DecidedFeatures decided{
        {"PageSize", std::nullopt}, {"PageRegion", std::nullopt}, {"Resolution", ResolutionOption()}};
    DecideInputSlot(decided);
    std::string text;
    for (const FeatureInvocation& feature : SectionFeatureCode(*ppd_, jobDevmode_->CorePart(), section, decided)) {
        text += FeatureText(feature);
    }
    return text;
}

// The DEVMODE's paper source, through the printer's bins: a tray's option,
// or no tray code at all when the device chooses the tray by the paper. A
// source that is none of the bins leaves the part's selection.
void PsDriverSession::DecideInputSlot(DecidedFeatures& decided) const {
    const DEVMODEW& devmode = *jobDevmode_->Public();
    const std::optional<std::size_t> feature = ppd_->FindFeature(kInputSlotFeature);
    // With no entry made, the selection in the DEVMODE's core part stands. ppd_ must be set here,
    // which PpdFeatures checks before it calls.
    if ((devmode.dmFields & DM_DEFAULTSOURCE) == 0 || !feature) return;
    const SourceSlot slot = SlotOfSource(*ppd_, devmode.dmDefaultSource);
    if (slot.kind == SourceSlot::Kind::DeviceChooses) decided.emplace(kInputSlotFeature, std::nullopt);
    if (slot.kind == SourceSlot::Kind::Option) {
        decided.emplace(kInputSlotFeature, ppd_->Features()[*feature].options[slot.option].keyword);
    }
}

void PsDriverSession::BeginDocument(const std::u16string& name, DWORD jobId) {
    // The job has to be attached before the header is written, since the header goes straight to
    // the spool. Otherwise PrintDocument has already opened it.
    if (EngineDriven()) spool_.Attach(printer_, jobId);
    WriteDocumentHeader(name);
}

void PsDriverSession::EndDocumentPage() {
    WritePageTrailer();
    // PrintDocument flushes its own pages, so only an engine-driven page is handed over here.
    if (EngineDriven()) spool_.Flush();
}

void PsDriverSession::EndDocument(bool aborted) {
    // An aborted document gets no trailer, and Release is told that it was not completed.
    if (!aborted) WriteDocumentTrailer();
    if (EngineDriven()) spool_.Release(!aborted);
}

void PsDriverSession::WritePageHeader() {
    // Counted up before use, so the first page is 1; the trailer later reports the same counter as
    // the total.
    ++pagesPrinted_;
    const std::string page = std::to_string(pagesPrinted_);
    WriteDriverText("%%Page: " + page + " " + page + "\n");
    Inject(PSINJECT_PAGENUMBER);
    WriteDriverText("%%BeginPageSetup\n");
    Inject(PSINJECT_BEGINPAGESETUP);
    WriteDriverText(PpdFeatures(JobSection::PageSetup));
    // Page features and the text injected at the beginning of the page set-up come before the
    // save, so the page's restore does not undo them. What is injected at its end comes after the
    // save and is undone.
    WriteDriverText("/pagesave save def\n");
    Inject(PSINJECT_ENDPAGESETUP);
    WriteDriverText("%%EndPageSetup\n");
}

void PsDriverSession::WritePageTrailer() {
    // restore rolls back the state but not the marks on the page, so showpage can follow it and
    // still print them.
    WriteDriverText("pagesave restore showpage\n%%PageTrailer\n");
    Inject(PSINJECT_PAGETRAILER);
}

void PsDriverSession::WriteDocumentTrailer() {
    WriteDriverText("%%Trailer\n");
    Inject(PSINJECT_TRAILER);
    // This supplies the count that the header left as (atend).
    WriteDriverText("%%Pages: " + std::to_string(pagesPrinted_) + "\n");
    Inject(PSINJECT_EOF);
    WriteDriverText("%%EOF\n");
    Inject(PSINJECT_ENDSTREAM);
}

double PsDriverSession::PixelsToPoints(LONG pixels, bool horizontal) const {
    const ULONG resolution = horizontal ? gdiInfo_.ulLogPixelsX : gdiInfo_.ulLogPixelsY;
    // The product with a double comes first, so no fraction is lost to integer division: 300
    // pixels at 600 dpi are 36 points. Metrics without a resolution give 0 instead of a division
    // by zero.
    return resolution == 0 ? 0 : pixels * kPointsPerInch / resolution;
}

std::string PsDriverSession::PointText(const POINTL& pixel) const {
    const double x = PixelsToPoints(pixel.x + gdiInfo_.ptlPhysOffset.x, true);
    // Pixels count down from the top of the printable area and points up from the bottom of the
    // sheet. With a height of 6600 pixels, an offset of 100 and 600 dpi, pixel row 500 lies 6000
    // pixels above the lower edge, which is 720 points.
    const double y = PixelsToPoints(gdiInfo_.szlPhysSize.cy - (pixel.y + gdiInfo_.ptlPhysOffset.y), false);
    std::string text = PsNumber(x);
    text += ' ';
    AppendPsNumber(text, y);
    return text;
}

}  // namespace psdriver
