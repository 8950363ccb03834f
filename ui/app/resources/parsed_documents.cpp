#include "ui/app/resources/parsed_documents.h"

#include <wx/mstream.h>

#include <map>
#include <memory>
#include <string>

namespace kestrum {

namespace {

std::unique_ptr<wxXmlDocument> Parse(const MemoryFile& file) {
    wxMemoryInputStream stream(file.bytes, file.size);
    auto document = std::make_unique<wxXmlDocument>();
    if (!document->Load(stream, "UTF-8")) return nullptr;
    return document;
}

// A parsed document on loan: its tree returns to `home` when the toolkit
// deletes it.
class BorrowedDocument : public wxXmlDocument {
public:
    explicit BorrowedDocument(wxXmlDocument& home) : home_(home) { SetDocumentNode(home.DetachDocumentNode()); }
    ~BorrowedDocument() override { home_.SetDocumentNode(DetachDocumentNode()); }
    BorrowedDocument(const BorrowedDocument&) = delete;
    BorrowedDocument& operator=(const BorrowedDocument&) = delete;

private:
    wxXmlDocument& home_;
};

// The parsed copies by memory file name. Never destroyed: a borrowed tree
// may come back from a toolkit shut down while the process exits, after
// the static objects are gone.
std::map<std::string, std::unique_ptr<wxXmlDocument>>& ParsedCopies() {
    static auto* copies = new std::map<std::string, std::unique_ptr<wxXmlDocument>>;
    return *copies;
}

}  // namespace

wxXmlDocument* BorrowParsedDocument(const MemoryFile& file) {
    std::unique_ptr<wxXmlDocument>& home = ParsedCopies()[file.name];
    if (home == nullptr) home = Parse(file);
    if (home == nullptr) return nullptr;
    if (home->GetDocumentNode() == nullptr) return Parse(file).release();
    return new BorrowedDocument(*home);
}

}  // namespace kestrum
