// Test support: how often a store file was written. Every write of a store
// renames a complete new file over it, so the renames into its folder that
// land on its name count the writes. The kernel merges an event into an
// equal one just before it (a move's cookie aside), so the watch takes the
// moves away from names too: the temporary file's comes between any two.
#pragma once

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class StoreReplacements {
public:
    explicit StoreReplacements(const std::filesystem::path& store)
        : name_(store.filename().string()), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, store.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    }
    ~StoreReplacements() { ::close(fd_); }
    StoreReplacements(const StoreReplacements&) = delete;
    StoreReplacements& operator=(const StoreReplacements&) = delete;

    // The writes since the last call (or since the object was made).
    int Take() {
        int count = 0;
        alignas(inotify_event) char buffer[8192];
        ssize_t got;
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 && name_ == event->name) ++count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    std::string name_;
    int fd_;
};

// The per-user hive's store file in a machine root.
inline std::filesystem::path UserHiveStore(const std::filesystem::path& root) {
    return root / "registry" / "HKEY_CURRENT_USER.store";
}

}  // namespace testing_support
