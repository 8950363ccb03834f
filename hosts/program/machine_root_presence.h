// Whether the machine root a host program is to look at is there. The
// winapi layer lays a root out wherever it is first used; a program that
// only reads or opens what a root holds checks first, so that a mistyped
// root is an error and not a new, empty machine.
#pragma once

namespace hostprogram {

// True when the folder that WINAPI_ROOT names (or the default root) exists;
// otherwise says so on standard error, "program: there is no machine root
// at FOLDER ...", and returns false.
bool MachineRootIsThere(const char* program);

}  // namespace hostprogram
