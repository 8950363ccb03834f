#include "plugin-render/injection.h"

#include <memory>
#include <optional>
#include <string>

#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/job_settings.h"
#include "plugin-render/device/spool_piece_writer.h"
#include "plugin-render/module/module_state.h"
#include "plugin-render/module/print_notifier.h"
#include "plugin-render/pjl/driver_job_id.h"
#include "plugin-render/pjl/job_names.h"
#include "plugin-render/pjl/pjl_job_ticket.h"
#include "plugin-render/pjl/pjl_ticket_line.h"
#include "plugin-render/postscript/dsc_comments.h"
#include "plugin-render/postscript/ps_page_code.h"
#include "plugin-render/postscript/ps_setup_features.h"
#include "plugin-render/tab_sheets/tab_job_names.h"
#include "plugin-render/tab_sheets/tab_sheet_placement.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace ostrak {

namespace {

// One Command call: the writer exists when there is a helper and a device.
struct Injection {
    DEVOBJ* device;
    OemPdev* state;
    std::optional<SpoolPieceWriter> writer;
    // The settings built for a device without state.
    std::unique_ptr<settings::CoreData> builtSettings;
    // Where the tab sheets come from.
    const TabSheetSource* tabSheets;
};

// The job's settings at this call, kept in the device's state where it has
// one. Only called with a writer, so with a device.
const settings::CoreData& JobSettings(Injection& call) {
    if (call.state != nullptr) return call.state->settingsCache.Settings(*call.device, *call.state);
    call.builtSettings = std::make_unique<settings::CoreData>(BuildJobSettings(call.device, nullptr));
    return *call.builtSettings;
}

void ResetJobCounters(OemPdev* state) {
    if (state == nullptr) return;
    state->pageCount = 0;
    state->restorePending = 0;
    state->pageWantsTabSheets = 0;
}

std::string JobTicket(const settings::CoreData& settings, const OemPdev* state, const JobEnvironment& environment) {
    const std::optional<std::string> title = DocumentTitleUtf8(state);
    const std::optional<std::string> user = UserNameUtf8(environment);
    return BuildPjlJobTicket(settings, title, user);
}

// The ticket always holds its first line, so every job is framed by the
// envelope.
void BeginStream(Injection& call) {
    ResetJobCounters(call.state);
    if (call.writer) call.writer->Write(std::string(kUniversalExit) + "@PJL\r\n");
}

void PsAdobe(Injection& call) {
    if (!call.writer) return;
    const JobEnvironment& environment = CurrentJobEnvironment();
    const std::string jobId = MakeDriverJobId(environment);
    NotifyPrintJob(*call.device, jobId);
    const settings::CoreData& settings = JobSettings(call);
    call.writer->Write(PjlSetLine("DRIVERJOBID", jobId, PjlQuoting::Always) +
                       JobTicket(settings, call.state, environment));
    call.writer->Write("@PJL ENTER LANGUAGE = POSTSCRIPT\r\n");
}

// A process that renders a tab sheet is marked, so that it waits a moment
// before the module may be unloaded.
void NoteTabSheetJob(const OemPdev& state) {
    const std::u16string_view name(state.documentName.data());
    if (!name.empty() && !TabJobSeen() && IsTabSheetDocumentName(name)) MarkTabJobSeen();
}

void Comments(Injection& call) {
    if (!call.writer) return;
    if (call.state != nullptr) NoteTabSheetJob(*call.state);
    if (const std::optional<std::string> title = DocumentTitleUtf8(call.state)) {
        call.writer->Write(MakeDscComment("TitleEx", *title));
    }
    const std::optional<std::string> user = UserNameUtf8(CurrentJobEnvironment());
    if (user && !user->empty()) call.writer->Write(MakeDscComment("ForEx", *user));
}

TabSheetWrites TabWrites(Injection& call, const settings::CoreData& settings) {
    return {*call.writer, *call.device, call.state, settings, *call.tabSheets};
}

void BeginSetup(Injection& call) {
    if (!call.writer) return;
    const settings::CoreData& settings = JobSettings(call);
    WriteTabSetupCode(TabWrites(call, settings));
    call.writer->Write(MakeBitmapSizeComment(call.state) + BuildSetupFeatures(settings));
}

void EndSetup(Injection& call) {
    if (call.writer) call.writer->Write(BuildEndSetupCode());
}

void Trailer(Injection& call) {
    if (!call.writer || call.state == nullptr) return;
    call.writer->Write(BuildTrailerCode());
    WriteTabsAfterDocument(TabWrites(call, JobSettings(call)), call.state->pageCount);
}

void EndStream(Injection& call) {
    ResetJobCounters(call.state);
    if (call.writer) call.writer->Write(kUniversalExit);
}

// The page set-up code of the kept settings, made again only when they are
// built again.
const std::string& PageSetupCode(OemPdev& state, const settings::CoreData& settings) {
    const std::uint64_t build = state.settingsCache.Builds();
    if (state.pageSetupCodeBuild != build) {
        state.pageSetupCode = BuildPageSetupCode(settings);
        state.pageSetupCodeBuild = build;
    }
    return state.pageSetupCode;
}

void BeginPageSetup(Injection& call) {
    if (call.state == nullptr) return;
    ++call.state->pageCount;
    if (!call.writer) return;
    const settings::CoreData& settings = JobSettings(call);
    call.state->pageWantsTabSheets = TabSheetsWanted(settings) ? 1 : 0;
    WriteSaveAfterTabCode(TabWrites(call, settings));
    call.writer->Write(MakeBitmapSizeComment(call.state) + PageSetupCode(*call.state, settings));
    WritePageTabSheets(TabWrites(call, settings), call.state->pageCount);
}

void PageTrailer(Injection& call) {
    if (!call.writer || call.state == nullptr) return;
    // A page's trailer closes the tab sheets its set-up placed, so a page set
    // up without them needs no settings here.
    if (call.state->pageWantsTabSheets != 0) WriteTabPageTrailerCode(TabWrites(call, JobSettings(call)));
    call.writer->Write(BuildPageTrailerCode());
}

struct InjectionHandler {
    DWORD point;
    void (*handle)(Injection&);
};

// The points the plug-in serves; every other one is not supported.
constexpr InjectionHandler kHandlers[] = {
    {PSINJECT_BEGINSTREAM, BeginStream}, {PSINJECT_PSADOBE, PsAdobe},
    {PSINJECT_COMMENTS, Comments},       {PSINJECT_BEGINSETUP, BeginSetup},
    {PSINJECT_ENDSETUP, EndSetup},       {PSINJECT_TRAILER, Trailer},
    {PSINJECT_ENDSTREAM, EndStream},     {PSINJECT_BEGINPAGESETUP, BeginPageSetup},
    {PSINJECT_PAGETRAILER, PageTrailer},
};

const InjectionHandler* HandlerOf(DWORD point) {
    for (const InjectionHandler& handler : kHandlers) {
        if (handler.point == point) return &handler;
    }
    return nullptr;
}

}  // namespace

void HandleInjection(PDEVOBJ device, DWORD point, IPrintOemDriverPS* helper, DWORD* result) {
    HandleInjection(device, point, helper, result, PrintedTabSheetSource());
}

void HandleInjection(PDEVOBJ device, DWORD point, IPrintOemDriverPS* helper, DWORD* result,
                     const TabSheetSource& tabSheets) {
    const InjectionHandler* handler = HandlerOf(point);
    if (result != nullptr) *result = handler != nullptr ? ERROR_SUCCESS : ERROR_NOT_SUPPORTED;
    if (handler == nullptr) return;
    Injection call{device, DeviceState(device), std::nullopt, nullptr, &tabSheets};
    if (helper != nullptr && device != nullptr) call.writer.emplace(*helper, *device);
    handler->handle(call);
}

}  // namespace ostrak
