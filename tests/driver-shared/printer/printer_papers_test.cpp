#include "driver-shared/printer/printer_papers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "driver-shared/printer/custom_paper_forms.h"
#include "driver-shared/printer/paper_entry.h"
#include "settings/paper/paper_size_table.h"
#include "settings/platform/printer_data.h"
#include "tests/driver-shared/capabilities_probe.h"
#include "winapi/registry.h"

namespace {

using settings::PaperEntry;
using testing_support::ProbePaper;

constexpr char16_t kPrinter[] = u"Press";

struct Paper {
    std::uint32_t kind;
    std::uint32_t paperId;
    std::uint32_t width;
    std::uint32_t height;
    std::string name;
    std::uint32_t code;
    bool operator==(const Paper&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Paper& p) {
    return out << "{" << p.kind << ", " << p.paperId << ", " << p.width << " x " << p.height << ", " << p.name << ", "
               << p.code << "}";
}

std::vector<Paper> Papers(const std::vector<PaperEntry>& entries) {
    std::vector<Paper> papers;
    for (const PaperEntry& e : entries) papers.push_back({e.kind, e.paperId, e.width, e.height, e.name, e.paperCode});
    return papers;
}

PaperEntry DeviceCustom(std::string name, std::uint32_t width, std::uint32_t height) {
    PaperEntry entry;
    entry.kind = settings::kPaperKindDeviceCustom;
    entry.paperId = settings::kCustomPaperId;
    entry.width = width;
    entry.height = height;
    entry.name = std::move(name);
    return entry;
}

class PrinterPapers : public testing::Test {
protected:
    PrinterPapers() {
        testing_support::CapabilitiesProbe::AddPrinter(kPrinter);
        printer.Open(kPrinter, settings::kPrinterFullAccess);
    }

    std::vector<Paper> Read() {
        std::vector<PaperEntry> papers;
        EXPECT_TRUE(driver_shared::ReadPrinterPapers(&printer, &papers));
        return Papers(papers);
    }

    void AddForm(const char16_t* name, DWORD flags, LONG width, LONG height) {
        std::u16string text = name;
        FORM_INFO_1W form{flags, text.data(), {width, height}, {0, 0, width, height}};
        ASSERT_TRUE(AddFormW(printer.Handle(), 1, reinterpret_cast<LPBYTE>(&form)));
    }

    std::optional<FORM_INFO_1W> Form(const char16_t* name) {
        std::u16string text = name;
        DWORD needed = 0;
        GetFormW(printer.Handle(), text.data(), 1, nullptr, 0, &needed);
        if (needed == 0) return std::nullopt;
        formBuffer.assign(needed, 0);
        if (!GetFormW(printer.Handle(), text.data(), 1, formBuffer.data(), needed, &needed)) return std::nullopt;
        FORM_INFO_1W form;
        std::memcpy(&form, formBuffer.data(), sizeof form);
        return form;
    }

    std::vector<Paper> Stored() {
        std::vector<PaperEntry> stored;
        EXPECT_TRUE(driver_shared::ReadLastCustomPapers(&printer, stored));
        return Papers(stored);
    }

    testing_support::TemporaryMachineRoot root;
    testing_support::CapabilitiesProbe probe;
    settings::PrinterHandle printer;
    std::vector<BYTE> formBuffer;
};

const std::vector<ProbePaper> kDriverPapers = {
    {9, 2100, 2970, u"A4"},        {0x7FFF, 1000, 1500, u"PostScript Custom Page Size"}, {256, 3300, 4800, u"Poster"},
    {9, 2100, 2970, u"Office A4"}, {256, 1000, 1500, std::u16string(64, u'N')},          {9, 2100, 2970, u"Formless"},
};

TEST_F(PrinterPapers, EachPaperOfTheDriverIsTakenInItsOrderWithItsStandardPaper) {
    probe.Papers(kDriverPapers);
    AddForm(u"Office A4", FORM_USER, 210000, 297000);
    const std::vector<Paper> expected = {
        {0, 1, 210000, 297000, "A4", 9},
        {2, 36, 100000, 150000, "PostScript Custom Page Size", 0x7FFF},
        {0, 36, 330000, 480000, "Poster", 256},
        {0, 1, 210000, 297000, "Office A4", 9},
        {0, 36, 100000, 150000, std::string(64, 'N'), 256},
        {0, 1, 210000, 297000, "Formless", 9},
    };
    EXPECT_EQ(Read(), expected) << "without stored custom papers, user forms keep their table ids";
}

TEST_F(PrinterPapers, OnceACustomPaperIsStoredUserFormsAndPapersWithoutAFormBecomeCustom) {
    probe.Papers(kDriverPapers);
    AddForm(u"Office A4", FORM_USER, 210000, 297000);
    ASSERT_TRUE(driver_shared::StoreLastCustomPapers(&printer, {DeviceCustom("POSTER", 330040, 479960)}));
    const std::vector<Paper> expected = {
        {0, 1, 210000, 297000, "A4", 9},
        {2, 36, 100000, 150000, "PostScript Custom Page Size", 0x7FFF},
        {1, 36, 330000, 480000, "Poster", 256},
        {0, 36, 210000, 297000, "Office A4", 9},
        {0, 36, 100000, 150000, std::string(64, 'N'), 256},
        {0, 36, 210000, 297000, "Formless", 9},
    };
    EXPECT_EQ(Read(), expected);
}

TEST_F(PrinterPapers, CountsThatDisagreeOrAreNotPositiveGiveNoPapers) {
    for (const std::array<int, 3> counts : {std::array<int, 3>{6, 6, 5}, {6, 5, 6}, {0, 0, 0}}) {
        probe.Papers(kDriverPapers, counts);
        std::vector<PaperEntry> papers(1);
        EXPECT_FALSE(driver_shared::ReadPrinterPapers(&printer, &papers));
        EXPECT_TRUE(papers.empty());
    }
    settings::PrinterHandle closed;
    std::vector<PaperEntry> papers;
    EXPECT_FALSE(driver_shared::ReadPrinterPapers(&closed, &papers));
}

// A4, Letter under their paper codes and a size the user defined.
const std::vector<ProbePaper> kThreePapers = {
    {9, 2100, 2970, u"A4"}, {1, 2159, 2794, u"Letter"}, {0x7FFF, 1000, 1500, u"Custom"}};

TEST_F(PrinterPapers, TakeTheDriversPapersInItsOrderWithTheirTableIds) {
    probe.Papers(kThreePapers);
    const std::vector<Paper> expected = {{0, 1, 210000, 297000, "A4", 9},
                                         {0, 17, 215900, 279400, "Letter", 1},
                                         {2, 36, 100000, 150000, "Custom", 0x7FFF}};
    EXPECT_EQ(Read(), expected);
}

TEST_F(PrinterPapers, MarkAPaperEqualToAStoredCustomPaperAndKeepBuiltInForms) {
    probe.Papers(kThreePapers);
    // A custom paper of the device named "a4" of A4's size, as its record.
    std::vector<std::uint8_t> record(settings::kPaperEntrySize, 0);
    const std::uint32_t fields[] = {settings::kPaperKindDeviceCustom, 36, 297000, 210000};
    std::memcpy(record.data(), fields, sizeof fields);
    std::memcpy(record.data() + 16, "a4", 2);
    ASSERT_EQ(settings::SetPrinterDataValue(&printer, u"LastCustomPapers", REG_BINARY, record.data(),
                                            static_cast<DWORD>(record.size())),
              0u);
    std::vector<PaperEntry> entries;
    ASSERT_TRUE(driver_shared::ReadPrinterPapers(&printer, &entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, settings::kPaperKindDeviceCustom);
    EXPECT_EQ(entries[0].paperId, 36u);
    EXPECT_EQ(entries[1].paperId, 17u) << "Letter has the spooler's built-in form";
    EXPECT_EQ(entries[2].kind, settings::kPaperKindCustomSize);
}

TEST_F(PrinterPapers, GiveNothingWithoutAPrinter) {
    settings::PrinterHandle none;
    std::vector<PaperEntry> entries{PaperEntry{}};
    EXPECT_FALSE(driver_shared::ReadPrinterPapers(&none, &entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(driver_shared::ReadPrinterPapers(nullptr, &entries));
    EXPECT_FALSE(driver_shared::ReadPrinterPapers(&printer, nullptr));
}

TEST_F(PrinterPapers, TheStoredListIsRefusedUnlessItHoldsWholeRecords) {
    for (const std::size_t size : {150u, 147u}) {
        const std::vector<std::uint8_t> bytes(size, 0);
        ASSERT_EQ(settings::SetPrinterDataValue(&printer, u"LastCustomPapers", REG_BINARY, bytes.data(), size), 0u);
        std::vector<PaperEntry> stored(1);
        EXPECT_FALSE(driver_shared::ReadLastCustomPapers(&printer, stored)) << size;
        EXPECT_TRUE(stored.empty());
    }
    ASSERT_EQ(settings::SetPrinterDataValue(&printer, u"LastCustomPapers", REG_BINARY, nullptr, 0), 0u);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(PrinterPapers, PapersOfOneNameMergeIntoThePlaceOfTheFirstWithTheContentOfTheLast) {
    ASSERT_TRUE(driver_shared::StoreLastCustomPapers(&printer, {DeviceCustom("Big Paper", 300000, 400000),
                                                                DeviceCustom("Card", 100000, 150000),
                                                                DeviceCustom("big paper", 310000, 410000)}));
    const std::vector<Paper> expected = {{1, 36, 310000, 410000, "big paper", 0}, {1, 36, 100000, 150000, "Card", 0}};
    EXPECT_EQ(Stored(), expected);
    const std::optional<FORM_INFO_1W> form = Form(u"Big Paper");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Flags, FORM_PRINTER);
    EXPECT_EQ(form->Size.cx, 310000);
    EXPECT_EQ(form->ImageableArea.bottom, 410000);
}

TEST_F(PrinterPapers, ACustomPaperNamedLikeABuiltInFormIsNeitherRegisteredNorStored) {
    const PaperEntry a4 = DeviceCustom("A4", 200000, 280000);
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&printer, &a4, true), driver_shared::kFormNotRegistered);
    EXPECT_TRUE(driver_shared::StoreLastCustomPapers(&printer, {a4})) << "the empty list was written";
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Form(u"A4")->Size.cx, 210000) << "the built-in form stays";
}

TEST_F(PrinterPapers, RegisteringRoundsToTenthsAndChangesOnlyWhatDiffers) {
    PaperEntry card = DeviceCustom("Card", 100049, 150050);
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&printer, &card, true),
              driver_shared::kRegisteredDeviceCustomPaper);
    EXPECT_EQ(Form(u"Card")->Size.cx, 100000);
    EXPECT_EQ(Form(u"Card")->Size.cy, 150100);

    const winapi::SpoolerStoreStamp before = winapi::TakeSpoolerStoreStamp();
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&printer, &card, true),
              driver_shared::kRegisteredDeviceCustomPaper);
    EXPECT_EQ(winapi::TakeSpoolerStoreStamp().forms, before.forms) << "an equal form is not written";

    card.kind = settings::kPaperKindPrinter;
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&printer, &card, true), driver_shared::kRegisteredAsUserForm);
    EXPECT_EQ(Form(u"Card")->Flags, FORM_USER);

    card.kind = settings::kPaperKindDeviceCustom;
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&printer, &card, true),
              driver_shared::kRegisteredDeviceCustomPaper);
    EXPECT_EQ(Form(u"Card")->Flags, FORM_PRINTER) << "a user's form becomes the printer's";
}

TEST_F(PrinterPapers, ReplacingDeletesTheFormsOfPapersTheDeviceNoLongerReports) {
    ASSERT_TRUE(driver_shared::StoreLastCustomPapers(
        &printer, {DeviceCustom("Gone", 100000, 150000), DeviceCustom("Kept", 200000, 250000)}));
    ASSERT_TRUE(driver_shared::ReplaceCustomPapers(
        &printer, {DeviceCustom("KEPT", 200000, 260000), DeviceCustom("New", 120000, 180000)}));
    EXPECT_FALSE(Form(u"Gone"));
    EXPECT_EQ(Form(u"Kept")->Size.cy, 260000);
    EXPECT_TRUE(Form(u"New"));
    const std::vector<Paper> expected = {{1, 36, 200000, 260000, "KEPT", 0}, {1, 36, 120000, 180000, "New", 0}};
    EXPECT_EQ(Stored(), expected);
}

TEST_F(PrinterPapers, WithoutAPrinterNothingIsRegistered) {
    const PaperEntry card = DeviceCustom("Card", 100000, 150000);
    settings::PrinterHandle closed;
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&closed, &card, true), driver_shared::kFormNotRegistered);
    EXPECT_EQ(driver_shared::RegisterCustomPaperForm(&printer, nullptr, true), driver_shared::kFormNotRegistered);
    EXPECT_FALSE(driver_shared::StoreLastCustomPapers(&closed, {card}));
}

}  // namespace
