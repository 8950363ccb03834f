// The stamp of the spooler's stores: the printers store, the forms store
// and the folder of the printers' data, one store per printer. A store is
// replaced by renaming a new file over it, so a write gives the store a new
// file identity and its folder new times.
//
// The plug-ins take a stamp at every page, so the files are not asked each
// time: the process watches the stores' folders (inotify) and asks the file
// system again only after a change there, or when the machine root is
// another one. Without a watch every stamp asks the file system.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "machine/machine_layout.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace winapi {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// All zero for a file that is not there.
SpoolerStoreStamp::File StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

SpoolerStoreStamp AskFileSystem(const MachineLayout& layout) {
    return {StampOf(layout.PrintersStore()), StampOf(layout.FormsStore()), StampOf(layout.PrinterDataFolder())};
}

constexpr std::uint32_t kFolderChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

class StoreWatch {
public:
    ~StoreWatch() { Stop(); }

    SpoolerStoreStamp Take() {
        std::lock_guard lock(mutex_);
        if (descriptor_ < 0 || !WatchesTheCurrentRoot()) return Restart();
        switch (ReadEvents()) {
        case Events::None: return stamp_;
        case Events::StoresChanged: return stamp_ = AskFileSystem(layout_);
        case Events::WatchEnded: return Restart();
        }
        return Restart();
    }

private:
    enum class Events { None, StoresChanged, WatchEnded };

    // A root named by an absolute WINAPI_ROOT is that text as it stands, so
    // the same text names the same root without its path being built again.
    bool WatchesTheCurrentRoot() const {
        const char* named = std::getenv("WINAPI_ROOT");
        if (named != nullptr && !absoluteRootName_.empty() && absoluteRootName_ == named) return true;
        return MachineRootFromEnvironment() == layout_.root;
    }

    // The watches are set before the files are asked, so that no change
    // falls between the two.
    SpoolerStoreStamp Restart() {
        Stop();
        const char* named = std::getenv("WINAPI_ROOT");
        MachineLayout layout;
        if (OpenMachineLayout(layout) != ERROR_SUCCESS) return {};
        layout_ = layout;
        if (named != nullptr && std::filesystem::path(named).is_absolute()) absoluteRootName_ = named;
        Watch();
        stamp_ = AskFileSystem(layout_);
        return stamp_;
    }

    // Both folders or none: without a watch the next stamp asks the files
    // of the same root again.
    void Watch() {
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor_ < 0) return;
        spoolerWatch_ = inotify_add_watch(descriptor_, layout_.PrintersStore().parent_path().c_str(), kFolderChanges);
        dataWatch_ = inotify_add_watch(descriptor_, layout_.PrinterDataFolder().c_str(), kFolderChanges);
        if (spoolerWatch_ < 0 || dataWatch_ < 0) CloseWatch();
    }

    void CloseWatch() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

    void Stop() {
        CloseWatch();
        layout_.root.clear();
        absoluteRootName_.clear();
    }

    bool NamesAStore(const inotify_event& event) const {
        if (event.wd == dataWatch_) return true;
        if (event.len == 0) return true;
        const std::string_view name(event.name);
        return name == layout_.PrintersStore().filename().native() || name == layout_.FormsStore().filename().native();
    }

    Events ReadEvents() {
        Events found = Events::None;
        alignas(inotify_event) std::array<char, 4096> buffer;
        for (;;) {
            const ssize_t length = ::read(descriptor_, buffer.data(), buffer.size());
            if (length <= 0) return length < 0 && errno != EAGAIN && errno != EINTR ? Events::WatchEnded : found;
            for (ssize_t at = 0; at < length;) {
                // The kernel pads each name so that the next event is aligned.
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->mask & (IN_IGNORED | IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF))
                    return Events::WatchEnded;
                if (NamesAStore(*event)) found = Events::StoresChanged;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    std::mutex mutex_;
    MachineLayout layout_;
    // The WINAPI_ROOT that named the watched root, when it was absolute.
    std::string absoluteRootName_;
    int descriptor_ = -1;
    int spoolerWatch_ = -1;
    int dataWatch_ = -1;
    SpoolerStoreStamp stamp_;
};

}  // namespace

SpoolerStoreStamp TakeSpoolerStoreStamp() {
    static StoreWatch watch;
    return watch.Take();
}

}  // namespace winapi
