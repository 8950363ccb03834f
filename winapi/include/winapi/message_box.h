// Message boxes. This layer has no screen of its own: the program's
// toolkit shows the box through the presenter it installs.
#pragma once

#include <functional>
#include <string_view>

#include "winapi/types.h"
#include "winapi/user.h"

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONMASK = 0x000000F0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The button the user pressed, from the presenter; a null text is empty
// and a null caption "Error". Without a presenter no box can be shown:
// 0 with ERROR_NOT_SUPPORTED.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

namespace winapi {

using MessageBoxPresenter =
    std::function<int(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type)>;

// Installs the presenter (an empty one removes it) and returns the one it
// replaces.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace winapi
