// The custom size dialog over a printer whose driver reports the papers
// the test gives it: the size in every unit, the unit labels, a custom
// paper stored, listed again and selected, sizes held in their range, the
// name rule of OK, the PostScript custom page size, and a store that fails.
#include "ui/pages/paper/paper_extensions_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/toplevel.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/driver-shared/capabilities_probe.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/app/bindings/control_events.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/text/refusal_beep.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using kestrum::PaperExtensionsDialog;
using testing_support::ProbePaper;

constexpr char16_t kPrinter[] = u"Press";
// Lengths of the dialog count 5000 units to the millimetre: 210 mm * 5000 = 1050000, and 297 mm *
// 5000 = 1485000 for the height.
constexpr std::int32_t kA4Width = 1050000;
constexpr std::int32_t kA4Height = 1485000;

// Number, width, height and name of each paper, with sizes in tenths of a millimetre as a printer
// driver reports them: 2100 x 2970 is A4. The PostScript entry has no size of its own; the dialog
// supplies it.
const std::vector<ProbePaper> kDriverPapers = {
    {9, 2100, 2970, u"A4"},
    {1, 2159, 2794, u"Letter"},
    {0x7FFF, 0, 0, u"PostScript Custom Page Size"},
};

// The user's forms of the spooler, as the PostScript driver lists the forms
// of the forms database among its papers.
std::vector<ProbePaper> UserForms() {
    std::vector<ProbePaper> papers;
    HANDLE printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ACCESS_USE);
    DWORD needed = 0;
    DWORD returned = 0;
    // The first call has no buffer and only tells through needed how many bytes the forms take;
    // the second fills the buffer. When there are no forms, or when the second call fails, the
    // result is an empty list and not a test failure.
    EnumFormsW(printer, 1, nullptr, 0, &needed, &returned);
    std::vector<BYTE> buffer(needed + sizeof(FORM_INFO_1W));
    if (needed != 0 && EnumFormsW(printer, 1, buffer.data(), needed, &needed, &returned)) {
        const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
        for (DWORD i = 0; i < returned; ++i) {
            // The spooler lists its built-in forms as well. Only FORM_USER marks those that a
            // program added, which is what a stored custom paper becomes.
            if (forms[i].Flags != FORM_USER) continue;
            // Form sizes are in thousandths of a millimetre and the probe takes tenths, hence the
            // division by 100: a width of 300 mm goes from 300000 to 3000. All forms get the same
            // number 256, so tests tell them apart by name.
            papers.push_back({256, forms[i].Size.cx / 100, forms[i].Size.cy / 100, forms[i].pName});
        }
    }
    ClosePrinter(printer);
    return papers;
}

// Runs the app on the test printer and opens dialogs directly, without a modal loop. Its helpers
// play the user by setting a control and then sending the event that the control would send, so
// the dialog's own handlers do the work. Tests that need the modal loop call
// ShowPaperExtensionsDialog instead.
class PaperExtensions : public testing_support::RunningApp {
protected:
    void SetUp() override {
        // The papers and the printer are in place before the app starts and is pointed at the
        // printer, so its first paper list already comes from the probe. The page app is built
        // last because it is made from the running app.
        probe.Papers(kDriverPapers);
        testing_support::CapabilitiesProbe::AddPrinter(kPrinter);
        app = &Start();
        app->SetDriverDataFile("press.ppd");
        app->SetPrinterAndSettings(nullptr, nullptr, kPrinter);
        pages.emplace(kestrum::MakePageApp(*app));
    }
    void TearDown() override {
        // wxWidgets top-level windows are removed with Destroy, which puts off the deletion until
        // no more events are pending for them. Dialogs made by ShowPaperExtensionsDialog are not
        // in this list.
        for (PaperExtensionsDialog* dialog : opened) dialog->Destroy();
    }

    // Creates the dialog in the given mode but does not show it. It is recorded before Create, so
    // that TearDown also destroys one whose creation failed.
    PaperExtensionsDialog* Open(int mode) {
        auto* dialog = new PaperExtensionsDialog(*pages);
        opened.push_back(dialog);
        EXPECT_TRUE(dialog->Create(nullptr, mode));
        return dialog;
    }
    // The driver lists the forms of the spooler from the next change of the
    // paper list on.
    void ListUserFormsOnRefresh() {
        // The observer hangs on the page size field. A stored paper reaches the app's list only if
        // the probe is brought up to date this way, so tests that look for a paper with
        // ListedPaper after a store call this first.
        app->Changes().AddFieldObserver(app->Changes().FieldAddress<settings::field::PageSize>(),
                                        kestrum::MakeFunctionObserver(&ListForms, &probe));
    }
    // Observer function without an object, so the probe arrives through the untyped context
    // pointer. It hands over a whole list made of the fixed papers and the forms the spooler has
    // at that moment, instead of adding to an earlier list.
    static void ListForms(int, const kestrum::ObservedValues*, void* probe) {
        std::vector<ProbePaper> papers = kDriverPapers;
        for (const ProbePaper& form : UserForms()) papers.push_back(form);
        static_cast<testing_support::CapabilitiesProbe*>(probe)->Papers(papers);
    }

    // SetValue changes a radio button without sending an event, so the selection event is made by
    // hand; without it the dialog would keep its old unit. A failed ASSERT here ends this helper
    // only, and the calling test goes on.
    static void ChooseUnit(kestrum::CustomSizePanel& tab, std::int32_t unit) {
        kestrum::PdCcRadioButton* radio = tab.UnitRadio(unit);
        ASSERT_NE(radio, nullptr);
        radio->SetValue(true);
        wxCommandEvent selected(wxEVT_RADIOBUTTON, radio->GetId());
        selected.SetEventObject(radio);
        selected.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(selected);
    }
    // ChangeValue, unlike SetValue, sends no text event. The one made here is therefore the only
    // one, and it lets the dialog check the name and switch OK on or off.
    static void TypeName(kestrum::CustomSizePanel& tab, const wxString& name) {
        ASSERT_NE(tab.PaperNameText(), nullptr);
        tab.PaperNameText()->ChangeValue(name);
        wxCommandEvent typed(wxEVT_TEXT, tab.PaperNameText()->GetId());
        typed.SetEventObject(tab.PaperNameText());
        tab.PaperNameText()->GetEventHandler()->ProcessEvent(typed);
    }
    // Types the number into the spin's text and presses Enter there.
    static void TypeIntoSpin(kestrum::PdCcSpinCtrl& spin, const wxString& number) {
        // The text changes silently and the value follows only with the Enter key, so the spin has
        // to parse the text and hold it in its range at that point. The number is read in the unit
        // chosen before.
        spin.GetTextPart()->ChangeValue(number);
        wxKeyEvent enter(wxEVT_CHAR);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(spin.GetTextPart());
        spin.GetTextPart()->GetEventHandler()->ProcessEvent(enter);
    }
    // The value is in dialog units, 5000 to the millimetre, whatever unit is chosen, and true
    // makes the spin tell its listeners.
    static void SetSpin(kestrum::PdCcSpinCtrl& spin, std::int32_t value) { spin.SetValueNotify(value, true); }
    // The event goes straight to the button's handlers and then up to its parents, as command
    // events do. It gets there even when the button is disabled, so a test that cares about that
    // state must check IsEnabled itself.
    static void Click(wxButton* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Asks the spooler and not the app, so it tells whether a paper was really stored, independent
    // of whether the app has listed it again.
    static bool HasForm(const std::u16string& name) {
        for (const ProbePaper& form : UserForms()) {
            if (form.name == name) return true;
        }
        return false;
    }
    // Looks in the app's own paper list and gives null for a name that is not there. The pointer
    // leads into that list, so use it before the list can change again.
    const settings::PaperEntry* ListedPaper(const std::string& name) {
        for (const settings::PaperEntry& paper : app->GetPaperList()) {
            if (paper.name == name) return &paper;
        }
        return nullptr;
    }

    testing_support::CapabilitiesProbe probe;
    kestrum::PrinterDriverApp* app = nullptr;
    std::optional<kestrum::PageApp> pages;
    std::vector<PaperExtensionsDialog*> opened;
};

// One unit with the texts expected for an A4 size. The labels are UTF-8 because of the ellipsis
// and have to go through FromUTF8 before they are compared.
struct UnitCase {
    std::int32_t unit;
    const char* spinText;
    const char* widthLabel;
    const char* heightLabel;
};

// 210.0 mm stays the same length in every unit; the unit labels give the
// range in the chosen unit and every size label keeps its own unit.
TEST_F(PaperExtensions, ShowsTheWidthInTheChosenUnitWithItsRange) {
    PaperExtensionsDialog* dialog = Open(kestrum::kCustomSizeAsPageSize);
    kestrum::AddCustomSizePanel& tab = *dialog->AddTab();
    ASSERT_TRUE(tab.HasSpins());
    ChooseUnit(tab, kestrum::kCustomUnitMillimetres);
    SetSpin(*tab.WidthSpin(), kA4Width);
    SetSpin(*tab.HeightSpin(), kA4Height);
    const UnitCase cases[] = {
        {kestrum::kCustomUnitCentimetres, "21.00", "cm [9.50\u202632.40]", "cm [13.30\u202648.33]"},
        {kestrum::kCustomUnitInches, "8.268", "inch [3.74\u202612.756]", "inch [5.236\u202619.028]"},
        {kestrum::kCustomUnitPoints, "595", "pt [269\u2026918]", "pt [377\u20261370]"},
        {kestrum::kCustomUnitMillimetres, "210.0", "mm [95.0\u2026324.0]", "mm [133.0\u2026483.3]"},
    };
    for (const UnitCase& c : cases) {
        ChooseUnit(tab, c.unit);
        EXPECT_EQ(tab.GetUnit(), c.unit);
        EXPECT_EQ(tab.WidthSpin()->GetTextPart()->GetValue(), c.spinText) << c.unit;
        // The value must not be read back from the rounded text. In points the spin shows 595,
        // which would be 595 * 1764 = 1049580 units and no longer 1050000.
        EXPECT_EQ(tab.WidthSpin()->GetValue(), kA4Width) << c.unit;
        EXPECT_EQ(tab.WidthUnitLabel()->GetLabel(), wxString::FromUTF8(c.widthLabel));
        EXPECT_EQ(tab.HeightUnitLabel()->GetLabel(), wxString::FromUTF8(c.heightLabel));
        // The unit ids run from 1 to 4. Exactly the chosen radio button may be set, so the
        // previous one has to be cleared.
        for (std::int32_t other = 1; other <= 4; ++other)
            EXPECT_EQ(tab.UnitRadio(other)->GetValue(), other == c.unit) << c.unit << " " << other;
    }
    EXPECT_EQ(tab.SizeLabel(kestrum::kCustomUnitMillimetres)->GetLabel(), "(210.0 x 297.0)");
    EXPECT_EQ(tab.SizeLabel(kestrum::kCustomUnitCentimetres)->GetLabel(), "(21.00 x 29.70)");
    EXPECT_EQ(tab.SizeLabel(kestrum::kCustomUnitInches)->GetLabel(), "(8.268 x 11.693)");
    EXPECT_EQ(tab.SizeLabel(kestrum::kCustomUnitPoints)->GetLabel(), "(595 x 842)");
}

TEST_F(PaperExtensions, StoresANamedPaperListsItAgainAndMakesItThePageSize) {
    ListUserFormsOnRefresh();
    PaperExtensionsDialog* dialog = Open(kestrum::kCustomSizeAsPageSize);
    ASSERT_EQ(dialog->Notebook()->GetCurrentPage(), dialog->PostScriptTab());
    dialog->Notebook()->SetSelection(static_cast<size_t>(dialog->Notebook()->FindPage(dialog->AddTab())));
    // In this mode the PostScript tab comes first and is active at the start. The add tab must be
    // both selected and activated, since OK acts for the active tab and takes its label from it,
    // here "Add".
    dialog->ActivatePage(dialog->AddTab());
    kestrum::AddCustomSizePanel& tab = *dialog->AddTab();
    ASSERT_TRUE(tab.IsActive());
    EXPECT_EQ(dialog->OkButton()->GetLabel(), "Add");
    TypeName(tab, "Poster");
    // 300 mm by 450 mm, well inside the limits, so the range check leaves both values alone. The
    // stored record holds micrometres, which is why 300000 and 450000 are expected below.
    SetSpin(*tab.WidthSpin(), 300 * 5000);
    SetSpin(*tab.HeightSpin(), 450 * 5000);
    ASSERT_TRUE(dialog->OkButton()->IsEnabled());
    Click(dialog->OkButton());

    EXPECT_TRUE(HasForm(u"Poster"));
    const settings::PaperEntry* listed = ListedPaper("Poster");
    ASSERT_NE(listed, nullptr) << "listed again";
    EXPECT_EQ(listed->width, 300000u);
    EXPECT_EQ(listed->height, 450000u);
    // 36 is the page size for a custom paper, the same id that MakeCustomPaper writes to the
    // record. The name in the summary tells which custom paper is meant.
    EXPECT_EQ(settings::Get<settings::field::PageSize>(app->LiveSettings()), 36);
    EXPECT_EQ(app->Summary().FormName(), u"Poster");

    // The second dialog opens in the other mode, so the size kept after a successful store does
    // not belong to one mode.
    PaperExtensionsDialog* again = Open(kestrum::kStoreCustomSize);
    EXPECT_EQ(again->AddTab()->SpinSize(), (kestrum::CustomSize{300 * 5000, 450 * 5000})) << "the size is kept";
}

// The text typed in millimetres and the width expected in dialog units. 400 mm is cut to 324 mm,
// which is 1620000, and 10 mm is raised to 95 mm, which is 475000. The other two lie on or just
// inside the limits and stay as typed.
struct RangeCase {
    const char* typed;
    std::int32_t width;
};

// Typed sizes beyond the limits are held at them, and so stored.
TEST_F(PaperExtensions, HoldsATypedWidthWithinTheRangeOfACustomPaper) {
    ListUserFormsOnRefresh();
    const RangeCase cases[] = {
        {"400", 1620000},
        {"10", 475000},
        {"324.0", 1620000},
        {"95.1", 475500},
    };
    int stored = 0;
    for (const RangeCase& c : cases) {
        PaperExtensionsDialog* dialog = Open(kestrum::kStoreCustomSize);
        kestrum::AddCustomSizePanel& tab = *dialog->AddTab();
        ASSERT_TRUE(tab.IsActive()) << "the only tab";
        ChooseUnit(tab, kestrum::kCustomUnitMillimetres);
        // Each round stores under a name of its own, so ListedPaper cannot find the paper of an
        // earlier round.
        const std::string name = "Range " + std::to_string(++stored);
        TypeName(tab, wxString::FromUTF8(name));
        TypeIntoSpin(*tab.WidthSpin(), c.typed);
        EXPECT_EQ(tab.WidthSpin()->GetValue(), c.width) << c.typed;
        Click(dialog->OkButton());
        const settings::PaperEntry* listed = ListedPaper(name);
        ASSERT_NE(listed, nullptr) << c.typed;
        // Whole millimetres become 1000 micrometres each and the rest is divided by 5. For 475500
        // this is 95 * 1000 + 500 / 5 = 95100.
        EXPECT_EQ(listed->width, static_cast<std::uint32_t>(c.width / 5000 * 1000 + c.width % 5000 / 5)) << c.typed;
    }
    EXPECT_EQ(settings::Get<settings::field::PageSize>(app->LiveSettings()),
              settings::Get<settings::field::PageSize>(settings::DefaultCoreData()))
        << "mode 0 selects nothing";
}

// A name and whether OK is enabled once it is typed. The comparison with A4 and Letter ignores
// case, and "Letter 2" shows that a longer name with the same beginning is free. The PostScript
// entry of the driver's list does not block its name.
struct NameCase {
    const char* name;
    bool okEnabled;
};

TEST_F(PaperExtensions, OkNeedsANameThatNoStandardPaperHas) {
    PaperExtensionsDialog* dialog = Open(kestrum::kStoreCustomSize);
    kestrum::AddCustomSizePanel& tab = *dialog->AddTab();
    const NameCase cases[] = {
        {"", false}, {"a4", false}, {"LETTER", false}, {"postscript custom page size", true}, {"Letter 2", true},
    };
    for (const NameCase& c : cases) {
        TypeName(tab, c.name);
        EXPECT_EQ(dialog->OkButton()->IsEnabled(), c.okEnabled) << c.name;
    }
    TypeName(tab, "");
    // Enter in the name field reaches the dialog without passing the OK button, so the disabled
    // button alone does not stop it. The dialog has to check the state itself.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, tab.PaperNameText()->GetId());
    enter.SetEventObject(tab.PaperNameText());
    tab.PaperNameText()->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(ListedPaper(""), nullptr) << "Enter with OK disabled stores nothing";
}

// Mode 0 shows the add tab's controls without a tab strip.
TEST_F(PaperExtensions, OnlyStoringShowsTheAddTabWithoutTabs) {
    PaperExtensionsDialog* dialog = Open(kestrum::kStoreCustomSize);
    EXPECT_FALSE(dialog->Notebook()->IsShown());
    EXPECT_EQ(dialog->Notebook()->GetPageCount(), 0u);
    // The add tab is a sibling of the hidden notebook here and not one of its pages; as a child of
    // the notebook it would be hidden with it.
    EXPECT_EQ(dialog->AddTab()->GetParent(), dialog->Notebook()->GetParent());
    EXPECT_TRUE(dialog->AddTab()->IsShown());
    EXPECT_FALSE(dialog->PostScriptTab()->IsShown());
    EXPECT_EQ(dialog->GetTitle(), "Custom Size Settings");
    EXPECT_EQ(dialog->OkButton()->GetLabel(), "Add");
    EXPECT_EQ(dialog->CancelButton()->GetLabel(), "Cancel");
    EXPECT_GE(dialog->GetSize().GetHeight(), 250);
}

// A summary without custom size opens at the minimum; Enter in a spin
// confirms the tab and makes its size the PostScript custom page size.
TEST_F(PaperExtensions, EnterInAPostScriptSpinSetsTheCustomPageSize) {
    // Works on a copy of the summary. Zero in both fields means that no custom size is set, and
    // loading the copy puts the app in that state before the dialog reads it.
    summary::DevModeSummary none = app->Summary();
    none.SetCustomWidth(0);
    none.SetCustomHeight(0);
    app->LoadSettings(&none, nullptr);
    PaperExtensionsDialog* dialog = Open(kestrum::kCustomSizeAsPageSize);
    kestrum::PostScriptPanel& tab = *dialog->PostScriptTab();
    ASSERT_TRUE(tab.IsActive());
    EXPECT_EQ(dialog->Notebook()->GetPageText(0), "PostScript Custom Page Size");
    EXPECT_EQ(dialog->OkButton()->GetLabel(), "OK");
    EXPECT_EQ(tab.SpinSize(), kestrum::kMinimumCustomSize);
    ChooseUnit(tab, kestrum::kCustomUnitPoints);
    // The height is set first because Enter in the width spin confirms the tab at once with both
    // sizes. 200 mm becomes 2000 tenths of a millimetre in the summary.
    SetSpin(*tab.HeightSpin(), 200 * 5000);
    TypeIntoSpin(*tab.WidthSpin(), "340");
    // A point is 1764 dialog units, so 340 points are 599760 units. Divided by 5000 that is
    // 119.952 mm, or 1199.52 tenths, which the summary rounds to 1200.
    EXPECT_EQ(tab.WidthSpin()->GetValue(), 340 * 1764);
    EXPECT_EQ(app->Summary().CustomWidth(), 1200u) << "119.952 mm in 0.1 mm, half up";
    EXPECT_EQ(app->Summary().CustomHeight(), 2000u);
    EXPECT_EQ(app->Summary().FormName(), u"PostScript Custom Page Size");
}

// A stored list that cannot be read fails the store: the dialog beeps and
// stays open, and a second dialog is not opened meanwhile.
TEST_F(PaperExtensions, AFailedStoreBeepsAndKeepsTheDialogOpen) {
    // Writing printer data needs administrative access to the printer, more than the right to use
    // it that UserForms asks for. SetPrinterDataW returns an error code, so 0 is success.
    HANDLE printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
    std::vector<BYTE> broken(100, 0);
    ASSERT_EQ(SetPrinterDataW(printer, const_cast<LPWSTR>(u"LastCustomPapers"), REG_BINARY, broken.data(),
                              static_cast<DWORD>(broken.size())),
              0u);
    ClosePrinter(printer);

    // Filled while the modal dialog runs and checked after it has closed, so that a wrong value
    // does not end the callback before it has pressed Cancel.
    struct Seen {
        bool found = false;
        bool openAfterFailure = false;
        std::uint64_t beeps = 0;
        std::size_t dialogsAfterSecondRequest = 0;
    } seen;
    const auto dialogs = [] {
        std::vector<PaperExtensionsDialog*> found;
        for (wxWindow* window : wxTopLevelWindows) {
            // A destroyed wxWidgets window can stay in the list of top-level windows until its
            // deletion is carried out, so windows on their way out are not counted.
            if (auto* dialog = wxDynamicCast(window, PaperExtensionsDialog); dialog && !dialog->IsBeingDeleted())
                found.push_back(dialog);
        }
        return found;
    };
    // Queued before the dialog is shown, because ShowPaperExtensionsDialog returns only when the
    // dialog closes. The call then runs inside the modal loop, while the locals it captures by
    // reference still exist.
    wxTheApp->CallAfter([&] {
        const std::vector<PaperExtensionsDialog*> shown = dialogs();
        seen.found = shown.size() == 1 && shown.front()->IsModal();
        if (!seen.found) return;
        PaperExtensionsDialog* dialog = shown.front();
        TypeName(*dialog->AddTab(), "Card");
        // The beep count is a running total, so only the difference across the click belongs to
        // this store.
        const std::uint64_t before = kestrum::RefusalBeepCount();
        Click(dialog->OkButton());
        seen.beeps = kestrum::RefusalBeepCount() - before;
        seen.openAfterFailure = dialog->IsModal();
        // Asked for while the first dialog is still modal. This request must return without a
        // dialog of its own; a second modal loop would hold up the callback here.
        kestrum::ShowPaperExtensionsDialog(&*pages, kestrum::kStoreCustomSize);
        seen.dialogsAfterSecondRequest = dialogs().size();
        // Ends the modal loop, which lets the outer ShowPaperExtensionsDialog return and the
        // checks run.
        Click(dialog->CancelButton());
    });
    kestrum::ShowPaperExtensionsDialog(&*pages, kestrum::kStoreCustomSize);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.beeps, 1u);
    EXPECT_TRUE(seen.openAfterFailure);
    EXPECT_EQ(seen.dialogsAfterSecondRequest, 1u);
    EXPECT_FALSE(HasForm(u"Card"));
}

// A size whose paper could not be stored is not remembered: a Cancel after
// the beep leaves the size the next dialog starts with as it was.
TEST_F(PaperExtensions, AFailedStoreDoesNotRememberTheNewSize) {
    HANDLE printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
    std::vector<BYTE> broken(100, 0);
    ASSERT_EQ(SetPrinterDataW(printer, const_cast<LPWSTR>(u"LastCustomPapers"), REG_BINARY, broken.data(),
                              static_cast<DWORD>(broken.size())),
              0u);
    ClosePrinter(printer);
    // The dialog opened here only to read its size remains among the top-level windows until
    // TearDown. The callback therefore picks its dialog by IsModal and not by class alone.
    const kestrum::CustomSize before = Open(kestrum::kStoreCustomSize)->AddTab()->SpinSize();

    bool refused = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = wxDynamicCast(window, PaperExtensionsDialog);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            TypeName(*dialog->AddTab(), "Card");
            SetSpin(*dialog->AddTab()->WidthSpin(), 200 * 5000);
            Click(dialog->OkButton());
            // Still modal after the click on OK means that the store was refused. Without this
            // check a store that worked would make the last comparison meaningless.
            refused = dialog->IsModal();
            Click(dialog->CancelButton());
        }
    });
    kestrum::ShowPaperExtensionsDialog(&*pages, kestrum::kStoreCustomSize);
    ASSERT_TRUE(refused);
    EXPECT_EQ(Open(kestrum::kStoreCustomSize)->AddTab()->SpinSize(), before);
}

// The close box cancels: nothing is stored, selected or remembered.
TEST_F(PaperExtensions, TheCloseBoxLeavesTheSizeAndThePapersAsTheyWere) {
    const kestrum::CustomSize opened = Open(kestrum::kStoreCustomSize)->AddTab()->SpinSize();
    const std::u16string paper = app->Summary().FormName();
    bool closed = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = wxDynamicCast(window, PaperExtensionsDialog);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            TypeName(*dialog->AddTab(), "Banner");
            SetSpin(*dialog->AddTab()->WidthSpin(), 200 * 5000);
            dialog->Close();
            closed = !dialog->IsModal();
        }
    });
    // Shown in the mode that also selects the page size, so a close box that acted like OK could
    // show up in the form name as well as in the stored papers and the size.
    kestrum::ShowPaperExtensionsDialog(&*pages, kestrum::kCustomSizeAsPageSize);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(HasForm(u"Banner"));
    EXPECT_EQ(Open(kestrum::kStoreCustomSize)->AddTab()->SpinSize(), opened);
    EXPECT_EQ(app->Summary().FormName(), paper);
}

// Saves pictures of the PostScript tab, the add tab and the dialog that only stores. Settle comes
// after each change and before its picture, and page 1 is the add tab.
TEST_F(PaperExtensions, DrawsBothTabs) {
    PaperExtensionsDialog* dialog = Open(kestrum::kCustomSizeAsPageSize);
    ChooseUnit(*dialog->PostScriptTab(), kestrum::kCustomUnitInches);
    dialog->Show();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(dialog, "paper_extensions_postscript.png"));
    dialog->Notebook()->SetSelection(1);
    TypeName(*dialog->AddTab(), "Poster");
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(dialog, "paper_extensions_add.png"));
    PaperExtensionsDialog* single = Open(kestrum::kStoreCustomSize);
    single->Show();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(single, "paper_extensions_store_only.png"));
}

}  // namespace
