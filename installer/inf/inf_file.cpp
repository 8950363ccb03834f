/*
 * Opens an INF into a handle that closes itself, and reads a field in two calls, one for its size
 * and one for its text.
 */
#include "installer/inf/inf_file.h"

#include "settings/util/wide_text.h"

namespace installer {

InfFile::InfFile(const std::u16string& path)
    : closer_(SetupOpenInfFileW(path.c_str(), nullptr, INF_STYLE_WIN4, nullptr), INVALID_HANDLE_VALUE,
              SetupCloseInfFile) {}

std::u16string InfFieldText(const INFCONTEXT& line, DWORD field) {
    DWORD size = 0;
    if (!SetupGetStringFieldW(&line, field, nullptr, 0, &size)) return {};
    std::u16string text(size + 1, u'\0');
    // A failed read gives the same result as an empty field.
    if (!SetupGetStringFieldW(&line, field, text.data(), size + 1, nullptr)) return {};
    return settings::BoundedWideText(text.data(), text.size());
}

}  // namespace installer
