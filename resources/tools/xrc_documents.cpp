/*
 * Builds XRC documents as wxXmlNode trees and turns them into text. The merge loads each layout
 * file into a document of its own and moves its top-level nodes under one new root, while a single
 * set of names for the whole run catches repeats. The platform tags are rewritten once, over the
 * finished tree. A node belongs to the tree it hangs in, so one taken out of a tree must be added
 * to another or deleted.
 */
#include "resources/tools/xrc_documents.h"

#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include <set>

namespace ui_resources {

namespace {

constexpr char kXrcNamespace[] = "http://www.wxwidgets.org/wxxrc";

wxXmlNode* NewRoot(bool withNamespace) {
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "resource");
    if (withNamespace) root->AddAttribute("xmlns", kXrcNamespace);
    root->AddAttribute("version", kXrcVersion);
    return root;
}

// Splits at spaces and bars: "win|mac" gives "unix" whatever else is named, "unix|mac" gives
// "mac", and "unix" alone gives an empty string.
wxString RetaggedPlatforms(const wxString& platforms) {
    wxStringTokenizer tokens(platforms, " |");
    wxString others;
    bool forWindows = false;
    while (tokens.HasMoreTokens()) {
        const wxString token = tokens.GetNextToken();
        if (token == "win") forWindows = true;
        else if (token != "unix") others += (others.empty() ? "" : "|") + token;
    }
    return forWindows ? wxString("unix") : others;
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Moves the top-level nodes of `document` to the end of `root`.
bool TakeObjects(wxXmlDocument& document, wxXmlNode& root, std::set<wxString>& names, std::string& error) {
    wxXmlNode* source = document.GetRoot();
    while (wxXmlNode* child = source->GetChildren()) {
        // RemoveChild detaches the node without deleting it, so the next pass finds the following
        // one at the front.
        source->RemoveChild(child);
        const wxString name = child->GetAttribute("name");
        // Comments and unnamed elements pass unchecked.
        if (child->GetType() == wxXML_ELEMENT_NODE && !name.empty() && !names.insert(name).second) {
            error = "the object " + Utf8(name) + " is named twice";
            // The node hangs in neither tree now, so nothing else would free it.
            delete child;
            return false;
        }
        root.AddChild(child);
    }
    return true;
}

}  // namespace

void RetagPlatforms(wxXmlNode& node) {
    wxString platforms;
    if (node.GetAttribute("platform", &platforms)) {
        // AddAttribute appends without looking for the same name, so the old value would otherwise
        // stay and be found first.
        node.DeleteAttribute("platform");
        node.AddAttribute("platform", RetaggedPlatforms(platforms));
    }
    for (wxXmlNode* child = node.GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE) RetagPlatforms(*child);
    }
}

bool MergeMainDocument(const std::vector<std::string>& paths, wxXmlDocument& merged, std::string& error) {
    // On failure the caller is left with the nodes moved so far, their platforms not yet retagged.
    merged.SetRoot(NewRoot(true));
    std::set<wxString> names;
    for (const std::string& path : paths) {
        wxXmlDocument document;
        if (!document.Load(wxString::FromUTF8(path))) {
            error = path + ": not a well-formed XML document";
            return false;
        }
        const wxXmlNode* root = document.GetRoot();
        if (root->GetName() != "resource" || root->GetAttribute("version") != kXrcVersion) {
            error = path + ": not a resource document of version " + kXrcVersion;
            return false;
        }
        if (!TakeObjects(document, *merged.GetRoot(), names, error)) {
            error = path + ": " + error;
            return false;
        }
    }
    // Must run once per node: a second pass would drop the "unix" made from "win".
    RetagPlatforms(*merged.GetRoot());
    return true;
}

wxXmlDocument ImageDocument(const std::vector<std::pair<std::string, std::string>>& objects) {
    wxXmlDocument document;
    wxXmlNode* root = NewRoot(false);
    document.SetRoot(root);
    for (const auto& [name, file] : objects) {
        auto* object = new wxXmlNode(wxXML_ELEMENT_NODE, "object");
        object->AddAttribute("class", "wxImage");
        object->AddAttribute("name", wxString::FromUTF8(name));
        object->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), wxString::FromUTF8(file)));
        root->AddChild(object);
    }
    return document;
}

std::string DocumentText(const wxXmlDocument& document) {
    wxMemoryOutputStream stream;
    document.Save(stream, 2);
    const std::size_t size = stream.GetSize();
    std::string text(size, '\0');
    stream.CopyTo(text.data(), size);
    return text;
}

}  // namespace ui_resources
