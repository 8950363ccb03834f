// Several processes share a machine root: a writer killed at any moment
// leaves whole values behind, and concurrent writers lose nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using Bytes = std::vector<BYTE>;
using testing_support::AddTestPrinter;
using testing_support::OpenTestPrinter;

// The spooler calls take non-const strings, so the constant text is cast.
LPWSTR Name(const char16_t* text) { return const_cast<LPWSTR>(text); }

// Value number n: its number, then n-dependent bytes of an n-dependent
// length, so that any mix of two values, or a cut one, is recognised.
Bytes ValueNumbered(DWORD n) {
    // Value 1 has 5 + 1919 = 1924 bytes and value 2 has 5 + 3838 = 3843. The longest possible is 5
    // + 5999 = 6004, which fits the readers' buffers of 8192.
    Bytes value(4 + 1 + (n * 7919) % 6000);
    std::memcpy(value.data(), &n, 4);
    for (std::size_t i = 4; i < value.size(); ++i) value[i] = static_cast<BYTE>(n * 31 + i);
    return value;
}

// Rebuilds the value from the number in its first four bytes and compares everything. An empty
// value fails, so one that is missing or unreadable counts as broken.
bool IsWholeValue(const Bytes& value) {
    if (value.size() < 4) return false;
    DWORD n;
    std::memcpy(&n, value.data(), 4);
    return value == ValueNumbered(n);
}

// Empty when the value cannot be read.
Bytes ReadData(HANDLE printer, const char16_t* value) {
    Bytes buffer(8192);
    DWORD needed = 0;
    const DWORD result = GetPrinterDataW(printer, Name(value), nullptr, buffer.data(), 8192, &needed);
    if (result != ERROR_SUCCESS) return {};
    buffer.resize(needed);
    return buffer;
}

// Opens the key anew for each read; like ReadData, it is empty on failure.
Bytes ReadRegistry(const char16_t* value) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Crash", 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    Bytes buffer(8192);
    DWORD size = 8192;
    const LSTATUS result = RegQueryValueExW(key, value, nullptr, nullptr, buffer.data(), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) return {};
    buffer.resize(size);
    return buffer;
}

// The printer values alternate by parity, while the registry value takes every number. Results are
// ignored here; the tests judge what can be read back.
void WriteNumbered(HANDLE printer, HKEY key, DWORD n) {
    Bytes value = ValueNumbered(n);
    SetPrinterDataW(printer, Name(n % 2 ? u"Odd" : u"Even"), REG_BINARY, value.data(),
                    static_cast<DWORD>(value.size()));
    RegSetValueExW(key, u"Latest", 0, REG_BINARY, value.data(), static_cast<DWORD>(value.size()));
}

HKEY CrashKey() {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Crash", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return key;
}

// In a child process: write numbered values until killed.
[[noreturn]] void writeForever(DWORD start) {
    // The child opens its own handles and does not use those inherited through fork.
    HANDLE printer = OpenTestPrinter(u"Shared", PRINTER_ALL_ACCESS);
    HKEY key = CrashKey();
    for (DWORD n = start;; ++n) WriteNumbered(printer, key, n);
}

class SpoolerSharedRoot : public testing::Test {
protected:
    void SetUp() override { AddTestPrinter(u"Shared"); }

    testing_support::TemporaryMachineRoot root;
};

TEST_F(SpoolerSharedRoot, AWriterKilledAtAnyMomentLeavesWholeValues) {
    // The fixed seed repeats the same pauses, though the exact point at which a writer is stopped
    // still varies.
    std::mt19937 random(20240531);
    std::uniform_int_distribution<int> pause(1, 25);
    HANDLE admin = OpenTestPrinter(u"Shared", PRINTER_ALL_ACCESS);
    HKEY key = CrashKey();
    // Numbers 1 and 2 fill Odd, Even and Latest, so a child killed before its first write still
    // leaves whole values to read.
    WriteNumbered(admin, key, 1);
    WriteNumbered(admin, key, 2);
    RegCloseKey(key);
    ClosePrinter(admin);

    // Stays open through all the rounds, so its reads must show what other processes have written
    // since.
    HANDLE printer = OpenTestPrinter(u"Shared", PRINTER_ACCESS_USE);
    for (int round = 0; round < 24; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(static_cast<DWORD>(round) * 100000);
        // Each round has its own number range: round 3 starts at 300000.
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that no write runs alongside the reads below.
        waitpid(child, nullptr, 0);

        EXPECT_TRUE(IsWholeValue(ReadData(printer, u"Odd"))) << "round " << round;
        EXPECT_TRUE(IsWholeValue(ReadData(printer, u"Even"))) << "round " << round;
        EXPECT_TRUE(IsWholeValue(ReadRegistry(u"Latest"))) << "round " << round;
    }
    ClosePrinter(printer);
}

TEST_F(SpoolerSharedRoot, ConcurrentWritersOfOnePrinterLoseNothing) {
    constexpr int kValuesEach = 60;
    // Gives a distinct name per writer and index: writer 1 with i = 27 gives "W1.Bb", from 27 % 26
    // = 1 and 27 / 26 = 1. The writer must be a single digit.
    const auto valueName = [](int writer, int i) {
        return u"W" + std::u16string(1, static_cast<char16_t>(u'0' + writer)) + u"." +
               std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
               std::u16string(1, static_cast<char16_t>(u'a' + i / 26));
    };
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HANDLE printer = OpenTestPrinter(u"Shared", PRINTER_ALL_ACCESS);
            for (int i = 0; i < kValuesEach; ++i) {
                // Steps of 1000 keep the writers' numbers apart, so a value stored under the wrong
                // name is noticed.
                Bytes value = ValueNumbered(static_cast<DWORD>(writer * 1000 + i));
                if (SetPrinterDataW(printer, valueName(writer, i).data(), REG_BINARY, value.data(),
                                    static_cast<DWORD>(value.size())) != ERROR_SUCCESS) {
                    _exit(1);
                }
            }
            // _exit ends the child without the fixture's teardown or the exit handlers copied from
            // the parent, which would otherwise run a second time.
            _exit(0);
        }
        children.push_back(child);
    }
    // Waiting starts only after both children are forked, so that they can write at the same time.
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HANDLE printer = OpenTestPrinter(u"Shared", PRINTER_ACCESS_USE);
    for (int writer = 0; writer < 2; ++writer) {
        for (int i = 0; i < kValuesEach; ++i) {
            // A failed read gives an empty value, which equals no numbered one, so a lost value
            // fails here too.
            EXPECT_EQ(ReadData(printer, valueName(writer, i).c_str()),
                      ValueNumbered(static_cast<DWORD>(writer * 1000 + i)))
                << "writer " << writer << " value " << i;
        }
    }
    ClosePrinter(printer);
}

}  // namespace
