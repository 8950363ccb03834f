/*
 * Checks how a request's host, path and time-outs are put into the form used for connecting, and
 * the fixed user agent text. Each field is handled on its own, so one default time-out is filled
 * in while the other keeps its given value.
 */
#include "device/request/request_target.h"

#include <gtest/gtest.h>

#include "device/request/device_user_agent.h"

namespace {

TEST(NormalizeRequestTarget, DropsBracketsAddsTheSlashAndFillsDefaultTimeOuts) {
    struct Case {
        std::u16string host;
        std::string path;
        std::uint64_t io;
        std::uint64_t connect;
        std::u16string wantHost;
        std::string wantPath;
        std::uint64_t wantIo;
        std::uint64_t wantConnect;
    } cases[] = {
        {u"[fe80::1]", "cgi-bin/get_archive_jobs.cgi", device::kDefaultTimeout, device::kDefaultTimeout, u"fe80::1",
         "/cgi-bin/get_archive_jobs.cgi", 2000, 3000},
        {u"[]", "", 20000, 100, u"[]", "/", 20000, 100},
        {u"[::1", "/Quorbel", 5, device::kDefaultTimeout, u"[::1", "/Quorbel", 5, 3000},
        {u"printer", "/", device::kDefaultTimeout, 7, u"printer", "/", 2000, 7},
    };
    // Taken by mutable reference because the call rewrites the four fields in place. Brackets go
    // only as a pair around some text: "[]" and "[::1" stay as they are.
    for (Case& c : cases) {
        device::NormalizeRequestTarget(c.host, c.path, c.io, c.connect);
        EXPECT_EQ(c.host, c.wantHost);
        EXPECT_EQ(c.path, c.wantPath);
        EXPECT_EQ(c.io, c.wantIo);
        EXPECT_EQ(c.connect, c.wantConnect);
    }
}

TEST(DeviceUserAgent, IsTheProductNameAndTheDriverVersion) {
    EXPECT_EQ(device::DeviceUserAgent(), u"zornic_TRAVO_3470_Printer_Driver/5.0.551");
}

}  // namespace
