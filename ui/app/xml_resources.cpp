/*
 * Serves the embedded XRC document through the memory file system; a flag shared by loading and
 * release keeps the file from being added or removed twice.
 */
#include "ui/app/xml_resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include "ui/app/embedded_resources.h"

namespace kestrum {

namespace {

constexpr char kMainDocumentFile[] = "XRC/main.xrc";

bool g_documentAdded = false;

}  // namespace

bool InitMainXmlResources() {
    if (!wxFileSystem::HasHandlerForPath(kMainDocumentPath)) wxFileSystem::AddHandler(new wxMemoryFSHandler);
    if (!g_documentAdded) {
        const EmbeddedFile document = MainXrcDocument();
        wxMemoryFSHandler::AddFileWithMimeType(kMainDocumentFile, document.data, document.size, "text/xml");
        g_documentAdded = true;
    }
    // Runs on every call; after the first, only the adding above is skipped.
    return wxXmlResource::Get()->Load(kMainDocumentPath);
}

void ReleaseMainXmlResources() {
    if (!g_documentAdded) return;
    wxMemoryFSHandler::RemoveFile(kMainDocumentFile);
    g_documentAdded = false;
}

}  // namespace kestrum
