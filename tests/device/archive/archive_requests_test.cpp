/*
 * Runs the archive requests of a DeviceLink against a simulated device and checks both what the
 * caller receives and what reached the device. The fixture starts a new device for each test and
 * hands out links to it. A test then either lays a CannedDevice with the stored forms over the
 * simulator or routes one path to an answer of its own. Whether a host answered last is remembered
 * outside the link, so a failure can turn later requests away until a good contact is recorded or
 * time passes.
 */
#include <gtest/gtest.h>
#include <wx/image.h>

#include "device/archive/archive_list.h"
#include "device/link/device_link.h"
#include "hosts/device-sim/canned_device.h"
#include "settings/util/secret_cipher.h"
#include "tests/device/support/fake_wall_clock.h"
#include "tests/device/support/simulated_device.h"

namespace {

using device_sim::Reply;
using device_sim::Request;

class ArchiveRequests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // wxImage decodes a PNG only while its handler is registered. The lookup avoids
        // registering the handlers a second time when something else in the process has done so.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxInitAllImageHandlers();
    }

    // This removes the handlers of the whole process, so a suite that runs later has to register
    // its own.
    static void TearDownTestSuite() { wxImage::CleanUpHandlers(); }

    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // device that did not start.
    void SetUp() override { ASSERT_TRUE(device_.Started()); }

    // The forms are out of id order so that sorting shows, and one has no page size so that its
    // fields move up. The delete password is kept in the same enciphered hex form that the delete
    // test sends.
    device_sim::CannedDeviceSettings Forms() {
        device_sim::CannedDeviceSettings settings;
        settings.forms = {
            {5, "Letterhead", 1, "A4", "600"}, {2, "Memo", 2, "", "600"}, {9, "Invoice", 3, "A3", "1200"}};
        settings.pageImage = device_sim::SamplePageImage();
        settings.deletePasswordHex = settings::EncryptPasswordToHex("pin-1234");
        return settings;
    }

    std::size_t Connections() { return device_.Simulator().ConnectionCount(); }

    device_test::SimulatedDevice device_;
};

TEST_F(ArchiveRequests, ListsTheStoredJobsSortedOverTls) {
    device_sim::CannedDevice canned(device_.Simulator(), Forms());
    device::DeviceLink link = device_.Link();
    // The list starts with one blank record, so a size of 3 afterwards shows that the answer
    // replaces the list and is not appended.
    std::vector<device::FormRecord> list = {device::FormRecord{}};
    ASSERT_TRUE(link.QueryArchiveJobs(&list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].jobId, 2u);
    // Its empty page size is no field: the resolution moves into its place.
    EXPECT_EQ(list[0].pageSize, u"600");
    // With 600 taken as the page size, no resolution is left, and a missing one counts as high.
    EXPECT_EQ(list[0].highResolution, 1);
    EXPECT_EQ(list[1].highResolution, 0);
    EXPECT_EQ(list[2].name, u"Invoice");
    EXPECT_TRUE(device_.Simulator().Requests().at(0).overTls);
    EXPECT_FALSE(link.QueryArchiveJobs(nullptr));
}

TEST_F(ArchiveRequests, DecodesAPageImage) {
    device_sim::CannedDevice canned(device_.Simulator(), Forms());
    device::DeviceLink link = device_.Link();
    wxImage image;
    ASSERT_TRUE(link.GetArchivePageBitmap(9, 1, true, &image));
    EXPECT_EQ(image.GetWidth(), 4);
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_EQ(device_.Simulator().Requests().at(0).target, "/cgi-bin/get_bitmap.cgi?job=9&page=1&type=S");
    // No stored form has the id 7.
    EXPECT_FALSE(link.GetArchivePageBitmap(7, 1, false, &image));  // the device answers 404 without a body
}

TEST_F(ArchiveRequests, FetchesAnImageOnlyWithASensibleLength) {
    device::DeviceLink link = device_.Link();
    const std::string png = device_sim::SamplePageImage();
    // Every answer carries the same complete PNG, so the announced length alone decides. A missing
    // or zero length is refused, and so is 134217729, one byte more than 128 MiB. The length plus
    // 10 promises bytes that never come, and 20 cuts the picture off.
    struct Case {
        std::string head;
        bool decoded;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(png.size()) + "\r\n\r\n", true},
        {"HTTP/1.0 200 OK\r\n\r\n", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 134217729\r\n\r\n", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(png.size() + 10) + "\r\n\r\n", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 20\r\n\r\n", false},
    };
    for (const Case& c : cases) {
        std::string answer = c.head + png;
        device_.Simulator().Route("/cgi-bin/get_bitmap.cgi", [answer](const Request&) { return Reply::Raw(answer); });
        wxImage image;
        EXPECT_EQ(link.GetArchivePageBitmap(1, 1, false, &image), c.decoded) << c.head;
        // A case that failed may have marked the host as not answering, and the next case would
        // then be turned away without a connection. Recording a good contact keeps the cases
        // independent.
        device::RecordDeviceContact(link.host, true);
    }
}

TEST_F(ArchiveRequests, RefusesAListLongerThanItsBound) {
    std::string list;
    while (list.size() <= device::kLongestArchiveList) list += "1\tMemo\t1\tA4\t600\r\n";
    // The list is made of whole, valid lines and stops at the first size above the bound, so its
    // length is the only ground for refusing it.
    device_.Simulator().Route("/cgi-bin/get_archive_jobs.cgi",
                              [list](const Request&) { return Reply::Http(200, list, "text/plain; charset=utf-8"); });
    device::DeviceLink link = device_.Link();
    std::vector<device::FormRecord> records = {device::FormRecord{}};
    EXPECT_FALSE(link.QueryArchiveJobs(&records));
    // The blank record is still there: a refused answer leaves the caller's list alone.
    EXPECT_EQ(records.size(), 1u);
}

// Only a list answer is a list: an error status or a body of which no line
// is a record fails the query and leaves the list as it was; an empty body
// is the empty list.
TEST_F(ArchiveRequests, AnErrorOrAGarbageAnswerIsNoList) {
    // Each query starts with one blank record, so a count of 1 after a failure means an untouched
    // list, while in the last case it is the one parsed record. The body of the 500 answer would
    // parse as a list, which shows that the status alone refuses it.
    const struct {
        const char* what;
        int status;
        std::string body;
        bool listed;
        std::size_t records;
    } cases[] = {
        {"not found", 404, "<html><body>Not Found</body></html>\r\n", false, 1},
        {"error with list lines", 500, "5\tMemo\t1\tA4\t600\r\n", false, 1},
        {"garbage", 200, "<html>\n<body>Busy</body>\n</html>\n", false, 1},
        {"empty", 200, "", true, 0},
        {"a record among other lines", 200, "Jobs\r\n5\tMemo\t1\tA4\t600\r\n", true, 1},
    };
    // No good contact is recorded between the cases. The empty list has to succeed right after
    // three refused answers, so an answer that is no list must not count as a device that failed
    // to respond.
    device::DeviceLink link = device_.Link();
    for (const auto& c : cases) {
        device_.Simulator().Route("/cgi-bin/get_archive_jobs.cgi", [c](const Request&) {
            return Reply::Http(c.status, c.body, "text/plain; charset=utf-8");
        });
        std::vector<device::FormRecord> records = {device::FormRecord{}};
        EXPECT_EQ(link.QueryArchiveJobs(&records), c.listed) << c.what;
        EXPECT_EQ(records.size(), c.records) << c.what;
    }
}

TEST_F(ArchiveRequests, RefusesPageZeroWithoutContactingTheDevice) {
    device::DeviceLink link = device_.Link();
    wxImage image;
    EXPECT_FALSE(link.GetArchivePageBitmap(1, 0, false, &image));
    EXPECT_FALSE(link.GetArchivePageBitmap(1, 1, false, nullptr));
    // Connections are counted rather than requests, so even opening one without sending anything
    // would show.
    EXPECT_EQ(Connections(), 0u);
}

TEST_F(ArchiveRequests, DeletesWithTheEncipheredPasswordOverTlsOnly) {
    device_sim::CannedDevice canned(device_.Simulator(), Forms());
    device::DeviceLink link = device_.Link();
    std::string hex = settings::EncryptPasswordToHex("pin-1234");
    // Hex digits are plain ASCII, so widening each character gives the same text in UTF-16.
    std::u16string password(hex.begin(), hex.end());

    // DeleteArchiveJob's outcome is judged by what the device saw and still stores. Without a
    // trust file nothing may go out, not even unencrypted. The change is made on a copy, as the
    // original link is needed below.
    device::DeviceLink untrusted = link;
    untrusted.tlsTrustFile.clear();
    untrusted.DeleteArchiveJob(5, password);
    EXPECT_TRUE(device_.Simulator().Requests().empty());
    EXPECT_EQ(canned.Forms().size(), 3u);

    // Clears a failure that the refused attempt may have recorded, so that the next silence comes
    // from the password alone.
    device::RecordDeviceContact(link.host, true);
    // Placed in the query as it stands, this text would add a second id parameter, and it is not
    // the enciphered form either. No request is sent.
    link.DeleteArchiveJob(5, u"pin-1234&id=2");
    EXPECT_TRUE(device_.Simulator().Requests().empty());

    link.DeleteArchiveJob(5, password);
    ASSERT_EQ(device_.Simulator().Requests().size(), 1u);
    EXPECT_TRUE(device_.Simulator().Requests()[0].overTls);
    // Form 5 is gone and the other two remain.
    EXPECT_EQ(canned.Forms().size(), 2u);
}

TEST_F(ArchiveRequests, ADeviceThatJustFailedIsNotContacted) {
    // The clock is replaced before the failure is recorded, so both the record and the later
    // checks use the same held time and the test need not really wait.
    device_test::FakeWallClock clock(1'800'000'000'000);
    device::DeviceLink link = device_.Link();
    device::RecordDeviceContact(link.host, false);
    std::vector<device::FormRecord> list;
    EXPECT_FALSE(link.QueryArchiveJobs(&list));
    std::u16string text;
    EXPECT_FALSE(link.FetchArchiveListText(text));
    EXPECT_EQ(Connections(), 0u);
    // After 15001 ms the host may be contacted again. The canned answers are set up only now,
    // since nothing before this point may reach the device.
    clock.Advance(15'001);
    device_sim::CannedDevice canned(device_.Simulator(), Forms());
    EXPECT_TRUE(link.QueryArchiveJobs(&list));
}

}  // namespace
