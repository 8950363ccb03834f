/*
 * Loads the user-interface library for a sheet, calls its embedding export and later undoes both.
 * The sheet's context records what it holds: the loaded module, a temporary copy and a share in
 * the process-wide count. UnembedUiLibrary goes by these three fields and clears each, so it also
 * cleans up after a partly failed embedding and does nothing on a second call.
 */
#include "plugin-ui/ui_library_embedding.h"

#include <algorithm>
#include <vector>

#include "plugin-ui/module_state.h"
#include "settings/platform/sibling_files.h"
#include "settings/platform/temp_dir.h"
#include "ui/interface/library_interface.h"
#include "winapi/file_copy.h"
#include "winapi/kernel.h"

namespace varnel {

namespace {

volatile LONG g_embeddedLibraryCount = 0;

// Clears the whole array and copies at most kPathCapacity - 1 characters, so the path stays
// NUL-terminated; an empty path just clears it.
void SetLibraryPath(DocumentSheetContext& context, const std::u16string& path) {
    std::fill(std::begin(context.libraryPath), std::end(context.libraryPath), u'\0');
    std::copy_n(path.begin(), std::min<std::size_t>(path.size(), kPathCapacity - 1), context.libraryPath);
}

// Copies the library for this sheet; the path stays the shared library's
// when no temporary name can be had.
void UseTemporaryCopy(HANDLE printer, DocumentSheetContext& context) {
    const std::u16string name = MakeTempLibraryName(printer);
    if (name.empty()) return;
    // The first try copies a symbolic link as a link, the second makes an ordinary copy. Either
    // may overwrite the empty file that MakeTempLibraryName created. The path and flag are set
    // even if both fail, so that this file is still deleted on release.
    if (!CopyFileExW(context.libraryPath, name.c_str(), nullptr, nullptr, nullptr, COPY_FILE_COPY_SYMLINK)) {
        CopyFileExW(context.libraryPath, name.c_str(), nullptr, nullptr, nullptr, 0);
    }
    SetLibraryPath(context, name);
    context.temporaryCopy = 1;
}

bool EmbedInto(HWND page, DocumentSheetContext& context, const settings::CoreData& record,
               const summary::DevModeSummary& summary, BYTE readOnly) {
    // Stored in the context at once, so that UnembedUiLibrary can free the module if a later step
    // fails.
    context.library = LoadLibraryW(context.libraryPath);
    if (context.library == nullptr) return false;
    const auto embed =
        reinterpret_cast<kestrum::EmbedExternFunction>(GetProcAddress(context.library, kestrum::kEmbedExternName));
    return embed != nullptr &&
           embed(page, context.ppdFileName, context.printerName, kestrum::kDocumentPageKind, settings::kCoreDataSize,
                 &record, summary::kDevModeSummarySize, &summary, readOnly) != 0;
}

}  // namespace

LONG EmbeddedLibraryCount() { return InterlockedCompareExchange(&g_embeddedLibraryCount, 0, 0); }

void EmbedUiLibrary(HANDLE printer, HWND page, DocumentSheetContext& context, const settings::CoreData& record,
                    const summary::DevModeSummary& summary, BYTE readOnly) {
    // Without this, a second embedding would overwrite the old module handle and its share in the
    // count would never be given back.
    if (context.library != nullptr) UnembedUiLibrary(context);
    if (!settings::SiblingFilePath(ThisModule::Handle(), settings::kSiblingUserInterfaceLibrary, context.libraryPath,
                                   kPathCapacity)) {
        return;
    }
    // Counting and testing in one atomic step lets only one of two sheets starting together see 1
    // and use the shared file; the other sees 2 and makes a copy. Loading the same path twice
    // would give both the same module.
    const LONG holders = InterlockedIncrement(&g_embeddedLibraryCount);
    context.holdsCount = 1;
    if (holders != 1) UseTemporaryCopy(printer, context);
    if (!EmbedInto(page, context, record, summary, readOnly)) UnembedUiLibrary(context);
}

void UnembedUiLibrary(DocumentSheetContext& context) {
    if (context.library != nullptr) {
        // The export must run before FreeLibrary, which may unload its code.
        const auto unembed = reinterpret_cast<kestrum::UnembedExternalFunction>(
            GetProcAddress(context.library, kestrum::kUnembedExternalName));
        if (unembed != nullptr) unembed();
        FreeLibrary(context.library);
        context.library = nullptr;
    }
    // Deleted only after FreeLibrary, since Windows refuses to delete the file of a loaded module.
    if (context.temporaryCopy != 0) {
        DeleteFileW(context.libraryPath);
        SetLibraryPath(context, std::u16string());
        context.temporaryCopy = 0;
    }
    if (context.holdsCount != 0) {
        InterlockedDecrement(&g_embeddedLibraryCount);
        context.holdsCount = 0;
    }
}

std::u16string MakeTempLibraryName(HANDLE printer) {
    std::vector<char16_t> folder(kPathCapacity, u'\0');
    if (!settings::FindWritableTempDir(folder.data(), kPathCapacity - 1, printer)) return {};
    char16_t name[MAX_PATH] = {};
    // With 0 as its number, GetTempFileNameW picks an unused name and creates the file, which
    // reserves the name until the copy is made.
    if (GetTempFileNameW(folder.data(), kTempLibraryPrefix, 0, name) == 0) return {};
    return name;
}

}  // namespace varnel
