// The render side of the simulated PostScript driver for one device
// context: it loads the rendering plug-in, settles the job's DEVMODE with
// it, lets it hook the driver functions and shape the page metrics, and
// renders a document whose PostScript, the driver's and the plug-in's
// alike, goes into the job's spool file.
//
// The order of the calls is the driver's: DllGetClassObject, the plug-in
// object, PublishDriverInterface, GetInfo, DevMode (size, default, convert
// or merge), EnableDriver, EnablePDEV, GetPDEVAdjustment; then per
// document DrvStartDoc, per page DrvStartPage, drawing, DrvSendPage, and
// DrvEndDoc, each through the plug-in's hook where it has one, with
// Command at each injection point of the PostScript; finally DisablePDEV,
// DisableDriver and the release of the plug-in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "hosts/ps-driver/driver_helper.h"
#include "hosts/ps-driver/job/page_setup.h"
#include "hosts/ps-driver/job/spool_job.h"
#include "hosts/ps-driver/ppd/ppd_feature_code.h"
#include "hosts/ps-driver/render_plugin.h"
#include "hosts/ps-driver/sim_device.h"
#include "winapi/printer_driver_ps.h"

namespace psdriver {

struct SessionOptions {
    std::u16string printerName;
    // Empty: the driver renders alone, without a plug-in.
    std::u16string pluginPath;
    DriverHelper::Offers helperOffers;
    // Driver functions the driver does not offer (DDI indices).
    std::set<ULONG> withheldDriverFunctions;
    // Whether the session keeps a record of every injection call and
    // tallies of the pieces the job spooled (Injections(), Spool().Tallies()).
    bool keepRecords = true;
    // Called after each page has been sent, with its number.
    std::function<void(int page)> afterPage;
    // Set when the graphics engine drives the session (a device context
    // made through the driver module): the engine's printer handle, on
    // which the engine starts and ends the jobs that the driver writes.
    // Such a document's prolog defines the driver's font procedures and its
    // set-up selects the page through the device's features; every
    // document's prolog defines the procedures around its features.
    HANDLE enginePrinter = nullptr;
};

struct InjectionCall {
    DWORD point;
    HRESULT result;
    DWORD answer;
};

class PsDriverSession {
public:
    explicit PsDriverSession(SessionOptions options);
    ~PsDriverSession();
    PsDriverSession(const PsDriverSession&) = delete;
    PsDriverSession& operator=(const PsDriverSession&) = delete;

    // Opens the printer, reads its PPD, loads the plug-in, creates its
    // object and publishes the driver's helper; the first failing HRESULT.
    // Without a plug-in only the printer is opened and its PPD read. The
    // job's DEVMODE takes the PPD's public defaults, and the job carries
    // the code of the PPD's features that its core part selects.
    HRESULT Load();
    // DevMode: the part's size, a default part in the job's DEVMODE, and,
    // for an application's DEVMODE, its public fields and a conversion or
    // merge of its private part (which follows its core part) into the job's.
    // Without a plug-in the job's DEVMODE has no plug-in part and takes the
    // application's public fields and core part.
    HRESULT PrepareDevmode(DevmodeBuffer* applicationDevmode = nullptr, DWORD mode = OEMDM_CONVERT);
    // EnableDriver, the page metrics of the job's DEVMODE, EnablePDEV and
    // GetPDEVAdjustment; without a plug-in, the driver's own metrics.
    HRESULT Enable();
    // One document of `pages` pages, each with a frame, a filled square and
    // a line of text, handed to the spooler at the end of each page; false
    // when the job cannot be started, written or ended, with the spooler's
    // error in Spool().Error(). The pages after a failed write are not drawn.
    bool PrintDocument(const std::u16string& name, int pages);
    // DisablePDEV, DisableDriver.
    void Disable();

    RenderPlugin& Plugin() { return plugin_; }
    DevmodeBuffer& JobDevmode() { return *jobDevmode_; }
    DEVOBJ* Device() { return &device_.devobj; }
    SURFOBJ& Surface() { return surface_; }

    const GDIINFO& DriverGdiInfo() const { return driverGdiInfo_; }
    const GDIINFO& GdiInfo() const { return gdiInfo_; }
    const RECTL& DriverImageableArea() const { return driverImageableArea_; }
    const RECTL& ImageableArea() const { return imageableArea_; }
    HRESULT AdjustmentResult() const { return adjustmentResult_; }
    BOOL AdjustmentDone() const { return adjustmentDone_; }
    const DRVENABLEDATA& PluginHooks() const { return pluginHooks_; }
    const std::vector<InjectionCall>& Injections() const { return injections_; }
    const SpoolJob& Spool() const { return spool_; }

    // The entry the engine calls for a driver function: the plug-in's hook
    // when it has one, else the driver's own; null when neither exists.
    template <class Function>
    Function Entry(ULONG index) const {
        return index < engineTable_.size() ? reinterpret_cast<Function>(engineTable_[index]) : nullptr;
    }

    // The document, its pages and its end as the driver functions see
    // them: an engine-driven session takes up the engine's job first and
    // hands each page to the spooler at its end.
    void BeginDocument(const std::u16string& name, DWORD jobId);
    void EndDocumentPage();
    void EndDocument(bool aborted);

    // What the driver functions and the helper write.
    void WriteDriverText(std::string_view text);
    // False once the job has failed.
    bool WritePluginPiece(const void* bytes, DWORD size);
    void WriteDocumentHeader(const std::u16string& name);
    void WritePageHeader();
    void WritePageTrailer();
    void WriteDocumentTrailer();
    // A device pixel position as PostScript points from the lower left
    // corner of the sheet: "x y".
    std::string PointText(const POINTL& pixel) const;
    double PixelsToPoints(LONG pixels, bool horizontal) const;

    bool HasPlugin() const { return !options_.pluginPath.empty(); }
    bool EngineDriven() const { return options_.enginePrinter != nullptr; }

private:
    void TakeApplicationDevmode(DevmodeBuffer& applicationDevmode);
    void Inject(DWORD point);
    void DrawPage(int page);
    void BuildEngineTable();
    std::string DeviceSetupFeatures() const;
    std::string PpdFeatures(JobSection section) const;
    void DecideInputSlot(DecidedFeatures& decided) const;
    std::string ResolutionOption() const;

    SessionOptions options_;
    HANDLE printer_ = nullptr;
    std::optional<psdriverui::PpdDescription> ppd_;
    RenderPlugin plugin_;
    DriverHelper* helper_ = nullptr;
    std::unique_ptr<DevmodeBuffer> jobDevmode_;
    SimDevice device_;
    SURFOBJ surface_{};
    std::vector<DRVFN> driverFunctions_;
    DRVENABLEDATA pluginHooks_{};
    std::array<PFN, 128> engineTable_{};
    PageGeometry page_{};
    GDIINFO driverGdiInfo_{};
    GDIINFO gdiInfo_{};
    RECTL driverImageableArea_{};
    RECTL imageableArea_{};
    HRESULT adjustmentResult_ = E_FAIL;
    BOOL adjustmentDone_ = FALSE;
    bool enabled_ = false;
    std::vector<InjectionCall> injections_;
    DWORD currentPoint_ = 0;
    SpoolJob spool_;
    std::u16string documentName_;
    int pagesPrinted_ = 0;
};

}  // namespace psdriver
