// The Paper page's paper-name and paper-size lists on a bare frame: the
// rows and texts of both, the orders of the paper-names list, the weight
// unit cut from a weight text, catalogue indices outside their tables, the
// Show toggle and the rows kept in step with the lists they show.
#include "ui/pages/paper/paper_catalogue_lists.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/localisation/media_weight_rows.h"
#include "settings/record/enum_tables.h"
#include "settings/record/text_rows.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/paper_catalogue_support.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/device/device_list_records.h"
#include "ui/app/engine/models/length_format.h"
#include "ui/app/toolkit/wide_text.h"

namespace {

namespace text = settings::text;
using Names = std::vector<wxString>;

// The catalogue entry with its number first, as the list shows it.
device::PaperNameEntry Paper(std::uint16_t number, const char* name, std::int32_t type, std::int32_t weight,
                             std::int32_t color, std::int32_t prepunched, std::uint8_t hidden = 0) {
    // The shared helper takes the number after the attributes, so this only reorders the
    // arguments. A hidden value of 1 makes the list show the paper with Show unticked.
    return testing_support::CataloguePaper(name, type, weight, color, prepunched, number, hidden);
}

// Fills the two lists from a running application and compares their cells, ticks and row data with
// the catalogue and paper list behind them. SetUp starts the application with a printer and its
// main dialog, then puts both lists on a frame of their own. A test stores a catalogue in the
// printer's configuration, fills the list through views, and reads the cells back; the
// application, the stored catalogue and the lists are the state these steps share. The catalogue
// has to be stored before the fill that is to show it.
class PaperCatalogueLists : public testing_support::RunningApp {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        host.emplace();
        app = &Start();
        app->SetPrinterAndSettings(nullptr, nullptr, u"Office");
        // ReadOnly is virtual and SetUp runs after construction, so a derived fixture's override
        // decides how the dialog is opened.
        ASSERT_TRUE(app->CreateMainDialog(host->Page(), ReadOnly()));
        // Made once the printer is set and the dialog exists, so the lists are filled from that
        // state.
        views.emplace(kestrum::MakePageApp(*app));
        frame = new wxFrame(nullptr, wxID_ANY, "Paper lists", wxDefaultPosition, wxSize(720, 520));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        names = NewList("PAPER_LIST_PAPERNAMES");
        sizes = NewList("PAPER_LIST_PAPERSIZES");
        sizer->Add(names, 1, wxEXPAND | wxALL, 4);
        sizer->Add(sizes, 1, wxEXPAND | wxALL, 4);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
    }
    void TearDown() override {
        // Destroying a top-level window only queues its deletion, so the events are settled
        // afterwards. The lists are the frame's children and go with it; nothing here deletes
        // them.
        frame->Destroy();
        testing_support::Settle();
    }
    virtual std::uint8_t ReadOnly() const { return 0; }

    kestrum::PdCcListCtrl* NewList(const char* name) {
        auto* list = new kestrum::PdCcListCtrl();
        // The default constructor makes no window yet; Create does, with the frame as parent and
        // owner.
        list->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, name);
        return list;
    }

    // Replaces the printer's stored paper names with the given ones, encoded as UTF-8 text. The
    // path names the same printer that SetUp selects; under another name the fill would not find
    // the entries.
    void StoreCatalogue(const kestrum::PaperNames& catalogue) {
        Config(kestrum::PrinterConfigPath("Office"))
            .Write(kestrum::kLastPaperNamesKey, wxString::FromUTF8(kestrum::EncodePaperNames(catalogue)));
    }

    // Makes the columns and then the rows. Tests that change a setting afterwards call the fill
    // alone, which keeps the columns and any sort order.
    void FillNames() {
        kestrum::SetUpPaperNamesList(names, *views);
        kestrum::FillPaperNamesList(names, *views);
    }
    void FillSizes() {
        kestrum::SetUpPaperSizesList(sizes, *views);
        kestrum::FillPaperSizesList(sizes, *views, kestrum::LoadPaperOriginTexts(views->texts));
    }

    // Returns the texts of one column from top to bottom over all rows, so one comparison checks
    // the contents, the number of rows and their order.
    Names Column(kestrum::PdCcListCtrl* list, int column) const {
        Names texts;
        for (int row = 0; row < list->GetRowCount(kestrum::DwCcListRowSet::All); ++row)
            texts.push_back(wxString(list->GetCellText(row, column)));
        return texts;
    }
    static wxString Title(kestrum::PdCcListCtrl* list, int column) { return wxString(list->GetColumn(column)->label); }
    static wxString Cell(kestrum::PdCcListCtrl* list, int row, int column) {
        return wxString(list->GetCellText(row, column));
    }
    // Looks the row up in the application's current language, so expected texts come from the same
    // table as the shown ones.
    wxString Text(std::int64_t row) const { return app->GetText(static_cast<std::uint64_t>(row)); }

    kestrum::PrinterDriverApp* app = nullptr;
    wxFrame* frame = nullptr;
    kestrum::PdCcListCtrl* names = nullptr;
    kestrum::PdCcListCtrl* sizes = nullptr;
    // Optional because it is built from the application, which does not exist until SetUp has
    // started it.
    std::optional<kestrum::PageApp> views;
};

TEST_F(PaperCatalogueLists, ThePaperNamesListShowsEachEntryOfTheCatalogue) {
    // Coated has type 12, past the end of the type table, and must show the no-setting text. Its
    // prepunched value 2 must show Off, since only 1 counts as On. Tinted is hidden, so its Show
    // tick is missing.
    StoreCatalogue({Paper(9, "Bond", 1, 3, 1, 1), Paper(10, "Coated", 12, 4, 0, 2), Paper(2, "Tinted", 2, 0, 2, 0, 1)});
    FillNames();
    ASSERT_EQ(names->GetRowCount(kestrum::DwCcListRowSet::All), 3);
    EXPECT_EQ(Column(names, kestrum::kPaperNamesNumber), (Names{"9", "10", "2"}));
    EXPECT_EQ(Column(names, kestrum::kPaperNamesName), (Names{"Bond", "Coated", "Tinted"}));
    EXPECT_EQ(Column(names, kestrum::kPaperNamesType),
              (Names{Text(settings::kMediaTypeAutoValues.entries[1].textId), Text(text::L10N_OPT_MEDIATYPE_NOSET),
                     Text(settings::kMediaTypeAutoValues.entries[2].textId)}));
    // A literal text, so that a wrong lookup on both sides of the comparison above cannot go
    // unnoticed.
    EXPECT_EQ(Column(names, kestrum::kPaperNamesType)[1], "No Setting");
    EXPECT_EQ(Column(names, kestrum::kPaperNamesColor),
              (Names{Text(settings::kMediaColorAutoValues.entries[1].textId),
                     Text(settings::kMediaColorAutoValues.entries[0].textId),
                     Text(settings::kMediaColorAutoValues.entries[2].textId)}));
    EXPECT_EQ(Column(names, kestrum::kPaperNamesPrepunched), (Names{"On", "Off", "Off"}));
    const Names shown = {"1", "1", "0"};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(names->IsCellChecked(row, kestrum::kPaperNamesShow), shown[row] == "1") << row;
    // Each row holds the address of the application's own entry, not a copy. A row is therefore
    // bound to the catalogue it was filled from.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(names->GetRowData(row), &app->GetLastPaperNames()[row]) << row;
}

// The device's indices are 32-bit: a value beyond a table is no value, not
// the index it would give modulo 256.
TEST_F(PaperCatalogueLists, AnIndexOutsideItsTableShowsNoSetting) {
    // Cut to eight bits, 257 and -255 would become 1 and 258 would become 2, all valid indices,
    // and a prepunched value of 257 would read as On. Every one of them must show no setting
    // instead.
    StoreCatalogue({Paper(1, "Wide", 257, 257, 258, 257), Paper(2, "Negative", -1, -255, -1, -1)});
    FillNames();
    ASSERT_EQ(names->GetRowCount(kestrum::DwCcListRowSet::All), 2);
    const wxString weightNone = Text(settings::MediaWeightRowForUnit(text::L10N_OPT_MEDIAWEIGHT_NOSET_GM2, 0));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(names, row, kestrum::kPaperNamesType), Text(text::L10N_OPT_MEDIATYPE_NOSET)) << row;
        EXPECT_EQ(Cell(names, row, kestrum::kPaperNamesWeight), weightNone) << row;
        EXPECT_EQ(Cell(names, row, kestrum::kPaperNamesColor), Text(text::L10N_OPT_MEDIACOLOR_NOSET)) << row;
        EXPECT_EQ(Cell(names, row, kestrum::kPaperNamesPrepunched), "Off") << row;
    }
    // The type table ends at index 9 and the colour table at 6, so index 7 has a type but no
    // colour, and 10 has neither.
    const struct {
        std::int32_t index;
        std::int64_t type, color;
    } cases[] = {
        {0, settings::kMediaTypeAutoValues.entries[0].textId, settings::kMediaColorAutoValues.entries[0].textId},
        {6, settings::kMediaTypeAutoValues.entries[6].textId, settings::kMediaColorAutoValues.entries[6].textId},
        {7, settings::kMediaTypeAutoValues.entries[7].textId, text::L10N_OPT_MEDIACOLOR_NOSET},
        {9, settings::kMediaTypeAutoValues.entries[9].textId, text::L10N_OPT_MEDIACOLOR_NOSET},
        {10, text::L10N_OPT_MEDIATYPE_NOSET, text::L10N_OPT_MEDIACOLOR_NOSET},
        {256 + 1, text::L10N_OPT_MEDIATYPE_NOSET, text::L10N_OPT_MEDIACOLOR_NOSET},
        {-1, text::L10N_OPT_MEDIATYPE_NOSET, text::L10N_OPT_MEDIACOLOR_NOSET},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestrum::PaperTypeRow(c.index), c.type) << c.index;
        EXPECT_EQ(kestrum::PaperColorRow(c.index), c.color) << c.index;
    }
    // The weight table ends at 10; index 11 gives the no-setting row. A weight unit outside its
    // table falls back to grams per square metre.
    EXPECT_EQ(kestrum::PaperWeightRow(10, 0), settings::kMediaWeightAutoValues.entries[10].textId);
    EXPECT_EQ(kestrum::PaperWeightRow(11, 0), text::L10N_OPT_MEDIAWEIGHT_NOSET_GM2);
    EXPECT_EQ(kestrum::WeightUnitRow(11), text::L10N_OPT_WEIGHTUNIT_GM2);
    EXPECT_EQ(kestrum::WeightUnitRow(-1), text::L10N_OPT_WEIGHTUNIT_GM2);
}

// The weight follows the user's weight unit; a unit text at its end is cut.
TEST_F(PaperCatalogueLists, TheWeightFollowsTheWeightUnit) {
    StoreCatalogue({Paper(1, "Bond", 1, 3, 1, 0)});
    FillNames();
    const std::int64_t weightRow = settings::kMediaWeightAutoValues.entries[3].textId;
    EXPECT_EQ(Cell(names, 0, kestrum::kPaperNamesWeight), Text(settings::MediaWeightRowForUnit(weightRow, 0)));
    constexpr std::uint8_t kLb1 = 5;
    app->SetWeightUnit(kLb1);
    // The fill reads the weight unit, so the list is filled again after the change; the columns
    // need no second set-up.
    kestrum::FillPaperNamesList(names, *views);
    EXPECT_EQ(Cell(names, 0, kestrum::kPaperNamesWeight), Text(settings::MediaWeightRowForUnit(weightRow, kLb1)));
    // If both units gave the same text, the check above would pass even when the unit was ignored.
    EXPECT_NE(Text(settings::MediaWeightRowForUnit(weightRow, kLb1)),
              Text(settings::MediaWeightRowForUnit(weightRow, 0)));
}

// "20 lb Bond" loses "Bond" and then the space left before it. Spaces at both ends go, as in the
// 64-74 case. A unit stays when it is the whole text, stands at the front, or differs in case or
// in a character, such as 2 for the raised two.
TEST(WeightTextWithoutUnit, CutsOnlyAShorterUnitTextThatEndsTheWeight) {
    const struct {
        const char* weight;
        const char* unit;
        const char* shown;
    } cases[] = {
        {"20 lb Bond", "Bond", "20 lb"},           {" 64-74  g/m\u00b2", "g/m\u00b2", "64-74"},
        {"62-80 g/m2", "g/m\u00b2", "62-80 g/m2"}, {"Bond", "Bond", "Bond"},
        {"Bond 20 lb", "Bond", "Bond 20 lb"},      {"20 lb bond", "Bond", "20 lb bond"},
        {"No Setting", "", "No Setting"},          {"", "Bond", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrum::WeightTextWithoutUnit(wxString::FromUTF8(c.weight), wxString::FromUTF8(c.unit)),
                  wxString::FromUTF8(c.shown))
            << c.weight;
}

// Each column's order, rows compared by their entry's value; numbers as
// numbers; the reverse order descending.
TEST_F(PaperCatalogueLists, SortsByEachColumnsValue) {
    // The numbers 10, 9 and 2 tell the two kinds of order apart: by value they give C, B, A, but
    // as texts "10" would come before "2" and "9". Prepunched 2 shows Off like 0 and yet sorts
    // after 1, because the stored value is compared and not the shown text.
    StoreCatalogue({Paper(10, "A", 3, 1, 5, 1), Paper(9, "B", 1, 7, 0, 0), Paper(2, "C", 2, 4, 3, 2)});
    FillNames();
    const struct {
        int column;
        Names ascending;
    } cases[] = {
        {kestrum::kPaperNamesNumber, {"C", "B", "A"}}, {kestrum::kPaperNamesName, {"A", "B", "C"}},
        {kestrum::kPaperNamesType, {"B", "C", "A"}},   {kestrum::kPaperNamesWeight, {"A", "C", "B"}},
        {kestrum::kPaperNamesColor, {"B", "C", "A"}},  {kestrum::kPaperNamesPrepunched, {"B", "A", "C"}},
    };
    for (const auto& c : cases) {
        names->SortByColumn(c.column, false, nullptr);
        EXPECT_EQ(Column(names, kestrum::kPaperNamesName), c.ascending) << c.column;
        names->SortByColumn(c.column, true, nullptr);
        // No column has two equal values, so the descending order is exactly the ascending one
        // reversed.
        const Names descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(Column(names, kestrum::kPaperNamesName), descending) << c.column;
    }
    // A refill keeps the order the user chose.
    names->SortByColumn(kestrum::kPaperNamesType, false, nullptr);
    // By type the order is B, C, A, while the catalogue has A, B, C, so a fill that dropped the
    // sort order would show here.
    kestrum::FillPaperNamesList(names, *views);
    EXPECT_EQ(Column(names, kestrum::kPaperNamesName), (Names{"B", "C", "A"}));
}

TEST(PaperNameCompares, PutRowsWithoutAnEntryFirstAndIgnoreTheDirection) {
    // The second entry is greater in each of the four compared fields, so one pair serves all the
    // compares. Both entries must outlive the sort items, which hold their addresses.
    device::PaperNameEntry low = Paper(1, "low", 0, 0, 0, 0);
    device::PaperNameEntry high = Paper(2, "high", 9, 10, 6, 1);
    // An item initialised with empty braces has a null entry pointer, like a row appended without
    // data.
    const kestrum::DwCcListSortItem none{}, x{0, &low, L""}, y{0, &high, L""};
    kestrum::PaperNameTypeCompare type;
    kestrum::PaperNameWeightCompare weight;
    kestrum::PaperNameColorCompare color;
    kestrum::PaperNamePrepunchedCompare prepunched;
    for (kestrum::DwCcListCompareFunction* compare :
         std::vector<kestrum::DwCcListCompareFunction*>{&type, &weight, &color, &prepunched}) {
        // The compares give the same answer for both directions. The test above still gets a
        // descending list, so the reversal is made outside them; a compare that reversed as well
        // would undo it.
        for (bool descending : {false, true}) {
            EXPECT_TRUE((*compare)(x, y, descending));
            EXPECT_FALSE((*compare)(y, x, descending));
            // An item never comes before itself, and two items without an entry tie. Sorting needs
            // such a strict order; a compare that answered true for equals would break it.
            EXPECT_FALSE((*compare)(x, x, descending));
            EXPECT_TRUE((*compare)(none, x, descending));
            EXPECT_FALSE((*compare)(x, none, descending));
            EXPECT_FALSE((*compare)(none, none, descending));
        }
    }
}

// Rows already in the list are reused and bound to the new entries, and
// surplus rows go from the end.
TEST_F(PaperCatalogueLists, AFillReusesTheRowsAndDropsTheSurplus) {
    StoreCatalogue({Paper(1, "Bond", 1, 0, 1, 0), Paper(2, "Coated", 2, 4, 0, 1)});
    // Columns and fill are called separately here, because the extra rows have to go in between.
    kestrum::SetUpPaperNamesList(names, *views);
    // Five rows without data against two entries: the fill must bind the first two and remove the
    // other three.
    for (int row = 0; row < 5; ++row) names->AppendRow(nullptr);
    kestrum::FillPaperNamesList(names, *views);
    ASSERT_EQ(names->GetRowCount(kestrum::DwCcListRowSet::All), 2);
    // This row was appended with null data, so the address shows that the fill bound it anew.
    EXPECT_EQ(names->GetRowData(1), &app->GetLastPaperNames()[1]);
    EXPECT_EQ(Column(names, kestrum::kPaperNamesName), (Names{"Bond", "Coated"}));
}

// Unticking Show hides the paper from the pages' paper-name choices and
// is stored; of two papers of one name, the first is the one changed.
TEST_F(PaperCatalogueLists, TheShowColumnHidesThePaperByName) {
    StoreCatalogue({Paper(1, "Bond", 1, 0, 1, 0), Paper(2, "Coated", 2, 4, 0, 1), Paper(3, "Bond", 3, 0, 0, 0)});
    FillNames();
    // The name Coated occurs once, so the row and the changed entry agree. A userFlag of 1 means
    // hidden, the opposite of the tick.
    names->ToggleCheckCell(1, kestrum::kPaperNamesShow);
    // Kept as a reference, so the checks after the second toggle see the changed entries without
    // fetching them again.
    const kestrum::PaperNames& catalogue = app->GetLastPaperNames();
    EXPECT_EQ(catalogue[1].userFlag, 1);
    EXPECT_FALSE(names->IsCellChecked(1, kestrum::kPaperNamesShow));
    // Read back through a new Config object, so this checks the stored text and not the
    // application's memory. A text that does not decode gives an empty catalogue, and the size
    // check then stops the test.
    const kestrum::PaperNames stored =
        kestrum::DecodePaperNames(
            std::string(Config(kestrum::PrinterConfigPath("Office")).Read(kestrum::kLastPaperNamesKey).utf8_str()))
            .value_or(kestrum::PaperNames());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].userFlag, 1);

    // Row 2 is the second paper named Bond. The change is looked up by name and lands on entry 0,
    // leaving entry 2 as it was.
    names->ToggleCheckCell(2, kestrum::kPaperNamesShow);
    EXPECT_EQ(catalogue[0].userFlag, 1);
    EXPECT_EQ(catalogue[2].userFlag, 0);
    // Filling again sets the ticks from the entries: row 0 loses its tick although row 2 was the
    // one toggled, and row 2 has its tick back.
    kestrum::FillPaperNamesList(names, *views);
    EXPECT_FALSE(names->IsCellChecked(0, kestrum::kPaperNamesShow));
    EXPECT_TRUE(names->IsCellChecked(2, kestrum::kPaperNamesShow));
}

// Every paper but the host's current custom size, in list order, its size
// in the measure unit and its origin.
TEST_F(PaperCatalogueLists, ThePaperSizesListShowsThePrintersPapersInTheMeasureUnit) {
    app->SetMeasureUnit(0);
    FillSizes();
    Names expectedNames;
    Names widths;
    Names origins;
    const kestrum::PaperOriginTexts originTexts = kestrum::LoadPaperOriginTexts(views->texts);
    // The expected columns are built from the application's paper list in its own order, so a
    // missing, extra or moved row fails the comparison.
    for (const settings::PaperEntry& paper : app->GetPaperList()) {
        if (paper.paperCode == 0x7FFF) continue;
        expectedNames.push_back(wxString::FromUTF8(paper.name));
        widths.push_back(kestrum::FromUtf16(kestrum::FormatLength(paper.width, 1000, kestrum::kLengthMillimetres)));
        // Kind 1 is tested first, then paper 36 among those of kind 0, then the rest of kind 0. A
        // paper of any other kind shows no origin.
        origins.push_back(paper.kind == 1                          ? originTexts.deviceCustom
                          : paper.kind == 0 && paper.paperId == 36 ? originTexts.computerForm
                          : paper.kind == 0                        ? originTexts.builtIn
                                                                   : wxString());
    }
    ASSERT_FALSE(expectedNames.empty());
    EXPECT_EQ(Column(sizes, kestrum::kPaperSizesName), expectedNames);
    EXPECT_EQ(Column(sizes, kestrum::kPaperSizesWidthMm), widths);
    EXPECT_EQ(Column(sizes, kestrum::kPaperSizesOrigin), origins);
    EXPECT_EQ(originTexts.deviceCustom, "Main Body");
    EXPECT_EQ(originTexts.computerForm, "PC");
    EXPECT_EQ(originTexts.builtIn, "");

    // Finds the row by its name, as its position depends on the printer's list. The -1 for a
    // missing A4 is caught by the assertion before it can be used as a row.
    const int a4 = [&] {
        const Names all = Column(sizes, kestrum::kPaperSizesName);
        for (std::size_t row = 0; row < all.size(); ++row)
            if (all[row] == "A4") return static_cast<int>(row);
        return -1;
    }();
    ASSERT_GE(a4, 0);
    // A4 is 210 mm wide, and 210 / 25.4 = 8.268, shown as 8.27. The inch cell is filled although
    // its column is hidden at this point.
    EXPECT_EQ(Cell(sizes, a4, kestrum::kPaperSizesWidthMm), "210.0");
    EXPECT_EQ(Cell(sizes, a4, kestrum::kPaperSizesWidthInch), "8.27");
    EXPECT_TRUE(sizes->IsColumnShown(kestrum::kPaperSizesWidthMm));
    EXPECT_FALSE(sizes->IsColumnShown(kestrum::kPaperSizesWidthInch));
    EXPECT_FALSE(sizes->IsColumnShown(kestrum::kPaperSizesHeightInch));

    // Both units have columns of their own, and the fill shows one pair and hides the other. The
    // unit is therefore changed before the fill, with no new set-up.
    app->SetMeasureUnit(1);
    kestrum::FillPaperSizesList(sizes, *views, originTexts);
    EXPECT_FALSE(sizes->IsColumnShown(kestrum::kPaperSizesWidthMm));
    EXPECT_FALSE(sizes->IsColumnShown(kestrum::kPaperSizesHeightMm));
    EXPECT_TRUE(sizes->IsColumnShown(kestrum::kPaperSizesWidthInch));
    EXPECT_TRUE(sizes->IsColumnShown(kestrum::kPaperSizesHeightInch));
}

TEST_F(PaperCatalogueLists, SetUpTitlesTheColumnsAndToleratesAMissingList) {
    FillNames();
    FillSizes();
    EXPECT_EQ(names->GetColumnCount(), kestrum::kPaperNamesColumnCount);
    EXPECT_EQ(sizes->GetColumnCount(), kestrum::kPaperSizesColumnCount);
    EXPECT_EQ(Title(names, kestrum::kPaperNamesNumber), "No.");
    EXPECT_EQ(Title(names, kestrum::kPaperNamesShow), "Show");
    EXPECT_EQ(Title(sizes, kestrum::kPaperSizesHeightInch), "H (in)");
    // A page's layout may lack a list, so these calls must return without touching the null
    // pointer. Nothing is compared; coming through them is the check.
    kestrum::SetUpPaperNamesList(nullptr, *views);
    kestrum::FillPaperNamesList(nullptr, *views);
    kestrum::FillPaperSizesList(nullptr, *views, {});
}

class ReadOnlyPaperCatalogueLists : public PaperCatalogueLists {
protected:
    // SetUp passes this on when it opens the main dialog, before views is made, so the lists are
    // set up under read-only settings from the start.
    std::uint8_t ReadOnly() const override { return 1; }
};

// Read-only settings show the Show ticks but take none: the cells cannot
// be toggled, and a toggle that arrives anyway is not stored.
TEST_F(ReadOnlyPaperCatalogueLists, TheShowColumnIsReadOnlyAndStoresNothing) {
    // The second paper is stored as hidden, so the ticks checked below must still follow the
    // catalogue although they cannot be changed.
    StoreCatalogue({Paper(1, "Bond", 1, 0, 1, 0), Paper(2, "Coated", 2, 4, 0, 1, 1)});
    FillNames();
    for (int row = 0; row < 2; ++row) EXPECT_FALSE(names->IsCellEditable(row, kestrum::kPaperNamesShow)) << row;
    EXPECT_TRUE(names->IsCellChecked(0, kestrum::kPaperNamesShow));
    EXPECT_FALSE(names->IsCellChecked(1, kestrum::kPaperNamesShow));

    // The cell is unticked directly and the toggle event sent by hand, since the cell takes no
    // input from the user. A handler that acted on it would find the tick gone and set userFlag to
    // 1.
    names->SetCellChecked(0, kestrum::kPaperNamesShow, false);
    kestrum::DwCcListCtrlEvent toggled(kestrum::EVT_DWCC_LIST_CHECK_TOGGLED, names);
    toggled.SetRow(0);
    toggled.SetColumn(kestrum::kPaperNamesShow);
    names->GetEventHandler()->ProcessEvent(toggled);
    EXPECT_EQ(app->GetLastPaperNames()[0].userFlag, 0);
}

TEST_F(PaperCatalogueLists, DrawsBothLists) {
    StoreCatalogue({Paper(1, "Bond", 1, 3, 1, 0), Paper(2, "Coated", 2, 4, 0, 1), Paper(3, "Tinted", 0, 2, 3, 0, 1)});
    FillNames();
    FillSizes();
    frame->Layout();
    // Lets the pending layout and paint events run, so that the picture shows the finished lists.
    // The test checks that the picture is saved, not what is on it.
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "paper_catalogue_lists.png"));
}

}  // namespace
