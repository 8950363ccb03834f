// The commands of rootctl. Each takes the words after its name and
// returns the process exit code, after printing what it found or did.
#pragma once

#include <string>
#include <vector>

namespace rootctl {

using Words = std::vector<std::string>;

int ListPrinters(const Words& words);
int AddDriver(const Words& words);
int AddPrinter(const Words& words);
int RemovePrinter(const Words& words);
int SetAccess(const Words& words);
int ListForms(const Words& words);

int ListPrinterData(const Words& words);
int GetPrinterData(const Words& words);
int SetPrinterData(const Words& words);
int DeletePrinterData(const Words& words);

int Registry(const Words& words);

int SetTcpIpPort(const Words& words);
int SetWsdPort(const Words& words);
int AddPnpxDevice(const Words& words);

int PutSystemFiles(const Words& words);

// Prints "rootctl: what: error N (name)" and returns 1.
int Fail(const std::string& what, unsigned long error);
// Prints the usage line of a command and returns 2.
int Usage(const std::string& line);

}  // namespace rootctl
