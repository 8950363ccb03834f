// Test support for the user-interface resources: the library's
// application started as EmbedExtern starts it, and the toolkit's error
// messages recorded rather than shown.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

#include <optional>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "ui/app/application/own_app.h"
#include "ui/app/toolkit/framework_lifecycle.h"

namespace testing_support {

// Collects the warnings and errors the toolkit logs (a resource that does
// not load, a class that is not found) while it exists.
class RecordedLog : public wxLog {
public:
    RecordedLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~RecordedLog() override { wxLog::SetActiveTarget(previous_); }
    RecordedLog(const RecordedLog&) = delete;
    RecordedLog& operator=(const RecordedLog&) = delete;

    const std::vector<wxString>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) messages_.push_back(message);
    }

private:
    wxLog* previous_;
    std::vector<wxString> messages_;
};

// The toolkit running with the library's application object over a fresh
// machine root, its messages recorded from then on. The toolkit deletes
// the log target that is active when it starts and when it shuts down, so
// the record begins after the start and ends before the shut-down.
class ResourcesLoaded : public testing::Test {
protected:
    ResourcesLoaded() {
        EXPECT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp));
        log.emplace();
    }
    ~ResourcesLoaded() override {
        log.reset();
        kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    }

    const std::vector<wxString>& Messages() const { return log->Messages(); }

    TemporaryMachineRoot root;
    std::optional<RecordedLog> log;
};

}  // namespace testing_support
