// A party that hears about changes of settings fields: a control, a label,
// a page part. Fields are named by address: a field of the live record, a
// byte of the installed options, or one of the user's preferences.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kestrum {

// A window that owns an observer, as the toolkit side names it; the engine
// only compares them.
using WindowRef = const void*;

// The values of a field that a state flag is about (enumeration indices).
using ObservedValues = std::vector<std::uint64_t>;

// The bits of one notification.
namespace change_flags {
inline constexpr int kValueChanged = 0x1;
inline constexpr int kSomeValuesDisabled = 0x10;
inline constexpr int kDisabled = 0x20;
inline constexpr int kSomeValuesEnabled = 0x40;
inline constexpr int kEnabled = 0x80;
inline constexpr int kSomeValuesShown = 0x100;
inline constexpr int kShown = 0x200;
inline constexpr int kSomeValuesHidden = 0x400;
inline constexpr int kHidden = 0x800;
// The whole record was loaded or re-validated (group observers only).
inline constexpr int kAllReloaded = 0x1000;
// A field's list of values changed, or a window's observers are refreshed
// (group observers only).
inline constexpr int kValueListChanged = 0x2000;
}  // namespace change_flags

class SettingsObserver {
public:
    virtual ~SettingsObserver() = default;

    virtual void GetOwnerWindows(std::vector<WindowRef>& windows) const = 0;
    // Whether `window` is among the owner windows; false for no window.
    virtual bool IsOwnedBy(WindowRef window) const;
    // `values` lists the values a flag is about, or is empty; null for a
    // group observer.
    virtual void Notify(int flags, const ObservedValues* values) = 0;
};

using SettingsObserverPtr = std::shared_ptr<SettingsObserver>;

// An observer without owner windows (no window's end removes it) that
// calls `function(flags, values, userData)`.
using ObserverFunction = void (*)(int flags, const ObservedValues* values, void* userData);
SettingsObserverPtr MakeFunctionObserver(ObserverFunction function, void* userData);

}  // namespace kestrum
