// The well-known folders of the machine root.
#include "machine/machine_layout.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/system_info.h"

using namespace winapi;

namespace {

// Opens the layout anew on each call and asks it for the folder through the member pointer. A
// result of 0 means failure with the last error set; otherwise the result is CopyTextOut's, a
// length or the capacity needed.
template <class Folder>
DWORD FolderText(Folder folder, LPWSTR buffer, DWORD size, std::u16string_view suffix = u"") {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) {
        SetLastError(error);
        return 0;
    }
    return CopyTextOut(LayoutPathText((layout.*folder)()) + std::u16string(suffix), buffer, size);
}

}  // namespace

UINT GetSystemDirectoryW(LPWSTR buffer, UINT size) { return FolderText(&MachineLayout::SystemFolder, buffer, size); }

UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size) { return FolderText(&MachineLayout::WindowsFolder, buffer, size); }

// The suffix is part of the text before it is measured, so the returned length or capacity
// includes the closing slash.
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) {
    return FolderText(&MachineLayout::TempFolder, buffer, bufferLength, u"/");
}
