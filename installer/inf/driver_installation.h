// Installing the chosen model's driver on the local spooler: from the
// INF as a driver package where the spooler offers that, else from the
// files the INF names.
#pragma once

#include <cstdint>

#include "installer/inf/driver_take_back.h"
#include "installer/wizard/installation.h"
#include "installer/wizard/wizard_state.h"
#include "winapi/setupapi.h"

namespace installer {

// From OS class 4 on, when "winspool.drv" or else "spoolss.dll" of the
// system folder has both driver-package functions: the INF uploaded as a
// package and the model's driver installed from it; the result of the
// first that fails (an HRESULT), 0 when both succeed, and no second try
// by the INF. Otherwise the files of the INF are put in place, the
// language monitor added when the driver names one (a monitor already
// there does not stop the installation) and the driver added; 0, or the
// last error of the step that failed, after the files and folders this
// installation's queues made, and a monitor it added, are removed again
// (files it replaced stay replaced). `profiles` gets the colour profiles
// the INF copies (never on the package road). When the INF road adds a
// driver that was not installed, `takeBack`, when given, notes what it
// added.
DWORD InstallDriverFromInf(HWND owner, const DriverGroup& group, std::int32_t osClass, ProfileList& profiles,
                           DriverTakeBack* takeBack = nullptr);

}  // namespace installer
