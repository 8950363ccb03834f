// Page-file-backed file mappings as shared memory: a named mapping is a
// POSIX shared-memory object whose name joins the user, the machine root
// and the Win32 name; an unnamed one is an anonymous memory file.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "files/errno_error.h"
#include "handles/handle_table.h"
#include "last_error_result.h"
#include "machine/machine_layout.h"
#include "text/wide_text.h"
#include "winapi/file_mapping.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// IsOwnPrivateMapping refuses objects with any group or other permission, so this mode must not
// grant one.
constexpr mode_t kMappingMode = 0600;

// Owns the descriptor and, if this process created the shared-memory object, its name. Both go
// when the last shared pointer to the object does.
class MappingObject final : public KernelObject {
public:
    MappingObject(int fd, std::uint64_t size, std::string createdName, bool writable)
        : fd(fd), size(size), writable(writable), createdName_(std::move(createdName)) {}
    ~MappingObject() override {
        ::close(fd);
        // Removes only the name; descriptors already open and views already mapped keep the
        // memory.
        if (!createdName_.empty()) ::shm_unlink(createdName_.c_str());
    }
    // A copy would close the same descriptor twice.
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    const int fd;
    const std::uint64_t size;
    const bool writable;

private:
    // The name this handle made, which goes with it.
    const std::string createdName_;
};

// The views of this process and their lengths.
struct ViewTable {
    std::mutex lock;
    // Keyed by the start address of the view. UnmapViewOfFile gets only that address, while munmap
    // also needs the length.
    std::map<const void*, std::size_t> lengths;
};

ViewTable& Views() {
    // Never freed, so views can still be unmapped while static objects are destroyed at exit.
    static ViewTable* const table = new ViewTable;
    return *table;
}

// Keeps slashes out of the shared-memory name and preserves case: "Ab" becomes "4162".
std::string Hex(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// Processes find each other's mappings through this value, so all of them must compute it alike.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// "/winapi-<uid>-<root hash>-<name in hexadecimal>"; nothing for a name
// that is not well-formed or too long for the system.
std::optional<std::string> SharedMemoryName(LPCWSTR name) {
    const std::optional<std::string> utf8 = Utf8FromWide(WideView(name));
    if (!utf8 || utf8->empty()) return std::nullopt;
    // The text of the root is hashed, so processes share a named mapping only if they spell the
    // root the same way.
    const std::string root = MachineRootFromEnvironment().string();
    // The longest prefix has 8 + 10 + 1 + 16 + 1 = 36 characters.
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "/winapi-%u-%016llx-", static_cast<unsigned>(::getuid()),
                  static_cast<unsigned long long>(Fnv1a(root)));
    std::string shared = prefix + Hex(*utf8);
    // Each byte of the name takes two characters. With uid 1000 the prefix has 30, which leaves
    // room for 112 bytes of UTF-8 under a limit of 255.
    if (shared.size() > NAME_MAX) return std::nullopt;
    return shared;
}

// Only a mapping of this user, private to it.
bool IsOwnPrivateMapping(int fd, std::uint64_t& size) {
    struct stat status {};
    // Asks the open descriptor rather than the name, so the object checked is the one that will be
    // mapped.
    if (::fstat(fd, &status) != 0 || status.st_uid != ::getuid() || (status.st_mode & 077) != 0) return false;
    size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

HANDLE OpenExisting(const std::string& shared, bool writable) {
    const int fd = ::shm_open(shared.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC, 0);
    if (fd < 0) return FailWith(errno == ENOENT ? ERROR_FILE_NOT_FOUND : Win32ErrorFromErrno(errno), HANDLE{nullptr});
    std::uint64_t size = 0;
    if (!IsOwnPrivateMapping(fd, size)) {
        ::close(fd);
        return FailWith(ERROR_ACCESS_DENIED, HANDLE{nullptr});
    }
    // The empty name leaves the object's removal to the handle that created it. The size is the
    // object's real one.
    return InsertHandle(std::make_shared<MappingObject>(fd, size, std::string(), writable));
}

int PageProtection(DWORD access, bool writable) {
    const bool wantsWrite = (access & FILE_MAP_WRITE) != 0;
    return wantsWrite && writable ? PROT_READ | PROT_WRITE : PROT_READ;
}

}  // namespace

}  // namespace winapi

using namespace winapi;

HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD maximumSizeHigh,
                          DWORD maximumSizeLow, LPCWSTR name) {
    if (file != INVALID_HANDLE_VALUE) return FailWith(ERROR_NOT_SUPPORTED, HANDLE{nullptr});
    if (protect != PAGE_READWRITE && protect != PAGE_READONLY)
        return FailWith(ERROR_INVALID_PARAMETER, HANDLE{nullptr});
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 0 give 4 GiB.
    const std::uint64_t size = (std::uint64_t{maximumSizeHigh} << 32) | maximumSizeLow;
    // ftruncate takes a signed 64-bit length, hence the upper bound.
    if (size == 0 || size > static_cast<std::uint64_t>(INT64_MAX))
        return FailWith(ERROR_INVALID_PARAMETER, HANDLE{nullptr});
    const bool writable = protect == PAGE_READWRITE;
    std::string shared;
    int fd = -1;
    if (name == nullptr) {
        fd = ::memfd_create("winapi-mapping", MFD_CLOEXEC);
    } else {
        const std::optional<std::string> named = SharedMemoryName(name);
        if (!named) return FailWith(ERROR_INVALID_NAME, HANDLE{nullptr});
        shared = *named;
        // O_EXCL lets exactly one caller create the object; the others open it below. Read-only
        // mappings need O_RDWR here as well, because ftruncate requires a writable descriptor.
        fd = ::shm_open(shared.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kMappingMode);
        if (fd < 0 && errno == EEXIST) {
            const HANDLE existing = OpenExisting(shared, writable);
            // An existing mapping is returned as a usable handle together with
            // ERROR_ALREADY_EXISTS, and the requested size is ignored. A null handle keeps the
            // error OpenExisting set.
            return existing != nullptr ? FailWith(ERROR_ALREADY_EXISTS, existing) : existing;
        }
    }
    if (fd < 0) return FailWith(Win32ErrorFromErrno(errno), HANDLE{nullptr});
    // The umask may have taken bits from the mode given at creation, so it is set again. The new
    // object is empty until ftruncate extends it with zeros.
    if (::fchmod(fd, kMappingMode) != 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        // Taken before close, which may overwrite errno.
        const DWORD error = Win32ErrorFromErrno(errno);
        ::close(fd);
        // Otherwise the half-made object would keep the name, and later calls would open it as an
        // existing mapping.
        if (!shared.empty()) ::shm_unlink(shared.c_str());
        return FailWith(error, HANDLE{nullptr});
    }
    // Success is reported explicitly so that a caller can tell a new mapping from
    // ERROR_ALREADY_EXISTS.
    return FailWith(ERROR_SUCCESS, InsertHandle(std::make_shared<MappingObject>(fd, size, shared, writable)));
}

HANDLE OpenFileMappingW(DWORD desiredAccess, BOOL, LPCWSTR name) {
    if (name == nullptr) return FailWith(ERROR_INVALID_PARAMETER, HANDLE{nullptr});
    const std::optional<std::string> shared = SharedMemoryName(name);
    if (!shared) return FailWith(ERROR_INVALID_NAME, HANDLE{nullptr});
    // Without FILE_MAP_WRITE the object is opened read-only, and the handle then refuses writable
    // views.
    return OpenExisting(*shared, (desiredAccess & FILE_MAP_WRITE) != 0);
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes) {
    const auto object = FindHandleOf<MappingObject>(mapping);
    if (object == nullptr) return FailWith(ERROR_INVALID_HANDLE, LPVOID{nullptr});
    const std::uint64_t offset = (std::uint64_t{offsetHigh} << 32) | offsetLow;
    if ((desiredAccess & FILE_MAP_WRITE) != 0 && !object->writable)
        return FailWith(ERROR_ACCESS_DENIED, LPVOID{nullptr});
    // mmap needs a page-aligned offset: with 4096-byte pages, 8192 is accepted and 100 is refused.
    if (offset > object->size || offset % static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) != 0) {
        return FailWith(ERROR_ACCESS_DENIED, LPVOID{nullptr});
    }
    // Zero bytes means up to the end: size 10000 and offset 8192 give 1808. An offset equal to the
    // size passes the test above but leaves length 0, which is refused next.
    const std::uint64_t length = bytes == 0 ? object->size - offset : bytes;
    if (length == 0 || length > object->size - offset) return FailWith(ERROR_ACCESS_DENIED, LPVOID{nullptr});
    // The view holds its own reference to the memory and outlives the mapping handle.
    void* view = ::mmap(nullptr, length, PageProtection(desiredAccess, object->writable), MAP_SHARED, object->fd,
                        static_cast<off_t>(offset));
    if (view == MAP_FAILED) return FailWith(Win32ErrorFromErrno(errno), LPVOID{nullptr});
    ViewTable& views = Views();
    std::lock_guard guard(views.lock);
    views.lengths[view] = length;
    return view;
}

BOOL UnmapViewOfFile(LPCVOID baseAddress) {
    ViewTable& views = Views();
    // Held over both munmap and erase. The system may hand the freed address to another thread at
    // once, and that thread's new entry must not be the one erased here.
    std::lock_guard guard(views.lock);
    const auto found = views.lengths.find(baseAddress);
    // Only the exact address MapViewOfFile returned is found; one inside a view, or a view already
    // unmapped, is refused.
    if (found == views.lengths.end()) return FailWith(ERROR_INVALID_ADDRESS, FALSE);
    ::munmap(const_cast<void*>(baseAddress), found->second);
    views.lengths.erase(found);
    return TRUE;
}
