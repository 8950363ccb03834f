/*
 * Runs the plug-in's injection handler without a driver: a device context is put together by hand,
 * the points are sent in job order, and each answer is kept with the pieces written. The clock,
 * the random numbers and the user name come from a job environment set for the whole process,
 * whose sources are plain functions, so their values live in globals here. A test therefore
 * installs the fixed environment before its first call and puts the system one back afterwards.
 */
#include "tests/plugin-render/injection_run.h"

#include <algorithm>

#include "plugin-render/injection.h"
#include "tests/plugin-render/render_test_support.h"

namespace render_test {

namespace {

constexpr int kFixedRandom[] = {300, 254, 510};
// Wraps round the table: calls 0, 1 and 2 give 300, 254 and 510, and call 3 gives 300 again.
int g_randomCalls = 0;
std::optional<std::u16string> g_userName;

// The month comes first, then the day.
ostrak::UtcTime FixedTime() { return {3, 5, 14, 7, 9, 42}; }
int FixedRandom() { return kFixedRandom[g_randomCalls++ % std::size(kFixedRandom)]; }
std::optional<std::u16string> FixedUserName() { return g_userName; }

struct PointName {
    DWORD point;
    const char* name;
};

constexpr PointName kPointNames[] = {
    {PSINJECT_BEGINSTREAM, "BEGINSTREAM"},
    {PSINJECT_PSADOBE, "PSADOBE"},
    {PSINJECT_COMMENTS, "COMMENTS"},
    {PSINJECT_BEGINPROLOG, "BEGINPROLOG"},
    {PSINJECT_ENDPROLOG, "ENDPROLOG"},
    {PSINJECT_BEGINSETUP, "BEGINSETUP"},
    {PSINJECT_ENDSETUP, "ENDSETUP"},
    {PSINJECT_PAGENUMBER, "PAGENUMBER"},
    {PSINJECT_BEGINPAGESETUP, "BEGINPAGESETUP"},
    {PSINJECT_ENDPAGESETUP, "ENDPAGESETUP"},
    {PSINJECT_PAGETRAILER, "PAGETRAILER"},
    {PSINJECT_TRAILER, "TRAILER"},
    {PSINJECT_EOF, "EOF"},
    {PSINJECT_ENDSTREAM, "ENDSTREAM"},
};

}  // namespace

HRESULT RecordingHelper::QueryInterface(REFIID, void** object) {
    if (object != nullptr) *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT RecordingHelper::DrvWriteSpoolBuf(PDEVOBJ, void* buffer, DWORD size, DWORD* written) {
    // Copies the bytes by length, so the piece outlives the caller's buffer and may contain zero
    // bytes. One call makes one piece.
    pieces.emplace_back(static_cast<const char*>(buffer), size);
    if (written != nullptr) *written = size;
    return S_OK;
}

// Gives 7 points before the pages, 4 for each page and 3 after them: 18 for two pages, 10 for
// none.
std::vector<DWORD> JobInjectionPoints(int pages) {
    std::vector<DWORD> points = {PSINJECT_BEGINSTREAM, PSINJECT_PSADOBE,    PSINJECT_COMMENTS, PSINJECT_BEGINPROLOG,
                                 PSINJECT_ENDPROLOG,   PSINJECT_BEGINSETUP, PSINJECT_ENDSETUP};
    for (int page = 0; page < pages; ++page) {
        points.insert(points.end(),
                      {PSINJECT_PAGENUMBER, PSINJECT_BEGINPAGESETUP, PSINJECT_ENDPAGESETUP, PSINJECT_PAGETRAILER});
    }
    points.insert(points.end(), {PSINJECT_TRAILER, PSINJECT_EOF, PSINJECT_ENDSTREAM});
    return points;
}

std::string InjectionPointName(DWORD point) {
    const auto found = std::find_if(std::begin(kPointNames), std::end(kPointNames),
                                    [point](const PointName& entry) { return entry.point == point; });
    // A point without a row in the table is named by its number, so 999 gives "999".
    return found != std::end(kPointNames) ? found->name : std::to_string(point);
}

void UseFixedJobEnvironment(std::optional<std::u16string> userName) {
    // Starting the sequence again makes the output of a job independent of the jobs run before it.
    g_randomCalls = 0;
    g_userName = std::move(userName);
    ostrak::SetJobEnvironment({&FixedTime, &FixedRandom, &FixedUserName});
}

void UseSystemJobEnvironment() { ostrak::SetJobEnvironment(ostrak::SystemJobEnvironment()); }

InjectedDevice::InjectedDevice(const settings::CoreData& record, const std::u16string& documentName, HANDLE printer)
    : part_(CurrentPart(record)), state_(std::make_unique<ostrak::OemPdev>()) {
    // Leaves the last element free for the terminator; a longer name is cut there, even in the
    // middle of a surrogate pair.
    std::copy_n(documentName.begin(), std::min(documentName.size(), ostrak::kDocumentNameLength - 1),
                state_->documentName.begin());
    state_->surfaceWidth = 4961;
    state_->surfaceHeight = 7016;
    device_.dwSize = sizeof device_;
    // The device holds bare pointers into state_ and part_, so both must live, and part_ must keep
    // its size, as long as the device is used.
    device_.pdevOEM = state_.get();
    device_.hPrinter = printer;
    device_.pOEMDM = part_.data();
}

RecordedCall InjectedDevice::Call(DWORD point) {
    RecordingHelper helper;
    // Neither 0 nor ERROR_NOT_SUPPORTED, so a handler that sets no answer shows up in the record.
    DWORD answer = 0xFFFFFFFF;
    if (tabSheets_) {
        ostrak::HandleInjection(&device_, point, &helper, &answer, *tabSheets_);
    } else {
        ostrak::HandleInjection(&device_, point, &helper, &answer);
    }
    return {point, answer, std::move(helper.pieces)};
}

std::vector<RecordedCall> InjectedDevice::RunJob(int pages) {
    std::vector<RecordedCall> calls;
    for (DWORD point : JobInjectionPoints(pages)) calls.push_back(Call(point));
    return calls;
}

}  // namespace render_test
