// The workers of the exports: binding the application to a printer,
// loading settings into it, the main dialog in the host's page, and the
// commit of an apply.
#include <vector>

#include "rules/layer/reset_unavailable_options.h"
#include "settings/defaults/validation.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/config/app_config.h"
#include "ui/app/device/port_address_resolver.h"
#include "ui/app/toolkit/host_page_embedding.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/page_app.h"
#include "winapi/property_sheet.h"

namespace kestrum {

namespace {

// The favourite selection (header bytes 4 to 8) and every field; the
// schema signature stays.
void CopyRecordBody(settings::CoreData& target, const settings::CoreData& source) {
    std::copy(source.Bytes() + 4, source.Bytes() + settings::kCoreDataSize, target.Bytes() + 4);
}

}  // namespace

void PrinterDriverApp::SetDriverDataFile(const wxString& fileName) {
    const size_t separator = fileName.find_last_of("/\\");
    driverDataFile_ = separator == wxString::npos ? fileName : fileName.Mid(separator + 1);
    const wxString lower = driverDataFile_.Lower();
    if (lower.EndsWith(".ppd")) driverKind_ = kPostScriptDriverKind;
    else if (lower.EndsWith(".xpi") || lower.EndsWith(".gpd")) driverKind_ = kOtherDriverKind;
    else driverKind_ = kPostScriptDriverKind;
}

void PrinterDriverApp::SetPrinterAndSettings(const settings::CoreData* record, const summary::DevModeSummary* summary,
                                             const char16_t* printerName) {
    if (printerName != nullptr) {
        printerName_ = FromUtf16(printerName);
        portName_.clear();
        deviceLink_.portKind = 0;
        settings::PrinterHandle printer;
        printer.Open(printerName, settings::kPrinterUseAccess);
        TakeDeviceAddress(printer);
        printer.Close();
    }
    deviceLink_.SendWakeUpProbe(device::kIdentityOid);
    ObserveInputSlot();
    if (!printerName_.empty()) LoadInstalledOptions();
    GetLastPaperNames();
    GetPaperList();
    GetBinList();
    LoadSettings(summary, record);
    TransferGlobalSettings(*this, kGlobalLoad, this, nullptr);
}

void PrinterDriverApp::TakeDeviceAddress(settings::PrinterHandle& printer) {
    std::vector<char16_t> port(kPortTextUnits + 1, u'\0');
    std::vector<char16_t> host(kPortTextUnits + 1, u'\0');
    std::vector<char16_t> queue(kPortTextUnits + 1, u'\0');
    std::uint8_t kind = 0;
    PortAddressResolver(&printer, port.data(), host.data(), queue.data(), &kind);
    deviceLink_.portKind = kind;
    portName_ = FromUtf16(port.data());
    deviceLink_.host = host.data();
    deviceLink_.remoteQueue = queue.data();
}

void PrinterDriverApp::ObserveInputSlot() {
    if (inputSlotObserved_) return;
    inputSlotObserved_ = true;
    engine_.AddFieldObserver(engine_.FieldAddress<settings::field::InputSlot>(),
                             MakeFunctionObserver(&PrinterDriverApp::OnInputSlotChanged, this));
}

// A load is one change for the sheet: the summary load that an observer
// makes while a load or a change is being told is part of it, and the
// sheet has heard of that already.
void PrinterDriverApp::LoadSettings(const summary::DevModeSummary* summary, const settings::CoreData* record) {
    const bool told = loadDepth_ > 0 || engine_.ChangeDepth() > 0;
    ++loadDepth_;
    struct Leaving {
        int& depth;
        ~Leaving() { --depth; }
    } leaving{loadDepth_};
    if (summary != nullptr && summary != &summary_) summary_ = *summary;
    ChangedFields every;
    if (record != nullptr) {
        settings::CoreData& live = engine_.Live();
        if (record != &live) {
            engine_.ForgetHistory();
            CopyRecordBody(live, *record);
        }
        settings::ValidateCoreData(live);
        // Nothing the installed units cannot give stays in a loaded record:
        // neither its control nor the next job keeps it.
        rules::ResetUnavailableOptions(engine_.Installed(), live, nullptr);
        for (const settings::FieldInfo& field : settings::kCoreDataFields) every.push_back(live.Bytes() + field.offset);
    } else if (summary != nullptr && driverKind_ == kPostScriptDriverKind &&
               UpdateSummaryPaperEntry(summary_, papers_)) {
        every.push_back(engine_.FieldAddress<settings::field::PageSize>());
        every.push_back(engine_.FieldAddress<settings::field::TargetPaperSize>());
    }
    engine_.NotifyChanges(every, change_flags::kAllReloaded);
    if (!told) SendChangedToSheet();
    if (mainDialog_ != nullptr) mainDialog_->RefreshFavoriteSelection(true);
}

void PrinterDriverApp::SendChangedToSheet() {
    if (hostWindow_ == nullptr || hostPage_ == nullptr) return;
    SendMessageW(GetParent(hostPage_), PSM_CHANGED, reinterpret_cast<WPARAM>(hostPage_), 0);
}

bool PrinterDriverApp::CreateMainDialog(HWND hostPage, std::uint8_t readOnly) {
    DestroyHostWindow();
    readOnly_ = readOnly;
    hostPage_ = hostPage;
    void* hostContainer = winapi::GetWindowNativeWidget(hostPage);
    hostWindow_ = NewHostPageFrame(hostContainer);
    SetTopWindow(hostWindow_);
    mainDialog_ = new kestrum::MainDialog(MakePageApp(*this));
    mainDialog_->SetHostPage(hostPage);
    if (!mainDialog_->Create(hostWindow_)) {
        mainDialog_->Destroy();
        mainDialog_ = nullptr;
        return false;
    }
    ShowInHostContainer(mainDialog_, hostContainer);
    mainDialog_->Show(true);
    RequestHostRoom(mainDialog_);
    return true;
}

void PrinterDriverApp::DestroyHostWindow() {
    if (hostWindow_ == nullptr) return;
    // The pages hear that the embedding ends; the main dialog's widget may
    // live in the host's page: it goes now, while the host's widget still
    // exists.
    if (mainDialog_ != nullptr) {
        if (!mainDialog_->IsBeingDeleted()) mainDialog_->CommitSettings(0, true);
        mainDialog_->Destroy();
    }
    mainDialog_ = nullptr;
    SetTopWindow(nullptr);
    hostWindow_->Destroy();
    hostWindow_ = nullptr;
    hostPage_ = nullptr;
}

// The main dialog stores the global settings into the configuration in
// one batch: nobody sees half of them, and the store is written once.
bool PrinterDriverApp::CommitMainDialog() {
    RegistryConfig::Batch batch(ApplicationConfig());
    mainDialog_->CommitSettings(1, false);
    return batch.Commit();
}

bool PrinterDriverApp::ApplyToHost(std::uint64_t recordSize, settings::CoreData* record, std::uint64_t summarySize,
                                   summary::DevModeSummary* summary) {
    if (mainDialog_ == nullptr || mainDialog_->IsBeingDeleted()) return true;
    if (!CommitMainDialog()) return true;
    if (record != nullptr && recordSize == settings::kCoreDataSize) *record = engine_.Live();
    if (summary != nullptr && summarySize == summary::kDevModeSummarySize) *summary = summary_;
    return false;
}

wxWindow* PrinterDriverApp::MainDialog() const { return mainDialog_; }

wxString PrinterDriverApp::GetCurrentHelpFile() const {
    return mainDialog_ != nullptr ? mainDialog_->GetCurrentHelpFile() : wxString();
}

}  // namespace kestrum
