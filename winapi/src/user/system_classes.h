// The window classes every process has.
#pragma once

namespace winapi {

inline constexpr char16_t kStaticClassName[] = u"Static";
inline constexpr char16_t kDialogClassName[] = u"#32770";

// Registers them once per process.
void EnsureSystemClasses();

}  // namespace winapi
