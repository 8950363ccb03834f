/*
 * Checks that the plug-in reports a job to a notifier module lying beside it, and that printing
 * works when there is none. Each test copies the plug-in into a new folder, with or without the
 * probe notifier, and prints from that copy. The probe is told through an environment variable
 * where to log, so the log file is the evidence of a call.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/ps-driver/job/job_envelope.h"
#include "settings/util/wide_text.h"
#include "tests/plugin-render/render_test_support.h"

namespace {

// The u with two dots lies outside ASCII, so a wrong conversion of the name would show in the log,
// where it must appear as C3 BC.
constexpr char16_t kPrinterName[] = u"B\u00FCro 3";

class NotifierModule : public render_test::PrinterRoot {
protected:
    void SetUp() override {
        PrinterRoot::SetUp();
        testing_support::AddTestPrinter(kPrinterName, winapi::PrinterUserAccess::Full,
                                        render_test::Wide(BINS_PROBE_PATH));
        // Only the path is set, no file is created; the file's existence later means that the
        // notifier ran.
        log = root.path() / "notified.txt";
        ::setenv("NOTIFIER_PROBE_LOG", log.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("NOTIFIER_PROBE_LOG"); }

    // The plug-in as installed in a folder of its own, with the notifier
    // beside it when asked for.
    std::filesystem::path install(bool withNotifier) {
        // A folder of its own keeps any module lying beside the built plug-in out of reach.
        const std::filesystem::path folder = root.path() / "driver";
        std::filesystem::create_directories(folder);
        const std::filesystem::path plugin = folder / std::filesystem::path(OSTRAK_MODULE_PATH).filename();
        std::filesystem::copy_file(OSTRAK_MODULE_PATH, plugin);
        if (withNotifier) {
            std::filesystem::copy_file(NOTIFIER_PROBE_PATH,
                                       folder / std::filesystem::path(NOTIFIER_PROBE_PATH).filename());
        }
        return plugin;
    }

    // Uses EXPECT throughout, because ASSERT cannot be used in a function that returns a value.
    // The spool text is taken before the local session ends.
    std::string print(const std::filesystem::path& plugin) {
        psdriver::SessionOptions options = render_test::SessionFor(kPrinterName);
        options.pluginPath = settings::Utf8ToWideText(plugin.string());
        psdriver::PsDriverSession session(options);
        EXPECT_EQ(session.Load(), S_OK);
        EXPECT_EQ(session.PrepareDevmode(), S_OK);
        EXPECT_EQ(session.Enable(), S_OK);
        EXPECT_TRUE(session.PrintDocument(u"Notified", 2));
        return session.Spool().Text();
    }

    std::filesystem::path log;
};

TEST_F(NotifierModule, IsToldTheJobIdAndThePrinterOfTheJob) {
    const std::string job = print(install(true));
    std::string error;
    const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(job, error);
    ASSERT_TRUE(envelope) << error;
    // The job id must be the first setting of the envelope, since the comparison below reads that
    // entry.
    ASSERT_EQ(envelope->settings.at(0).key, "DRIVERJOBID");
    std::ifstream file(log);
    std::stringstream notified;
    notified << file.rdbuf();
    // Exactly one line for a document of two pages: the id, a tab and the printer's name in UTF-8.
    EXPECT_EQ(notified.str(), envelope->settings[0].value + "\tB\xC3\xBCro 3\n");
}

TEST_F(NotifierModule, NoModuleNoCall) {
    // The checks inside print still apply, so the job has to succeed without the notifier.
    print(install(false));
    EXPECT_FALSE(std::filesystem::exists(log));
}

}  // namespace
