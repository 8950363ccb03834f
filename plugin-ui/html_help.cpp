/*
 * Locates the help file beside the module and drives the system's help viewer, which is loaded on
 * first need. The viewer's module, entry point and cookie stay in the sheet's context, so later
 * commands reuse them until ReleaseHelpLibrary clears them. For kHelpShow the embedded library is
 * asked for its current topic, which then extends the file path.
 */
#include "plugin-ui/html_help.h"

#include <optional>
#include <vector>

#include "plugin-ui/module_state.h"
#include "settings/platform/sibling_files.h"
#include "ui/interface/library_interface.h"
#include "winapi/files.h"

namespace varnel {

namespace {

constexpr char16_t kHelpViewer[] = u"hhctrl.ocx";

// Looks at the disk anew on each call, so a help file that appears or vanishes while the sheet is
// open is noticed.
std::optional<std::u16string> UsableHelpFile() {
    std::vector<char16_t> path(kPathCapacity, u'\0');
    if (!settings::SiblingFilePath(ThisModule::Handle(), settings::kSiblingHelpFile, path.data(), kPathCapacity)) {
        return std::nullopt;
    }
    const DWORD attributes = GetFileAttributesW(path.data());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
    if (FileSizeOrZero(path.data()) < 2) return std::nullopt;
    return std::u16string(path.data());
}

}  // namespace

// The file is opened for reading, so one that exists but cannot be read counts as 0, just like an
// empty one.
std::uint64_t FileSizeOrZero(const char16_t* path) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    LARGE_INTEGER size{};
    const bool known = GetFileSizeEx(file, &size) != FALSE;
    CloseHandle(file);
    return known && size.QuadPart > 0 ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

bool HelpFileUsable() { return UsableHelpFile().has_value(); }

std::u16string QueryHelpIdentifier(const DocumentSheetContext& context) {
    // An empty topic is no failure for ShowHtmlHelp: the file is then opened without one.
    if (context.library == nullptr) return {};
    const auto identify = reinterpret_cast<kestrum::GetCurrentHelpIdentifierFunction>(
        GetProcAddress(context.library, kestrum::kGetCurrentHelpIdentifierName));
    if (identify == nullptr) return {};
    std::vector<WCHAR> buffer(kHelpIdentifierStart, u'\0');
    std::ptrdiff_t needed = identify(buffer.data(), buffer.size());
    if (needed == -1) return {};
    if (needed >= static_cast<std::ptrdiff_t>(buffer.size())) {
        buffer.assign(static_cast<std::size_t>(needed), u'\0');
        if (identify(buffer.data(), buffer.size()) == -1) return {};
    }
    return std::u16string(buffer.data());
}

void ShowHtmlHelp(DocumentSheetContext* context, HWND window, UINT command) {
    if (context == nullptr) return;
    const std::optional<std::u16string> file = UsableHelpFile();
    if (!file) return;
    // The viewer is not loaded merely to be told to close its windows.
    if (context->helpLibrary == nullptr && command != kHelpCloseAll) {
        context->helpLibrary = LoadLibraryW(kHelpViewer);
        if (context->helpLibrary != nullptr) {
            context->helpFunction =
                reinterpret_cast<HtmlHelpFunction>(GetProcAddress(context->helpLibrary, "HtmlHelpW"));
            if (context->helpFunction != nullptr) {
                // The viewer writes its cookie into the context here; ReleaseHelpLibrary has to
                // hand the same cookie back.
                context->helpFunction(window, nullptr, kHelpInitialize,
                                      reinterpret_cast<DWORD_PTR>(&context->helpCookie));
            }
        }
    }
    if (context->helpLibrary != nullptr && context->helpFunction != nullptr) {
        std::u16string path = *file;
        if (command == kHelpShow) {
            const std::u16string topic = QueryHelpIdentifier(*context);
            // File x.chm with topic a.htm becomes x.chm::/a.htm.
            if (!topic.empty()) path += u"::/" + topic;
        }
        context->helpFunction(window, path.c_str(), command, 0);
    }
    if (command == kHelpCloseAll) ReleaseHelpLibrary(*context);
}

void ReleaseHelpLibrary(DocumentSheetContext& context) {
    if (context.helpLibrary == nullptr) return;
    // Must run before FreeLibrary, because the function lives in that library. Clearing the fields
    // afterwards makes a second release do nothing and lets a later show load the viewer again.
    if (context.helpFunction != nullptr) context.helpFunction(nullptr, nullptr, kHelpUninitialize, context.helpCookie);
    context.helpFunction = nullptr;
    FreeLibrary(context.helpLibrary);
    context.helpLibrary = nullptr;
    context.helpCookie = 0;
}

}  // namespace varnel
