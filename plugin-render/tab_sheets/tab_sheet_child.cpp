/*
 * Prints one tab sheet as a job of its own and returns its PostScript text. PrintTabSheet makes an
 * empty temporary file, packs the job into a TabSheetRequest and passes it to RunTabSheetChild,
 * which copies the bytes into a named mapping, runs the child and copies them back. In the child,
 * RunTabFileChild opens the mapping and calls RunCreateTabDocument, which loads the user-interface
 * library and prints; the fallback thread calls that function directly. The parent then waits for
 * the file, splices its text and deletes it.
 */
#include "plugin-render/tab_sheets/tab_sheet_child.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "driver-shared/tab_document_call.h"
#include "plugin-render/device/oem_pdev.h"
#include "plugin-render/module/module_state.h"
#include "plugin-render/module/sibling_library.h"
#include "plugin-render/tab_sheets/tab_sheet_placement.h"
#include "plugin-render/tab_sheets/tab_sheet_report.h"
#include "plugin-render/tab_sheets/tab_sheet_splice.h"
#include "settings/lists/pages/page_exception_loading.h"
#include "settings/platform/sibling_files.h"
#include "settings/platform/temp_dir.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/stopwatch.h"
#include "settings/util/wide_text.h"
#include "winapi/bcrypt.h"
#include "winapi/file_copy.h"
#include "winapi/file_mapping.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/process.h"
#include "winapi/system_info.h"

namespace ostrak {

namespace {

constexpr std::size_t kMappingNameLength = 20;
constexpr int kMappingNameTries = 8;
// The child starts suspended and runs only after ResumeThread. Breaking away from a job object
// that forbids it makes CreateProcessW fail, and the work then falls to the thread.
constexpr DWORD kChildCreationFlags = CREATE_SUSPENDED | NORMAL_PRIORITY_CLASS | CREATE_NEW_PROCESS_GROUP |
                                      CREATE_BREAKAWAY_FROM_JOB | CREATE_PRESERVE_CODE_AUTHZ_LEVEL;
static_assert(kChildCreationFlags == 0x03000224);
constexpr std::uint32_t kPathCapacity = 65536;
// The offset is a 16-bit number in bytes 114 and 115 of the core driver's part, so a part of at
// least 117 bytes holds both.
constexpr std::uint32_t kCorePartOffsetField = 114;
constexpr WORD kMinimumCoreExtra = 117;
// Both in milliseconds. With pauses of about 2 s, the file is tried at about 0, 2 and 4 s before
// the budget is spent.
constexpr std::uint64_t kTabFileBudget = 5000;
constexpr DWORD kTabFilePause = 2000;
constexpr int kJobPageExceptions = 2;

// 20 capital letters from the system's cryptographic generator, so that
// no other program can guess the mapping.
std::u16string RandomMappingName() {
    std::uint8_t bytes[kMappingNameLength];
    // An empty name tells CreateRequestMapping to give up; there is no weaker source of letters to
    // fall back on.
    if (BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != STATUS_SUCCESS) return {};
    std::u16string name;
    // The remainder picks the letter: byte 27 leaves 1 and gives 'B'.
    for (const std::uint8_t byte : bytes) name.push_back(static_cast<char16_t>(u'A' + byte % 26));
    return name;
}

// A mapping of the request's size under a fresh name of its own.
HANDLE CreateRequestMapping(std::u16string& name) {
    for (int i = 0; i < kMappingNameTries; ++i) {
        name = RandomMappingName();
        if (name.empty()) return nullptr;
        // INVALID_HANDLE_VALUE asks for memory backed by the paging file, so no file on disk is
        // involved.
        HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            static_cast<DWORD>(kTabSheetRequestSize), name.c_str());
        if (mapping == nullptr) return nullptr;
        // For a name already in use the call still succeeds, but with a handle to the existing
        // object. The last error is the sole sign of that and has to be read before another call
        // changes it; the foreign mapping is then closed and a new name tried.
        if (GetLastError() != ERROR_ALREADY_EXISTS) return mapping;
        CloseHandle(mapping);
    }
    return nullptr;
}

std::u16string SystemRundll32() {
    char16_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::u16string(folder) + u"\\rundll32.exe";
}

// The plug-in's own file in its short form.
std::u16string OwnShortPath() {
    std::u16string path(kPathCapacity, u'\0');
    if (!settings::SiblingFilePath(ThisModule::Handle(), settings::kSiblingRenderingPlugin, path.data(),
                                   kPathCapacity)) {
        return {};
    }
    // The short form normally has no spaces, at which rundll32 would end the library's name. Input
    // and output may share one buffer here; the resize then cuts the text at its terminator.
    GetShortPathNameW(path.c_str(), path.data(), kPathCapacity);
    path.resize(std::char_traits<char16_t>::length(path.c_str()));
    return path;
}

// Runs the child on the request in the mapping; false when it could not be
// started. A child that outlives its time is ended: the job goes on
// without the sheet.
bool RunChildOn(const std::u16string& mappingName) {
    const std::u16string application = SystemRundll32();
    // rundll32 looks for the export with a W added as well, so this name reaches CreateTabFileExW
    // and the mapping's name arrives as wide text. The string is not const because CreateProcessW
    // may write into its command line.
    std::u16string commandLine = u"\"" + application + u"\" " + OwnShortPath() + u",CreateTabFileEx " + mappingName;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, kChildCreationFlags, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    ResumeThread(process.hThread);
    if (WaitForSingleObject(process.hProcess, kTabChildTimeLimit) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess returns before the process is gone. This wait makes sure that the child
        // no longer touches the mapping or the output file when the parent goes on.
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Also true for a child that was ended: it was started, so the caller must not print the sheet
    // again on a thread.
    return true;
}

DWORD TabDocumentThread(LPVOID request) { return RunCreateTabDocument(*static_cast<TabSheetRequest*>(request)); }

void RunOnThread(TabSheetRequest& request) {
    // Impersonation belongs to a thread, so what TabDocumentCall does to the token stays on this
    // new thread and leaves the caller's as it was. The wait has no limit because the thread works
    // on the caller's request, which must outlive it.
    HANDLE thread = CreateThread(nullptr, 0, &TabDocumentThread, &request, 0, nullptr);
    if (thread == nullptr) return;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

// Handles travel in the request as 64-bit numbers, whatever the width of a pointer; HandleOf turns
// them back.
std::uint64_t HandleValue(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }
template <class Handle>
Handle HandleOf(std::uint64_t value) {
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(value));
}

// The offset of the plug-ins' part that the core driver keeps in its part
// of the printer's default DEVMODE; 0 without one.
std::size_t PluginPartOffset(const settings::PrinterHandle& printer) {
    const PRINTER_INFO_2W* info = printer.Info();
    if (info == nullptr || info->pDevMode == nullptr) return 0;
    const DEVMODEW& devmode = *info->pDevMode;
    if (devmode.dmDriverExtra < kMinimumCoreExtra) return 0;
    // The private part begins dmSize bytes after the start of the DEVMODE, directly behind the
    // public part.
    const auto* core = reinterpret_cast<const std::uint8_t*>(&devmode) + devmode.dmSize;
    // Low byte first: 0x34 followed by 0x12 gives 0x1234.
    return core[kCorePartOffsetField] | (core[kCorePartOffsetField + 1] << 8);
}

bool WantsTabSheet(const settings::CoreData& settings) {
    // A record with a tab image shift is refused before its page exceptions are loaded.
    if (settings::Get<settings::field::TabImageShift>(settings) != 0) return false;
    settings::PageExceptionList list;
    settings::LoadPageExceptions(settings, list, kJobPageExceptions);
    return HasSingleTabPage(list);
}

struct RequestTexts {
    std::u16string printerName;
    std::u16string outputFile;
    std::u16string documentName;
};

// All three texts or nothing: one that cannot be read makes the whole request unusable.
std::optional<RequestTexts> ReadTexts(const TabSheetRequest& request) {
    std::optional<std::u16string> printer = request.PrinterName();
    std::optional<std::u16string> output = request.OutputFile();
    std::optional<std::u16string> document = request.DocumentName();
    if (!printer || !output || !document) return std::nullopt;
    return RequestTexts{*printer, *output, *document};
}

// The library, impersonation and printer of one call, released on every
// path.
class TabDocumentCall {
public:
    explicit TabDocumentCall(HMODULE module) {
        // Impersonation comes first so that loading the library and opening the printer both
        // happen under it. The destructor undoes the steps in reverse order.
        ImpersonateSelf(SecurityImpersonation);
        library_ = LoadSiblingLibrary(module, settings::kSiblingUserInterfaceLibrary);
    }
    ~TabDocumentCall() {
        // Reset by hand, because a member would otherwise be destroyed after this body, when the
        // library is already freed and the impersonation over.
        printer_.reset();
        if (library_ != nullptr) FreeLibrary(library_);
        RevertToSelf();
    }
    TabDocumentCall(const TabDocumentCall&) = delete;
    TabDocumentCall& operator=(const TabDocumentCall&) = delete;

    bool Loaded() const { return library_ != nullptr; }
    // Used for the report when loading failed, so a missing path becomes a readable text instead
    // of an error.
    std::string LibraryPath(HMODULE module) const {
        std::u16string path(kPathCapacity, u'\0');
        if (!settings::SiblingFilePath(module, settings::kSiblingUserInterfaceLibrary, path.data(), kPathCapacity)) {
            return "no path";
        }
        path.resize(std::char_traits<char16_t>::length(path.c_str()));
        return settings::WideToUtf8Text(path);
    }
    driver_shared::CreateTabDocumentFunction Export() const {
        if (library_ == nullptr) return nullptr;
        return reinterpret_cast<driver_shared::CreateTabDocumentFunction>(
            GetProcAddress(library_, driver_shared::kCreateTabDocumentName));
    }
    // The request's printer handle, or the printer opened by its name.
    const settings::PrinterHandle& Printer(HANDLE handle, const std::u16string& name) {
        // The child passes 0 here, since the parent's handle means nothing in its process. The
        // reference returned stays valid until this object ends or Printer is called again.
        printer_.emplace(handle);
        if (printer_->Info() == nullptr) printer_->Open(name.c_str(), settings::kPrinterFullAccess);
        return *printer_;
    }

private:
    HMODULE library_ = nullptr;
    std::optional<settings::PrinterHandle> printer_;
};

}  // namespace

TabSheetRequest MakeTabSheetRequest(const settings::PrinterHandle& printer, const std::u16string& documentName,
                                    const settings::TabDescriptor& tab, const settings::CoreData& settings,
                                    const DEVOBJ& device, const std::u16string& outputFile) {
    TabSheetRequest request;
    request.SetModule(HandleValue(ThisModule::Handle()));
    request.SetPrinter(HandleValue(printer.Handle()));
    request.SetPrinterName(printer.PrinterName());
    request.SetOutputFile(outputFile);
    request.SetDocumentName(documentName);
    const DEVMODEW* devmode = device.pPublicDM;
    // The DEVMODE's values count only when dmFields marks them as set; otherwise the request
    // carries portrait and a scale of -1.
    const bool orientation = devmode != nullptr && (devmode->dmFields & DM_ORIENTATION) != 0;
    const bool scale = devmode != nullptr && (devmode->dmFields & DM_SCALE) != 0;
    request.SetOrientation(orientation ? devmode->dmOrientation : DMORIENT_PORTRAIT);
    request.SetScale(scale ? devmode->dmScale : -1);
    request.SetSettings(settings);
    const auto* state = static_cast<const OemPdev*>(device.pdevOEM);
    request.SetJobId(state != nullptr ? state->jobId : 0);
    request.SetTab(tab);
    // The child writes back only at its end, so one that is ended earlier leaves this value in
    // place.
    request.SetResult(kTabSheetNotPrinted);
    return request;
}

bool RunTabSheetChild(TabSheetRequest& request) {
    std::u16string name;
    HANDLE mapping = CreateRequestMapping(name);
    void* view = mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kTabSheetRequestSize) : nullptr;
    bool started = false;
    if (view != nullptr) {
        std::memcpy(view, request.Bytes().data(), kTabSheetRequestSize);
        started = RunChildOn(name);
        // The child has ended by now, or did not start, in which case the bytes come back as they
        // were sent.
        std::memcpy(request.Bytes().data(), view, kTabSheetRequestSize);
        UnmapViewOfFile(view);
    }
    // The mapping stays open until here because the child finds it by name, and the name is gone
    // once the last handle and view are closed.
    if (mapping != nullptr) CloseHandle(mapping);
    // Covers a failed mapping, a failed view and a failed start alike.
    if (!started) RunOnThread(request);
    return started;
}

void RunTabFileChild(const char16_t* mappingName) {
    if (mappingName == nullptr) return;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, mappingName);
    if (mapping == nullptr) return;
    void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kTabSheetRequestSize);
    if (view != nullptr) {
        TabSheetRequest request;
        std::memcpy(request.Bytes().data(), view, kTabSheetRequestSize);
        // The module and printer values are valid in the parent's process alone. They are set
        // aside, replaced for the work here and put back before the request is returned, so that
        // the parent finds its own handles again.
        const std::uint64_t parentModule = request.Module();
        const std::uint64_t parentPrinter = request.Printer();
        request.SetModule(HandleValue(ThisModule::Handle()));
        request.SetPrinter(0);
        request.SetResult(kTabSheetNotPrinted);
        const std::uint32_t result = RunCreateTabDocument(request);
        request.SetModule(parentModule);
        request.SetPrinter(parentPrinter);
        request.SetResult(result);
        std::memcpy(view, request.Bytes().data(), kTabSheetRequestSize);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
}

std::uint32_t RunCreateTabDocument(TabSheetRequest& request) {
    const auto module = HandleOf<HMODULE>(request.Module());
    const std::optional<RequestTexts> texts = ReadTexts(request);
    if (module == nullptr || !texts) return kTabSheetNotPrinted;
    const settings::CoreData settings = request.Settings();
    // Checked before the library is loaded and the printer opened, so that a job without a tab
    // sheet costs neither.
    if (!WantsTabSheet(settings)) {
        ReportTabSheetNotMade(texts->documentName, "its settings hold no tab sheet to print");
        return kTabSheetNotPrinted;
    }
    const settings::TabDescriptor tab = request.Tab();
    // Lives to the end of the function, which keeps the library loaded and the printer open while
    // the job prints.
    TabDocumentCall call(module);
    if (!call.Loaded()) {
        ReportTabSheetNotMade(texts->documentName, "the user-interface library beside the rendering plug-in (" +
                                                       call.LibraryPath(module) + ") cannot be loaded");
        return kTabSheetNotPrinted;
    }
    const driver_shared::CreateTabDocumentFunction createTabDocument = call.Export();
    if (createTabDocument == nullptr) {
        ReportTabSheetNotMade(texts->documentName, "the user-interface library has no CreateTabDocument");
        return kTabSheetNotPrinted;
    }
    const auto printerHandle = HandleOf<HANDLE>(request.Printer());
    // The offset comes from the printer's default DEVMODE, not from the request, and is handed on
    // with the settings record.
    const std::size_t offset = PluginPartOffset(call.Printer(printerHandle, texts->printerName));
    if (offset == 0) {
        ReportTabSheetNotMade(
            texts->documentName,
            "the printer's default DEVMODE, which its job starts from, holds no part of the plug-ins");
        return kTabSheetNotPrinted;
    }
    const driver_shared::TabArgument argument = driver_shared::EncodeTabArgument(tab, tab.text.c_str());
    // The texts, the argument and the settings are locals, so the pointers passed here hold until
    // the call returns.
    const BYTE printed =
        createTabDocument(printerHandle, texts->printerName.c_str(), texts->outputFile.c_str(),
                          texts->documentName.c_str(), request.JobId(), request.Orientation(), request.Scale(),
                          argument.size(), argument.data(), settings::kCoreDataSize, &settings, offset);
    if (printed == 0) ReportTabSheetNotMade(texts->documentName, "its job through the driver did not complete");
    // The two results run opposite ways: a nonzero byte from the library means printed, while this
    // function returns 0 for that.
    return printed != 0 ? kTabSheetPrinted : kTabSheetNotPrinted;
}

namespace {

// 2000 to 2099 ms; the random part keeps several waiting jobs from retrying in step.
void PauseBeforeRetry() { Sleep(kTabFilePause + static_cast<DWORD>(std::rand() % 100)); }

bool HasContent(HANDLE file) {
    LARGE_INTEGER size{};
    // A size that cannot be read counts as empty, so the caller tries again.
    return GetFileSizeEx(file, &size) && size.QuadPart != 0;
}

}  // namespace

// Waits in two stages on one stopwatch: first for content, then for the writer to let go of the
// file. The budget is checked before a try and not during a pause, so the return can come up to
// about 2 s late.
bool WaitForTabFile(const char16_t* path) {
    if (path == nullptr) return false;
    settings::Stopwatch stopwatch;
    stopwatch.Start();
    while (stopwatch.ElapsedMilliseconds() < kTabFileBudget) {
        // Sharing everything lets the tab job go on writing, renaming or deleting while the size
        // is read.
        HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        bool content = false;
        if (file != INVALID_HANDLE_VALUE) {
            content = HasContent(file);
            CloseHandle(file);
        }
        if (content) {
            while (stopwatch.ElapsedMilliseconds() < kTabFileBudget) {
                // A share mode of 0 succeeds only when nobody else has the file open, which shows
                // that the writer has finished. The handle is closed at once, as the open itself
                // was the test.
                HANDLE whole =
                    CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                if (whole != INVALID_HANDLE_VALUE) {
                    CloseHandle(whole);
                    return true;
                }
                PauseBeforeRetry();
            }
            return false;
        }
        PauseBeforeRetry();
    }
    return false;
}

namespace {

// The tab job's file: created empty in a writable folder, filled by the
// tab job, spliced and deleted.
std::optional<std::string> PrintTabSheet(settings::PrinterHandle& printer, const std::u16string& documentName,
                                         const settings::TabDescriptor& tab, const settings::CoreData& settings,
                                         DEVOBJ& device) {
    std::u16string folder(kPathCapacity, u'\0');
    if (!settings::FindWritableTempDir(folder.data(), kPathCapacity, printer.Handle())) {
        ReportTabSheetNotMade(documentName, "no temporary folder can be written");
        return std::nullopt;
    }
    std::u16string file(kPathCapacity + MAX_PATH, u'\0');
    // With 0 as its number the call creates the file itself, to reserve the name. The file
    // therefore exists before the tab job starts, and waiting for it means waiting for content.
    if (GetTempFileNameW(folder.c_str(), u"TP1", 0, file.data()) == 0) {
        ReportTabSheetNotMade(documentName, "no temporary file can be made for its job");
        return std::nullopt;
    }
    file.resize(std::char_traits<char16_t>::length(file.c_str()));
    TabSheetRequest request = MakeTabSheetRequest(printer, documentName, tab, settings, device, file);
    // The return value is not needed: whichever way the job ran, the file shows whether there is a
    // sheet.
    RunTabSheetChild(request);
    const bool written = WaitForTabFile(file.c_str());
    std::string text;
    // Tried even when the wait ran out; the outcome of the wait only chooses the wording of the
    // report below.
    const bool spliced = SpliceTabPostScript(file.c_str(), text);
    // Deleted whether or not the splice worked, since the text is already in memory.
    DeleteFileW(file.c_str());
    // Clears what the calls above left behind, so that the main job does not see an old error.
    SetLastError(ERROR_SUCCESS);
    if (!spliced) {
        ReportTabSheetNotMade(documentName,
                              written ? "its job's file holds no page to splice" : "its job left its file empty");
        return std::nullopt;
    }
    return text;
}

}  // namespace

const TabSheetSource& PrintedTabSheetSource() {
    // Made on the first call and kept, so the reference returned stays valid for later use.
    static const TabSheetSource source = &PrintTabSheet;
    return source;
}

}  // namespace ostrak
