// Builds the embedded resources of the user interface: draws every picture
// of resources/images/ui_images.def, merges the layout files into the main
// document, writes the image documents, and writes one C++ source with all
// of them as memory files. A copy of each file goes into a folder, for
// looking at.
//
//   ui_resource_pack <source.cpp> <folder> <main layout file>...
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "resources/tools/memory_file_source.h"
#include "resources/tools/raster.h"
#include "resources/tools/ui_image_table.h"
#include "resources/tools/xrc_documents.h"

namespace {

using ui_resources::ImageRow;
using ui_resources::ImageSet;
using ui_resources::MemoryFileData;
using ui_resources::MemoryFileSetData;

constexpr char kPngType[] = "image/png";
constexpr char kXmlType[] = "text/xml";

// One loader's share of the output: the rows it takes, the start of its file names and the
// function that returns them. Prefixes must differ, because the copies of all sets land in the
// same folder.
struct SetLayout {
    ImageSet set;
    const char* prefix;
    const char* function;
};

constexpr SetLayout kSets[] = {
    {ImageSet::Main, "DD", "MainResourceFiles"},
    {ImageSet::Pictures, "RD", "ImageResourceFiles"},
    {ImageSet::About, "AD", "AboutResourceFiles"},
};

// Draws the row's picture and encodes it in memory. The PNG handler must be registered before this
// runs.
std::string PngBytes(const ImageRow& row) {
    ui_resources::Raster raster(row.width, row.height, row.alpha == ui_resources::ImageAlpha::Alpha);
    ui_resources::DrawPicture(row.picture, row.variant, row.caption, raster);
    wxMemoryOutputStream stream;
    raster.Image().SaveFile(stream, wxBITMAP_TYPE_PNG);
    std::string bytes(stream.GetSize(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The pictures of one set, numbered from 1, and its image objects: each
// row's name with the file of its own picture or of the picture before.
bool CollectPictures(const SetLayout& layout, MemoryFileSetData& files,
                     std::vector<std::pair<std::string, std::string>>& objects) {
    files.function = layout.function;
    for (const ImageRow& row : ui_resources::UiImageRows()) {
        // Skipping foreign rows first means that a shared picture is always the previous one of
        // the same set, even if rows of other sets stand between.
        if (row.set != layout.set) continue;
        if (row.sharesPicture) {
            if (objects.empty()) {
                std::fprintf(stderr, "ui_resource_pack: %s shares the picture of no row\n", row.name.c_str());
                return false;
            }
            objects.emplace_back(row.name, objects.back().second);
            continue;
        }
        // Only rows with their own picture use up a number: three rows of which the second shares
        // get DD1, DD1 and DD2.
        const std::string file = layout.prefix + std::to_string(files.files.size() + 1);
        files.files.push_back(MemoryFileData{"XRC/" + file, PngBytes(row), kPngType});
        objects.emplace_back(row.name, file);
    }
    return true;
}

// The document takes the number after the last file, so it must be added once the pictures are
// collected: after 40 pictures in the main set it is XRC/DD41.
void AddDocument(MemoryFileSetData& files, const SetLayout& layout, const wxXmlDocument& document) {
    const std::string name = "XRC/" + std::string(layout.prefix) + std::to_string(files.files.size() + 1);
    files.files.push_back(MemoryFileData{name, ui_resources::DocumentText(document), kXmlType});
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line-end translation from changing the PNG bytes.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The names already hold a folder, so XRC/DD1 is copied to XRC/DD1.png below the given one. The
// first failure ends the copying.
bool WriteCopies(const std::filesystem::path& folder, const std::vector<MemoryFileSetData>& sets) {
    for (const MemoryFileSetData& set : sets) {
        for (const MemoryFileData& file : set.files) {
            const char* extension = file.mimeType == kPngType ? ".png" : ".xrc";
            if (!WriteFile(folder / (file.name + extension), file.bytes)) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ui_resource_pack <source.cpp> <folder> <main layout file>...\n");
        return 2;
    }
    wxInitializer toolkit;
    // wxImage starts without a PNG handler and takes ownership of the one added here.
    wxImage::AddHandler(new wxPNGHandler);

    std::vector<MemoryFileSetData> sets;
    // Everything is built in memory first, so an error in a row or a layout file ends the run with
    // 1 before any output is touched.
    for (const SetLayout& layout : kSets) {
        MemoryFileSetData files;
        std::vector<std::pair<std::string, std::string>> objects;
        if (!CollectPictures(layout, files, objects)) return 1;
        // The main set gets the merged layout as its document, and its list of image objects goes
        // unused; the other sets get a document made from that list.
        if (layout.set == ImageSet::Main) {
            wxXmlDocument main;
            std::string error;
            if (!ui_resources::MergeMainDocument(std::vector<std::string>(argv + 3, argv + argc), main, error)) {
                std::fprintf(stderr, "ui_resource_pack: %s\n", error.c_str());
                return 1;
            }
            AddDocument(files, layout, main);
        } else {
            AddDocument(files, layout, ui_resources::ImageDocument(objects));
        }
        sets.push_back(std::move(files));
    }

    const std::string source = ui_resources::MemoryFileSource(sets, "ui/app/resources/embedded_resources.h", "kestrum");
    // The source is written last, and only if all copies succeeded, so a failed copy leaves an
    // earlier source as it was.
    if (!WriteCopies(argv[2], sets) || !WriteFile(argv[1], source)) {
        std::fprintf(stderr, "ui_resource_pack: cannot write the output\n");
        return 1;
    }
    return 0;
}
