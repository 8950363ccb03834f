#include "driver-shared/printer/bin_cache.h"

#include <deque>
#include <mutex>

#include "winapi/devmode.h"
#include "winapi/kernel.h"

namespace driver_shared {

namespace {

// Held for a whole lookup, a table build included: the build asks the
// driver for its bins, and the driver's answer passes through the plug-ins
// of this process, which may look a source up again on the same thread.
class RecursiveLock {
public:
    RecursiveLock() { InitializeCriticalSection(&section_); }
    ~RecursiveLock() { DeleteCriticalSection(&section_); }
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;

    void lock() { EnterCriticalSection(&section_); }
    void unlock() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_{};
};

class BinCache {
public:
    std::int32_t Lookup(settings::PrinterHandle* printer, const settings::InstallableOptions& installed,
                        std::int32_t source) {
        const std::lock_guard<RecursiveLock> hold(lock_);
        const std::u16string name = printer->PrinterName();
        const BinCacheEntry& entry =
            findMatch(name, installed) ? entries_[cursor_] : addEntry(printer, name, installed);
        for (const PrinterBinEntry& bin : entry.bins) {
            if (bin.code == static_cast<std::uint16_t>(source)) return bin.tray;
        }
        return kNoTray;
    }

    std::size_t Size() {
        const std::lock_guard<RecursiveLock> hold(lock_);
        return entries_.size();
    }

private:
    static bool matches(const BinCacheEntry& entry, const std::u16string& name,
                        const settings::InstallableOptions& installed) {
        return entry.valid && !entry.bins.empty() && entry.installed == installed && entry.printerName == name;
    }

    // The entry at the cursor first, then every entry from the newest to the
    // oldest; the cursor is left on the entry found.
    bool findMatch(const std::u16string& name, const settings::InstallableOptions& installed) {
        if (cursor_ < entries_.size() && matches(entries_[cursor_], name, installed)) return true;
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (matches(entries_[i], name, installed)) {
                cursor_ = i;
                return true;
            }
        }
        return false;
    }

    // The table is built before the cache changes, so that a lookup that
    // the build leads to finds the cache as it was.
    const BinCacheEntry& addEntry(settings::PrinterHandle* printer, const std::u16string& name,
                                  const settings::InstallableOptions& installed) {
        BinCacheEntry entry;
        entry.printerName = name;
        entry.installed = installed;
        entry.valid = BuildBinTable(printer, installed, entry);
        if (entries_.size() == kBinCacheCapacity) entries_.pop_front();
        entries_.push_back(std::move(entry));
        cursor_ = entries_.size() - 1;
        return entries_.back();
    }

    RecursiveLock lock_;
    std::deque<BinCacheEntry> entries_;
    std::size_t cursor_ = 0;
};

BinCache& TheBinCache() {
    static BinCache cache;
    return cache;
}

}  // namespace

bool BuildBinTable(settings::PrinterHandle* printer, const settings::InstallableOptions& installed,
                   BinCacheEntry& entry) {
    return ReadPrinterBins(printer, &installed, entry.bins);
}

std::int32_t LookupInputSlot(settings::PrinterHandle* printer, const settings::InstallableOptions& installed,
                             std::int32_t source) {
    if (source == DMBIN_FORMSOURCE) return 0;
    if (printer == nullptr || printer->Info() == nullptr) return kNoTray;
    return TheBinCache().Lookup(printer, installed, source);
}

std::size_t BinCacheSize() { return TheBinCache().Size(); }

}  // namespace driver_shared
