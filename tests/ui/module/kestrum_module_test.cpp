/*
 * Loads the built library from its file and drives it through its exported functions, as a host
 * property sheet would. A test embeds the dialog into a GTK host page, applies or asks for help,
 * and unembeds again, checking the host's children and the process-wide wxApp on the way. The
 * answers run in opposite directions: embedding gives 1 for success, applying gives 0. Registry
 * and printer data live under a temporary machine root that the fixture sets up before the library
 * is loaded.
 */
#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "rules/layer/reset_unavailable_options.h"
#include "settings/defaults/default_record.h"
#include "settings/localisation/language_file_path.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/base64.h"
#include "tests/support/failing_allocation.h"
#include "tests/ui/support/gtk_host_page.h"
#include "tests/winapi/store_test_root.h"
#include "ui/interface/library_interface.h"
#include "winapi/crypt.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/registry.h"

namespace {

using namespace std::chrono_literals;
namespace field = settings::field;

// The underscore and the slash are there on purpose: the settings test checks how such a name is
// turned into a registry key.
constexpr char16_t kPrinter[] = u"Office_A/B";
constexpr char16_t kDataFile[] = u"C:\\DRIVERS\\X.PPD";
constexpr char16_t kConfigKey[] = u"Software\\Tarvik Nolbern\\731RX-4 Printer Driver";

std::u16string ModulePath() { return std::filesystem::path(KESTRUM_PATH).u16string(); }

void WriteConfigText(const std::u16string& key, const char16_t* name, const std::string& ascii) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    // Widens byte by byte, which is right for ASCII only; Base64 text meets that.
    const std::u16string text(ascii.begin(), ascii.end());
    // The size is in bytes and includes the terminator: eight characters are stored as (8 + 1) * 2
    // = 18 bytes.
    RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
    RegCloseKey(handle);
}

// Gives an empty text both for a missing key and for a missing value, so a caller cannot tell the
// two apart from an empty stored text.
std::string ReadConfigText(const std::u16string& key, const char16_t* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return {};
    char16_t text[4096] = {};
    // One character is held back from the size offered, 8190 of the 8192 bytes, so the zeroed last
    // one ends the text even if the stored value has no terminator.
    DWORD size = sizeof(text) - sizeof(char16_t);
    RegQueryValueExW(handle, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(handle);
    return std::string(text, text + std::char_traits<char16_t>::length(text));
}

// The library loaded from a file, with its four exports.
struct KestrumModule {
    // An export that is not found leaves its pointer null. A failed load does not throw either, so
    // a test that may meet one checks the module handle itself.
    explicit KestrumModule(const std::u16string& path) : module(LoadLibraryW(path.c_str())) {
        embed = reinterpret_cast<kestrum::EmbedExternFunction>(GetProcAddress(module, kestrum::kEmbedExternName));
        apply = reinterpret_cast<kestrum::ExternalApplyFunction>(GetProcAddress(module, kestrum::kExternalApplyName));
        unembed =
            reinterpret_cast<kestrum::UnembedExternalFunction>(GetProcAddress(module, kestrum::kUnembedExternalName));
        help = reinterpret_cast<kestrum::GetCurrentHelpIdentifierFunction>(
            GetProcAddress(module, kestrum::kGetCurrentHelpIdentifierName));
    }
    ~KestrumModule() {
        // The function pointers lead into the module and must not be called after this.
        if (module != nullptr) FreeLibrary(module);
    }
    // A copy would release the same module handle a second time.
    KestrumModule(const KestrumModule&) = delete;
    KestrumModule& operator=(const KestrumModule&) = delete;

    HMODULE module;
    kestrum::EmbedExternFunction embed = nullptr;
    kestrum::ExternalApplyFunction apply = nullptr;
    kestrum::UnembedExternalFunction unembed = nullptr;
    kestrum::GetCurrentHelpIdentifierFunction help = nullptr;
};

class KestrumEmbedding : public testing::Test {
protected:
    KestrumEmbedding() {
        // The members are complete before this body runs, so the printer is added under the
        // temporary root and not to the user's own configuration.
        testing_support::AddTestPrinter(kPrinter);
        summary::InitDevModeSummary(summary);
    }

    BYTE Embed(KestrumModule& module, HWND page) {
        const BYTE embedded = module.embed(page, kDataFile, kPrinter, kestrum::kDocumentPageKind,
                                           settings::kCoreDataSize, &record, summary::kDevModeSummarySize, &summary, 0);
        // Runs the GTK main loop for a moment, so that what the embedding left pending is done
        // before a test looks at the host. The answer was taken before that and is not affected.
        testing_support::GtkHostPage::Pump(50ms);
        return embedded;
    }
    BYTE Embed() { return Embed(library, host.Page()); }

    // The order of the members matters: they are destroyed from the bottom up, so the library is
    // unloaded while the host page and the temporary root still exist.
    testing_support::TemporaryMachineRoot root;
    testing_support::GtkHostPage host;
    KestrumModule library{ModulePath()};
    settings::CoreData record = settings::DefaultCoreData();
    summary::DevModeSummary summary;
};

TEST_F(KestrumEmbedding, RefusesEveryBadArgumentWithoutStartingTheToolkit) {
    // Makes a handle that is not null but no longer names a window, which a plain null check would
    // let through.
    const HWND gone = CreateWindowExW(0, u"Static", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    struct Call {
        HWND page;
        const WCHAR* dataFile;
        const WCHAR* printer;
        int pageKind;
        std::size_t recordSize;
        const settings::CoreData* record;
        std::size_t summarySize;
        const summary::DevModeSummary* summary;
    };
    // Each case below copies this valid call and spoils one argument, so a refusal can only come
    // from that argument. Sizes are tried one below and one above the right value: 157 and 159
    // around 158.
    const Call good{host.Page(), kDataFile, kPrinter, 2, settings::kCoreDataSize, &record, 158, &summary};
    const std::vector<std::function<void(Call&)>> breakOne{
        [](Call& c) { c.page = nullptr; },     [&](Call& c) { c.page = gone; },
        [](Call& c) { c.dataFile = nullptr; }, [](Call& c) { c.printer = nullptr; },
        [](Call& c) { c.record = nullptr; },   [](Call& c) { c.summary = nullptr; },
        [](Call& c) { c.pageKind = -1; },      [](Call& c) { c.pageKind = 5; },
        [](Call& c) { c.recordSize = 25556; }, [](Call& c) { c.recordSize = 25558; },
        [](Call& c) { c.summarySize = 157; },  [](Call& c) { c.summarySize = 159; },
    };
    for (std::size_t i = 0; i < breakOne.size(); ++i) {
        Call call = good;
        breakOne[i](call);
        EXPECT_EQ(library.embed(call.page, call.dataFile, call.printer, call.pageKind, call.recordSize, call.record,
                                call.summarySize, call.summary, 0),
                  0)
            << "case " << i;
        // The arguments must be checked before the toolkit is started; a refusal that came later
        // would leave an application object behind.
        EXPECT_EQ(wxApp::GetInstance(), nullptr) << "case " << i;
    }
    EXPECT_EQ(host.ChildCount(), 0u);
    // 0 and 4 are the ends of the accepted page kinds, next to the refused -1 and 5. Each success
    // is unembedded at once, so that the next one starts from nothing.
    for (int kind : {0, 4}) {
        Call call = good;
        call.pageKind = kind;
        EXPECT_EQ(library.embed(call.page, call.dataFile, call.printer, call.pageKind, call.recordSize, call.record,
                                call.summarySize, call.summary, 0),
                  1);
        library.unembed();
    }
}

TEST_F(KestrumEmbedding, PutsItsPanelIntoTheHostPageAndTakesItOutAgain) {
    ASSERT_EQ(Embed(), 1);
    EXPECT_EQ(host.ChildCount(), 1u);
    EXPECT_NE(wxApp::GetInstance(), nullptr);
    library.unembed();
    testing_support::GtkHostPage::Pump(20ms);
    EXPECT_EQ(host.ChildCount(), 0u);
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
}

TEST_F(KestrumEmbedding, EmbeddingAgainAfterUnembeddingStartsANewApplicationObject) {
    static int marker = 0;
    ASSERT_EQ(Embed(), 1);
    // Tags the first application object. A pointer comparison would not do, because a new object
    // may get the old address; the missing tag proves that it is new.
    wxApp::GetInstance()->SetClientData(&marker);
    library.unembed();
    ASSERT_EQ(Embed(), 1);
    ASSERT_NE(wxApp::GetInstance(), nullptr);
    EXPECT_EQ(wxApp::GetInstance()->GetClientData(), nullptr);
    EXPECT_EQ(host.ChildCount(), 1u);
    record = settings::DefaultCoreData();
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &record, 158, &summary), 0);
    library.unembed();
}

TEST_F(KestrumEmbedding, UnembeddingWithoutAnEmbeddingLeavesTheLibraryUsable) {
    library.unembed();
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
    EXPECT_EQ(Embed(), 1);
    library.unembed();
}

TEST_F(KestrumEmbedding, ApplyCopiesTheRecordAndSummaryOnlyWhileEmbedded) {
    settings::CoreData out;
    summary::DevModeSummary outSummary;
    // Fills the record with a pattern, so that even a partial write by a refused call shows up in
    // the comparison with the untouched copy.
    std::memset(out.Bytes(), 0xAB, settings::kCoreDataSize);
    const settings::CoreData untouched = out;
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &out, 158, &outSummary), 1);
    EXPECT_EQ(out, untouched);

    settings::Set<field::Orientation>(record, 1);
    summary.SetPaperCode(9);
    ASSERT_EQ(Embed(), 1);
    EXPECT_EQ(library.apply(settings::kCoreDataSize - 1, &out, 158, &outSummary), 1);
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &out, 157, &outSummary), 1);
    EXPECT_EQ(library.apply(settings::kCoreDataSize, nullptr, 158, &outSummary), 1);
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &out, 158, &outSummary), 0);
    // The record as loaded: what the printer's units (none known) cannot
    // give is reset, here the media of the absent trays.
    settings::CoreData loaded = record;
    // Repeats on a copy what loading does to the record, to get the expected result. The check
    // that the copy now differs from the record keeps the test honest: without a real reset,
    // comparing with the output would prove nothing about it.
    rules::ResetUnavailableOptions(settings::InstallableOptions{}, loaded, nullptr);
    EXPECT_NE(loaded, record);
    EXPECT_EQ(out, loaded);
    EXPECT_EQ(settings::Get<field::Orientation>(out), 1);
    EXPECT_EQ(outSummary, summary);

    library.unembed();
    // Puts the pattern back, since the successful call above has filled the record and a late
    // write of the same values would go unnoticed.
    out = untouched;
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &out, 158, &outSummary), 1);
    EXPECT_EQ(out, untouched);
}

TEST_F(KestrumEmbedding, HelpIdentifierIsMinusOneWithoutAnApplication) {
    WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(library.help(buffer, 4), -1);
    EXPECT_EQ(buffer[0], u'x');
    ASSERT_EQ(Embed(), 1);
    // The first page is shown, with its help file.
    EXPECT_EQ(library.help(nullptr, 0), 12);
    EXPECT_EQ(library.help(buffer, 4), 12);
    // Compares four characters by explicit length, so the terminator counts too: "gen" and its
    // zero fill the buffer exactly.
    EXPECT_EQ(std::u16string(buffer, 4), std::u16string(u"gen\0", 4));
    library.unembed();
    EXPECT_EQ(library.help(nullptr, 0), -1);
}

// An allocation that fails inside an export ends in the export's failure
// answer instead of an exception in the host; the library stays usable.
TEST_F(KestrumEmbedding, AFailedAllocationInsideAnExportGivesItsFailureAnswer) {
    ASSERT_EQ(Embed(), 1);
    settings::CoreData out = record;
    BYTE answer = 0;
    bool failed = false;
    {
        const test_support::FailingAllocation failing;
        answer = library.apply(settings::kCoreDataSize, &out, 158, &summary);
        // Shows that an allocation was really refused during the call; otherwise the failure
        // answer could have had another cause.
        failed = failing.Failed();
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(answer, 1) << "the settings were not committed";
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &out, 158, &summary), 0);
    EXPECT_EQ(library.help(nullptr, 0), 12);
    library.unembed();
}

TEST_F(KestrumEmbedding, ASecondEmbeddingMovesTheDialogAndTellsTheFirstSheet) {
    GtkWidget* secondContainer = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(host.Container()), secondContainer, TRUE, TRUE, 0);
    gtk_widget_show(secondContainer);
    const HWND secondPage = host.NewPage(secondContainer);
    ASSERT_EQ(Embed(), 1);
    // Embeds again without unembedding first, so the same library has to take the dialog out of
    // the first page and put it into the second.
    ASSERT_EQ(Embed(library, secondPage), 1);
    GList* children = gtk_container_get_children(GTK_CONTAINER(secondContainer));
    EXPECT_EQ(g_list_length(children), 1u);
    g_list_free(children);
    EXPECT_EQ(host.ChildCount(), 1u);  // the second container only
    // Loading the settings tells the first sheet once, the summary that the
    // input slot's observer loads on the way included.
    EXPECT_EQ(host.ChangedPages(), std::vector<WPARAM>(1, reinterpret_cast<WPARAM>(host.Page())));
    library.unembed();
}

// The toolkit and its one application object belong to the whole process:
// a second copy of the library (as a second sheet loads it) finds the first
// copy's application running and refuses, and leaves it running.
TEST_F(KestrumEmbedding, ASecondCopyOfTheLibraryRefusesWhileTheFirstIsEmbedded) {
    const std::filesystem::path copy = root.path() / "dUi1A2B.TMP";
    // Under another file name the loader maps a separate module with its own static data, which
    // loading the same path twice would not give. The comparison of the two handles below confirms
    // it.
    std::filesystem::copy_file(std::filesystem::path(KESTRUM_PATH), copy);
    ASSERT_EQ(Embed(), 1);
    {
        KestrumModule second(copy.u16string());
        ASSERT_NE(second.module, nullptr) << GetLastError();
        ASSERT_NE(second.module, library.module);
        EXPECT_EQ(Embed(second, host.NewPage(nullptr)), 0);
        settings::CoreData out;
        EXPECT_EQ(second.apply(settings::kCoreDataSize, &out, 158, &summary), 1);
        EXPECT_EQ(second.help(nullptr, 0), -1);
        // The copy has embedded nothing, so this must not end the application that the first
        // library started. The copy is then unloaded at the end of the block, still with the first
        // one running.
        second.unembed();
    }
    EXPECT_NE(wxApp::GetInstance(), nullptr);
    EXPECT_EQ(host.ChildCount(), 1u);
    settings::CoreData out;
    EXPECT_EQ(library.apply(settings::kCoreDataSize, &out, 158, &summary), 0);
    library.unembed();
}

TEST_F(KestrumEmbedding, TakesTheUsersGlobalSettingsAndStoresThemProtectedOnApply) {
    // The printer's name becomes a key name by doubling its underscore and turning the slash into
    // a single one: Office_A/B gives Office__A_B.
    const std::u16string printerGroup = std::u16string(kConfigKey) + u"\\Office__A_B";
    WriteConfigText(kConfigKey, u"GLOBAL2", settings::Base64EncodeString("4711"));
    WriteConfigText(kConfigKey, u"GLOBAL5", settings::Base64EncodeString("secret12"));
    WriteConfigText(printerGroup, u"GLOBAL12", settings::Base64EncodeString("SCREEN-7"));
    ASSERT_EQ(Embed(), 1);
    settings::CoreData out;
    ASSERT_EQ(library.apply(settings::kCoreDataSize, &out, 158, &summary), 0);
    EXPECT_EQ(settings::GetText<field::WaitModeSecurePrintId>(out), "4711");
    EXPECT_EQ(settings::GetText<field::AccountTrackPassword>(out), "secret12");
    EXPECT_EQ(settings::GetText<field::RelayServerScreenId>(out), "SCREEN-7");

    // The password was written as plain Base64 above, and applying must replace it. Two checks are
    // needed: the stored text differs from the plain encoding, and its decoded bytes do not
    // contain the password either.
    const std::string stored = ReadConfigText(kConfigKey, u"GLOBAL5");
    EXPECT_NE(stored, settings::Base64EncodeString("secret12"));
    std::string sealed;
    ASSERT_TRUE(settings::Base64DecodeAll(stored, sealed));
    EXPECT_EQ(sealed.find("secret12"), std::string::npos);
    EXPECT_EQ(ReadConfigText(printerGroup, u"GLOBAL13"), settings::Base64EncodeString("0"));
    library.unembed();
}

// What the device did not tell is stored as known, no unit installed, so
// that the next embedding does not ask it again.
TEST_F(KestrumEmbedding, UnknownInstalledUnitsAreStoredAsKnownWhenTheDeviceDoesNotAnswer) {
    ASSERT_EQ(Embed(), 1);
    library.unembed();
    HANDLE printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ACCESS_USE);
    std::u16string name = u"InstallableOptions";
    // The buffer is larger than the value and filled with FF, so the reported size of 18 and each
    // byte of the value must come from the call.
    std::vector<BYTE> stored(32, 0xFF);
    DWORD needed = 0;
    EXPECT_EQ(GetPrinterDataW(printer, name.data(), nullptr, stored.data(), static_cast<DWORD>(stored.size()), &needed),
              ERROR_SUCCESS);
    ClosePrinter(printer);
    ASSERT_EQ(needed, 18u);
    stored.resize(needed);
    std::vector<BYTE> known(18, 0);
    // The first byte marks the units as known; the other 17 stay zero, for no unit installed.
    known[0] = 1;
    EXPECT_EQ(stored, known);
}

// The language file's path is exported by the 32-bit build only; a buffer
// one character short of the path and its terminator gets an empty text.
TEST(KestrumExports, TheLanguageFilePathIsExportedByThe32BitBuildOnly) {
    KestrumModule library{ModulePath()};
    ASSERT_NE(library.module, nullptr);
    const auto lngFileName =
        reinterpret_cast<kestrum::GetLngFileNameFunction>(GetProcAddress(library.module, kestrum::kGetLngFileNameName));
    if (sizeof(void*) == 8) {
        EXPECT_EQ(lngFileName, nullptr);
        return;
    }
    ASSERT_NE(lngFileName, nullptr);
    const std::optional<std::u16string> expected = settings::LanguageFilePathForModule(ModulePath());
    ASSERT_TRUE(expected.has_value());
    ASSERT_TRUE(expected->ends_with(u".lng"));
    const int length = static_cast<int>(expected->size());
    // Without a buffer the call only tells the length, which does not count the terminator; a
    // caller adds one for the buffer it allocates.
    EXPECT_EQ(lngFileName(nullptr, 0), length);

    std::u16string fits(expected->size() + 1, u'x');
    EXPECT_EQ(lngFileName(fits.data(), length + 1), length);
    EXPECT_EQ(fits, *expected + u'\0');

    // This buffer has room for the characters but not for the terminator. Only its first character
    // is overwritten, and the answer is still the full length, so a caller can see how much is
    // needed.
    std::u16string short_(expected->size(), u'x');
    EXPECT_EQ(lngFileName(short_.data(), length), length);
    EXPECT_EQ(short_[0], u'\0');
    EXPECT_EQ(short_.substr(1), std::u16string(expected->size() - 1, u'x'));
}

}  // namespace
