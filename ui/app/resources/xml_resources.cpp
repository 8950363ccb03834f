#include "ui/app/resources/xml_resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "ui/app/resources/embedded_resources.h"
#include "ui/app/resources/parsed_documents.h"

namespace kestrum {

namespace {

constexpr char kProbeFile[] = "XRC/dummy_file";
constexpr char kProbePath[] = "memory:XRC/dummy_file";

// The file system finds a memory file only through a registered memory
// handler; one start of the toolkit registers it once, for all loaders,
// and the toolkit deletes it, with its files, when it shuts down.
void EnsureMemoryHandler() {
    wxMemoryFSHandler::AddFile(kProbeFile, wxString("dummy one"));
    wxFileSystem fileSystem;
    const std::unique_ptr<wxFSFile> probe(fileSystem.OpenFile(kProbePath));
    wxMemoryFSHandler::RemoveFile(kProbeFile);
    if (probe == nullptr) wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

// The embedded documents never change: no lookup needs to compare the
// memory files' times with the loaded documents'.
void StopReloading(wxXmlResource& resources) { resources.SetFlags(resources.GetFlags() | wxXRC_NO_RELOADING); }

// The document goes in under its memory file's address, from which the
// toolkit finds the pictures it names.
void LoadResourceSet(const MemoryFileSet& set) {
    EnsureMemoryHandler();
    for (std::size_t i = 0; i < set.count; ++i) {
        const MemoryFile& file = set.files[i];
        wxMemoryFSHandler::AddFileWithMimeType(file.name, file.bytes, file.size, file.mimeType);
    }
    const wxString address = wxString("memory:") + set.Document().name;
    wxXmlDocument* document = BorrowParsedDocument(set.Document());
    if (document == nullptr) {
        wxLogError(_("Cannot load resources from '%s'."), address);
        return;
    }
    wxXmlResource& resources = *wxXmlResource::Get();
    StopReloading(resources);
    resources.LoadDocument(document, address);
}

}  // namespace

void InitMainXmlResources() { LoadResourceSet(MainResourceFiles()); }
void InitImageXmlResources() { LoadResourceSet(ImageResourceFiles()); }
void InitAboutXmlResources() { LoadResourceSet(AboutResourceFiles()); }

}  // namespace kestrum
