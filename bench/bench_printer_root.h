// A machine root of the benchmark's own, in a folder made from `pattern`
// (mkdtemp), with one printer of a plain driver; the WINAPI_ROOT it
// replaced is set again when it goes, and the folder is removed.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "winapi/machine_root.h"
#include "winapi/spooler.h"

class BenchPrinterRoot {
public:
    BenchPrinterRoot(const char* pattern, const char16_t* printerName, const char16_t* portName) {
        if (const char* previous = ::getenv("WINAPI_ROOT")) previousRoot_ = previous;
        std::string folder = pattern;
        path_ = ::mkdtemp(folder.data());
        ::setenv("WINAPI_ROOT", path_.c_str(), 1);
        winapi::PrepareMachineRoot();
        std::u16string driver = u"Bench Driver", file = u"config.dll", data = u"printer.ppd";
        DRIVER_INFO_2W info{3, driver.data(), nullptr, file.data(), data.data(), file.data()};
        AddPrinterDriverW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
        std::u16string name = printerName, port = portName, processor = u"WinPrint";
        PRINTER_INFO_2W printer{};
        printer.pPrinterName = name.data();
        printer.pPortName = port.data();
        printer.pDriverName = driver.data();
        printer.pPrintProcessor = processor.data();
        printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
        if (HANDLE handle = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&printer))) ClosePrinter(handle);
    }
    ~BenchPrinterRoot() {
        if (previousRoot_) {
            ::setenv("WINAPI_ROOT", previousRoot_->c_str(), 1);
        } else {
            ::unsetenv("WINAPI_ROOT");
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchPrinterRoot(const BenchPrinterRoot&) = delete;
    BenchPrinterRoot& operator=(const BenchPrinterRoot&) = delete;

    std::filesystem::path SpoolFolder() const { return path_ / "Windows" / "System32" / "spool" / "PRINTERS"; }

    // Removes the spool and shadow files of the jobs printed so far.
    void ClearSpoolFolder() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(SpoolFolder(), ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }

private:
    std::filesystem::path path_;
    std::optional<std::string> previousRoot_;
};
