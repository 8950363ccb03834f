// The XRC documents of the user interface as the build writes them: the
// main document merged from the layout files of resources/xrc/main/, and
// the image documents that name one picture file per object.
#pragma once

#include <wx/xml/xml.h>

#include <string>
#include <utility>
#include <vector>

namespace ui_resources {

// The resource format version of every document; the text rules of XRC
// (how "_" and "\n" in labels are read) depend on it.
inline constexpr char kXrcVersion[] = "2.3.0.1";

// The layout files tag objects for the platform they were written for.
// This build creates what the system creates on Windows: an element whose
// platform attribute names "win" is tagged "unix", the platform the
// toolkit reports here; any other keeps its platforms but "unix", so that
// it is created nowhere here. Applies to `node` and everything below it.
void RetagPlatforms(wxXmlNode& node);

// The main document: the top-level objects of the documents at `paths`, in
// that order, under one root that declares the XRC namespace, retagged.
// False, with the reason in `error`, when a file does not load, is not a
// resource document of kXrcVersion, or names an object another file names.
bool MergeMainDocument(const std::vector<std::string>& paths, wxXmlDocument& merged, std::string& error);

// An image document: one object of class "wxImage" per (object name, file
// name), in order.
wxXmlDocument ImageDocument(const std::vector<std::pair<std::string, std::string>>& objects);

// The document as UTF-8 bytes, beginning with the XML declaration.
std::string DocumentText(const wxXmlDocument& document);

}  // namespace ui_resources
