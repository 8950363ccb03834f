// The sheet a job's DEVMODE asks for, as the spooler's forms give it: a
// driver takes its paper sizes from the forms of the printer's machine,
// never from a table of its own.
#pragma once

#include "winapi/devmode.h"
#include "winapi/spooler.h"

namespace psdriver {

// The size (1/1000 mm) of the built-in form of the DEVMODE's paper code;
// else, with DM_FORMNAME, of the form it names; else of the default form.
SIZEL DevmodeFormSize(HANDLE printer, const DEVMODEW& devmode);

// The size of the form the driver prints on when the DEVMODE names none
// the spooler knows: A4.
SIZEL DefaultFormSize(HANDLE printer);

}  // namespace psdriver
