/*
 * Checks how a paper-name choice is filled from the printer's stored catalogue and how it stays in
 * step with the application. A test first stores the catalogue, then creates a choice holding its
 * fixed item, and binding adds the visible entries and selects the stored name. After that the
 * test switches the weight unit or language, hides an entry or sends a field notification, and
 * looks at the rebuilt items, tooltips and selection. Throughout, the counter of change events
 * must stay at zero, because showing or rebuilding the list is not a user's pick.
 */
#include "ui/controls/bound/media_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "tests/ui/controls/bound/bound_page_support.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/config_keys.h"
#include "ui/controls/choices/choice_base.h"

namespace {

namespace field = settings::field;

// One catalogue row in short form. The numbers are signed and unchecked so that a case can also
// give values outside the tables, such as -1.
struct Paper {
    const char* name;
    std::int32_t type;
    std::int32_t weight;
    std::int32_t color;
    std::int32_t prepunched;
    std::uint8_t hidden;
};

device::PaperNameEntry Entry(const Paper& paper) {
    device::PaperNameEntry entry;
    // The copy stops one byte short of the array. Short names are padded with zeros by strncpy,
    // but the last byte is not written here, so a name that long would rely on the entry's initial
    // value for its terminator.
    std::strncpy(entry.name, paper.name, sizeof entry.name - 1);
    // A nonzero flag keeps the entry out of the choice.
    entry.userFlag = paper.hidden;
    entry.type = paper.type;
    entry.weight = paper.weight;
    entry.color = paper.color;
    entry.prepunched = paper.prepunched;
    return entry;
}

constexpr std::uint8_t kPoundsBond = 5;
// A weight whose text depends on the unit: it reads in g/m2 at first and as 16-21 lb after the
// switch. Weight 0 reads "No Setting" and would show no difference.
constexpr int kNormalWeight = 3;

class MediaChoicePage : public testing_support::BoundPage {
protected:
    // The catalogue as the application keeps it for the printer, read at
    // its first use.
    void StoreCatalogue(const std::vector<Paper>& papers) {
        kestrum::PaperNames catalogue;
        for (const Paper& paper : papers) catalogue.push_back(Entry(paper));
        Config(kestrum::PrinterConfigPath("Office"))
            .Write(kestrum::kLastPaperNamesKey, wxString::FromUTF8(kestrum::EncodePaperNames(catalogue)));
    }

    // A paper-name choice with its fixed item, as the page's binding made it.
    kestrum::PdCcChoice* NewChoice(const settings::EnumTable& table = settings::kPerfectBindPaperNameValues) {
        // Sized as the page layouts size it: the best size is the empty
        // control's.
        auto* choice = Add(new kestrum::PdCcChoice(page, wxID_ANY));
        choice->SetMinSize(wxSize(220, -1));
        choice->FillFromEnumTable(table, app, 0);
        // Counting begins after the fixed item is filled in, so a nonzero count later points to
        // the binding or a rebuild.
        CountChanges(*choice);
        return choice;
    }
    // The name is handed to the binding as an argument; this helper does not write it to the
    // record itself.
    kestrum::PdCcChoice* Bound(const char* storedName) {
        kestrum::PdCcChoice* choice = NewChoice();
        kestrum::BindMediaChoice(app, choice, PaperNameField(), &settings::kPerfectBindPaperNameValues, storedName);
        return choice;
    }
    const void* PaperNameField() const { return app->Changes().FieldAddress<field::PerfectBindPaperName>(); }

    // The preferences dialog's switch of the weight unit, which writes the
    // preference and tells its observers.
    void SwitchWeightUnit(std::uint8_t unit) {
        *const_cast<std::uint8_t*>(static_cast<const std::uint8_t*>(app->WeightUnitField())) = unit;
        // Writing the byte through the pointer tells nobody, so the observers have to be notified
        // separately, with the same address as the key.
        app->Changes().NotifyChanges(std::vector<const void*>{app->WeightUnitField()});
    }

    static std::vector<wxString> Items(const kestrum::PdCcChoice& choice) {
        std::vector<wxString> items;
        for (unsigned int i = 0; i < choice.GetCount(); ++i) items.push_back(choice.GetString(i));
        return items;
    }
};

TEST_F(MediaChoicePage, AnEntryIsDescribedLineByLineLeavingOutValuesOutOfRange) {
    // Each value outside its range drops just its own line. In B the type 10 is left out and the
    // other three lines stay; in C weight 11, color 7 and pre-punched 2 all go; in D nothing is
    // left, not even a line break.
    const struct {
        Paper paper;
        const char* description;
    } cases[] = {
        {{"A", 1, 0, 1, 0, 0}, "Type: Plain Paper\nWeight: No Setting\nColor: White\nPre-Punched: Off"},
        {{"B", 10, 0, 1, 1, 0}, "Weight: No Setting\nColor: White\nPre-Punched: On"},
        {{"C", 1, 11, 7, 2, 0}, "Type: Plain Paper"},
        {{"D", -1, -1, -1, -1, 0}, ""},
    };
    for (const auto& c : cases) {
        const device::PaperNameEntry entry = Entry(c.paper);
        EXPECT_EQ(kestrum::DescribeNamedPaper(app, &entry), wxString::FromUTF8(c.description)) << c.paper.name;
    }
    const device::PaperNameEntry entry = Entry(cases[0].paper);
    // Without an application or without an entry the description is empty instead of failing.
    EXPECT_EQ(kestrum::DescribeNamedPaper(nullptr, &entry), wxString());
    EXPECT_EQ(kestrum::DescribeNamedPaper(app, nullptr), wxString());
}

TEST_F(MediaChoicePage, BindingOffersTheVisibleEntriesAndSelectsTheLastOfTheStoredName) {
    StoreCatalogue(
        {{"Bond", 1, 0, 1, 0, 0}, {"Secret", 1, 0, 1, 0, 1}, {"Card", 2, 5, 1, 0, 0}, {"Bond", 1, 3, 1, 1, 0}});
    kestrum::PdCcChoice* choice = Bound("Bond");
    EXPECT_EQ(Items(*choice), (std::vector<wxString>{Text(settings::text::L10N_OPT_PERFECTBINDPAPERNAME_NONE), "Bond",
                                                     "Card", "Bond"}));
    // The fixed item is 0, Secret is skipped, and so Bond, Card and the second Bond are items 1 to
    // 3. With two papers of the same name the later one is selected.
    ASSERT_EQ(choice->GetSelection(), 3);
    EXPECT_EQ(choice->GetItemKey(1), 0u);
    // The key counts visible entries from 0, so it is the item's position less one. The second
    // Bond has key 2 although it is the fourth catalogue row, at index 3.
    EXPECT_EQ(choice->GetItemKey(3), 2u);
    EXPECT_EQ(choice->GetItemValueNameNarrow(2), "Card");
    // The two Bonds differ in weight and pre-punching, so this tooltip tells which of them item 3
    // stands for.
    const device::PaperNameEntry later = Entry({"Bond", 1, 3, 1, 1, 0});
    EXPECT_EQ(choice->GetItemToolTip(3), kestrum::DescribeNamedPaper(app, &later));
    // The control's own tooltip follows the selected item.
    EXPECT_EQ(choice->GetToolTipText(), choice->GetItemToolTip(3));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Screenshot("media_choice.png"));
}

// Looking at a page writes nothing: the name stays the field's own item.
TEST_F(MediaChoicePage, AStoredNameNoEntryCarriesIsKeptAsItsOwnItemWithoutAChange) {
    StoreCatalogue({{"Bond", 1, 0, 1, 0, 0}});
    // Taken before binding, so a page change reported by the binding itself would be noticed.
    const std::size_t sheetChanges = host->ChangedPages().size();
    kestrum::PdCcChoice* choice = Bound("Gone");
    EXPECT_EQ(Items(*choice),
              (std::vector<wxString>{Text(settings::text::L10N_OPT_PERFECTBINDPAPERNAME_NONE), "Bond", "Gone"}));
    // The unknown name is appended after the visible entries: fixed item 0, Bond 1, Gone 2.
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(choice->GetItemValueNameNarrow(2), "Gone");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(host->ChangedPages().size(), sheetChanges);

    // Notifies the field without changing it, which makes the choice rebuild. The kept item must
    // neither be lost nor be added a second time.
    app->Changes().NotifyChanges(std::vector<const void*>{PaperNameField()});
    EXPECT_EQ(choice->GetSelection(), 2) << "a refresh keeps it too";
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(changes, 0);
}

TEST_F(MediaChoicePage, TheEmptyStoredNameSelectsTheFixedItem) {
    StoreCatalogue({{"Bond", 1, 0, 1, 0, 0}});
    kestrum::PdCcChoice* choice = Bound("");
    // An empty name gets no item of its own; it belongs to the fixed item.
    EXPECT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(MediaChoicePage, ATableOfOtherThanOneValueBindsNothing) {
    StoreCatalogue({{"Bond", 1, 0, 1, 0, 0}});
    const settings::EnumTable& table = settings::kMediaColorAutoValues;
    // The case makes sense only with a table of more or fewer values than one, so the test stops
    // here if the table ever changes to that.
    ASSERT_NE(table.valueCount, 1u);
    kestrum::PdCcChoice* choice = NewChoice(table);
    kestrum::BindMediaChoice(app, choice, PaperNameField(), &table, "Bond");
    EXPECT_EQ(choice->GetCount(), table.valueCount);
    // An observer would rebuild the items on this notification, so an unchanged count shows that
    // none is attached.
    app->Changes().NotifyChanges(std::vector<const void*>{PaperNameField()});
    EXPECT_EQ(choice->GetCount(), table.valueCount) << "no observer was registered";

    kestrum::PdCcChoice* other = NewChoice();
    // A missing application or table is turned away in the same manner, leaving the one fixed
    // item.
    kestrum::BindMediaChoice(nullptr, other, PaperNameField(), &settings::kPerfectBindPaperNameValues, "Bond");
    kestrum::BindMediaChoice(app, other, PaperNameField(), nullptr, "Bond");
    EXPECT_EQ(other->GetCount(), 1u);
}

TEST_F(MediaChoicePage, AWeightUnitSwitchRebuildsTheItemsAndKeepsThePaper) {
    StoreCatalogue({{"Bond", 1, kNormalWeight, 1, 0, 0}, {"Card", 2, kNormalWeight, 1, 0, 0}});
    kestrum::PdCcChoice* choice = Bound("Card");
    ASSERT_EQ(choice->GetSelection(), 2);
    EXPECT_TRUE(choice->GetToolTipText().Contains("g/m2"));

    SwitchWeightUnit(kPoundsBond);
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(choice->GetItemValueNameNarrow(2), "Card");
    // Item 1 is not the selected one, so this shows that the descriptions of all the papers are
    // rebuilt and not just the tooltip on display.
    EXPECT_TRUE(choice->GetItemToolTip(1).Contains("16-21 lb")) << choice->GetItemToolTip(1);
    EXPECT_TRUE(choice->GetToolTipText().Contains("16-21 lb")) << choice->GetToolTipText();
    EXPECT_EQ(changes, 0);
}

TEST_F(MediaChoicePage, ALanguageSwitchRebuildsTheDescriptionsAndKeepsThePaper) {
    StoreCatalogue({{"Bond", 1, 0, 1, 0, 0}});
    kestrum::PdCcChoice* choice = Bound("Bond");
    const wxString english = choice->GetToolTipText();
    app->SetLanguage(kGerman);
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_NE(choice->GetToolTipText(), english);
    const device::PaperNameEntry bond = Entry({"Bond", 1, 0, 1, 0, 0});
    // The expected text is made anew after the switch, so it is already in the new language.
    EXPECT_EQ(choice->GetToolTipText(), kestrum::DescribeNamedPaper(app, &bond));
    EXPECT_EQ(changes, 0);
}

TEST_F(MediaChoicePage, HidingAnEntryTakesItsItemAwayAndHiddenEntriesCountForNothing) {
    StoreCatalogue({{"Secret", 1, 0, 1, 0, 1}, {"Bond", 1, 0, 1, 0, 0}, {"Card", 2, 0, 1, 0, 0}});
    kestrum::PdCcChoice* choice = Bound("Card");
    // Secret does not count even before the change: the fixed item, Bond and Card make three, with
    // Card at position 2.
    ASSERT_EQ(Items(*choice).size(), 3u);
    app->SetPaperNameShown("Bond", false);
    app->Changes().NotifyChanges(std::vector<const void*>{PaperNameField()});
    EXPECT_EQ(Items(*choice),
              (std::vector<wxString>{Text(settings::text::L10N_OPT_PERFECTBINDPAPERNAME_NONE), "Card"}));
    // Card moves from position 2 to 1 when Bond disappears. The selection follows the name;
    // keeping the index would point past the end.
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(changes, 0);
}

}  // namespace
