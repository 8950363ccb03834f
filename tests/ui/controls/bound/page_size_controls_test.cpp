/*
 * Exercises the controls for page size, output paper, custom width and height, and the paper label
 * against a running application whose driver is a probe with three papers. The fixture starts the
 * application, opens its dialog and puts the controls on a shown frame. The tests then change the
 * paper from either side, through a control or through the application, and compare the control
 * with two stores: the settings record and the public DEVMODE summary. Lengths differ in scale
 * between them: 150 mm is 1500 in the summary and 1500000 in the record and the size fields. The
 * last test creates the same controls from XRC.
 */
#include "ui/controls/bound/page_size_controls.h"

#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "tests/driver-shared/capabilities_probe.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

namespace field = settings::field;
using kestrum::PdCcOptionBinding;
using summary::DevModeSummary;

// The probe and the application are given the same name, which is how the application comes to
// read the probe's papers.
constexpr char16_t kPrinter[] = u"Office";
constexpr std::uint8_t kGerman = 1;

// The papers of the printer's driver, with its custom page size.
const std::vector<testing_support::ProbePaper> kDriverPapers = {
    {9, 2100, 2970, u"A4"},
    {1, 2159, 2794, u"Letter"},
    {0x7FFF, 0, 0, u"PostScript Custom Page Size"},
};

// A page of paper controls in a shown frame, over a printer whose driver
// lists A4, Letter and its custom page size.
class PaperControlsPage : public testing_support::RunningApp {
protected:
    // The order matters: the papers and the printer must be known to the probe before the
    // application is pointed at that printer, and the host must exist before its page is passed to
    // the main dialog. The final size check makes sure that no paper was dropped on the way, since
    // later tests look papers up by name.
    void SetUp() override {
        probe.Papers(kDriverPapers);
        testing_support::CapabilitiesProbe::AddPrinter(kPrinter);
        host.emplace();
        app = &Start();
        app->SetPrinterAndSettings(nullptr, nullptr, kPrinter);
        ASSERT_TRUE(app->CreateMainDialog(host->Page(), 0));
        ASSERT_EQ(app->GetPaperList().size(), kDriverPapers.size());
        frame = new wxFrame(nullptr, wxID_ANY, "paper controls", wxDefaultPosition, wxSize(520, 260));
        page = new wxPanel(frame);
        // The frame is shown because the tests of typing and focus need a window that can take the
        // keyboard focus.
        frame->Show();
    }
    // wxWidgets destroys child windows with their parent, so this also disposes of the page and
    // the controls made on it; no test deletes those at its end.
    void TearDown() override { frame->Destroy(); }

    kestrum::PdCcPageSizeChoice* PageSizeChoice() {
        auto* choice = new kestrum::PdCcPageSizeChoice(page, wxID_ANY);
        choice->FillFromEnumTable(settings::kPageSizeValues, app, settings::Get<field::PageSize>(app->LiveSettings()));
        // The cast selects the Bind of the option binding, as wxEvtHandler has a member of the
        // same name for event handlers. The items are filled first and the choice is then tied to
        // its record field.
        static_cast<PdCcOptionBinding*>(choice)->Bind(app, app->Changes().FieldAddress<field::PageSize>(), nullptr,
                                                      nullptr);
        return choice;
    }

    kestrum::PdCcTargetPaperSizeChoice* TargetChoice() {
        auto* choice = new kestrum::PdCcTargetPaperSizeChoice(page, wxID_ANY);
        choice->FillFromEnumTable(settings::kTargetPaperSizeValues, app,
                                  settings::Get<field::TargetPaperSize>(app->LiveSettings()));
        static_cast<PdCcOptionBinding*>(choice)->Bind(app, app->Changes().FieldAddress<field::TargetPaperSize>(),
                                                      nullptr, nullptr);
        return choice;
    }

    // Builds a width or height field in two steps, default construction and then Create. Either
    // choice may be null when a test does not need it.
    template <class Control>
    Control* CustomSize(kestrum::PdCcPageSizeChoice* pageSize, kestrum::PdCcTargetPaperSizeChoice* target) {
        auto* control = new Control();
        control->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "custom");
        // One millimetre is 10000 units, so A4's 210.0 mm is the value 2100000. Dividing the unit
        // by 10 gives a step of 1000, or 0.1 mm, and the fixed single decimal shows 95 as "95.0".
        control->SetValueScale(10000);
        kestrum::SpinScaleAndValue millimetres;
        millimetres.unitDivisor = 10000;
        millimetres.upStepDivisor = 10;
        millimetres.downStepDivisor = 10;
        millimetres.minimumDecimals = 1;
        millimetres.maximumDecimals = 1;
        control->SetScaleAndValue(millimetres);
        control->SetPaperChoices(pageSize, target);
        // No field address is given here, unlike for the two choices; the field learns of the
        // papers through SetPaperChoices above.
        static_cast<PdCcOptionBinding*>(control)->Bind(app, nullptr, nullptr, nullptr);
        return control;
    }

    kestrum::PdCcPageSizeStaticText* Label() {
        auto* label = new kestrum::PdCcPageSizeStaticText();
        // Created without a text, so whatever the label shows later was set by the call under
        // test.
        label->Create(page, wxID_ANY, wxString());
        return label;
    }

    // The listed paper of that name.
    const settings::PaperEntry* Listed(const char* name) {
        const kestrum::PaperList& papers = app->GetPaperList();
        const auto found = std::find_if(papers.begin(), papers.end(),
                                        [name](const settings::PaperEntry& paper) { return paper.name == name; });
        // Null for a name that is not listed; the callers use the result without a check, so they
        // must name one of the driver's papers. The pointer leads into the application's list, and
        // the tests look it up anew instead of keeping it across a rebuild.
        return found != papers.end() ? &*found : nullptr;
    }

    int ItemNamed(const kestrum::DwCcChoiceBase* choice, const char* name) {
        // Matches upper and lower case exactly and gives wxNOT_FOUND, which is -1, for a missing
        // name; callers that need the item test for at least 0.
        return choice->FindString(wxString::FromUTF8(name), true);
    }

    // The public DEVMODE carries the PostScript custom size, as the core
    // driver's own page sets it.
    void LoadCustomSummary(std::uint32_t width, std::uint32_t height) {
        // Works on a copy of the current summary, so everything but the paper and its size stays
        // as it was. Width and height are in tenths of a millimetre: 1500 is 150.0 mm.
        DevModeSummary custom = app->Summary();
        custom.SetPaperCode(summary::kPostScriptCustomPaperCode);
        custom.SetCustomWidth(width);
        custom.SetCustomHeight(height);
        // No record is passed, so the custom size arrives through the summary alone.
        app->LoadSettings(&custom, nullptr);
    }

    // The paper list's entry of the custom page size.
    const settings::PaperEntry* CustomPaper() { return Listed("PostScript Custom Page Size"); }

    bool Screenshot(const char* fileName) {
        page->SetSize(frame->GetClientSize());
        page->Layout();
        testing_support::Settle();
        return testing_support::SaveScreenshot(frame, fileName);
    }

    testing_support::CapabilitiesProbe probe;
    kestrum::PrinterDriverApp* app = nullptr;
    wxFrame* frame = nullptr;
    wxPanel* page = nullptr;
    // Written by an observer through an untyped pointer and set back to zero before each input
    // that is counted.
    int recordChanges = 0;
};

TEST_F(PaperControlsPage, ThePageSizeChoiceListsThePapersAndAPickBecomesThePageSize) {
    kestrum::PdCcPageSizeChoice* choice = PageSizeChoice();
    ASSERT_EQ(choice->GetCount(), app->GetPaperList().size());
    EXPECT_EQ(choice->GetSelection(), kestrum::FindPaperItemForSummary(choice, app->Summary()));
    const int a4 = ItemNamed(choice, "A4");
    const int letter = ItemNamed(choice, "Letter");
    ASSERT_GE(a4, 0);
    ASSERT_GE(letter, 0);
    EXPECT_EQ(choice->GetItemKey(a4), Listed("A4")->paperId) << "a page-size item is keyed by its paper id";
    // Derived from the driver's 2100 by 2970 tenths of a millimetre.
    EXPECT_EQ(choice->GetItemToolTip(a4), "210.0x297.0 mm");

    // The baseline for the changes reported to the property sheet; the pick below has to add at
    // least one.
    const std::size_t sent = host->ChangedPages().size();
    choice->SetSelectionNotify(letter, true);
    EXPECT_EQ(settings::Get<field::PageSize>(app->LiveSettings()), Listed("Letter")->paperId);
    // The two stores identify a paper by different numbers: the record holds its paper id and the
    // summary its paper code.
    EXPECT_EQ(app->Summary().PaperCode(), Listed("Letter")->paperCode);
    EXPECT_GT(host->ChangedPages().size(), sent);

    // A page size chosen elsewhere moves the choice to the summary's paper.
    app->SelectPaper(Listed("A4"));
    EXPECT_EQ(choice->GetSelection(), a4);
}

// The choice shows the record's page size, whether or not the public
// DEVMODE names a paper, when it is filled and after a load.
TEST_F(PaperControlsPage, ThePageSizeChoiceShowsTheRecordsPaper) {
    // In the third row the two stores disagree, Letter against A4, and the record has to win. The
    // rows with null show that the choice does not need the summary at all.
    const struct {
        const char* what;
        const char* recorded;
        const char* summaryNames;  // null: the summary names no paper
    } cases[] = {
        {"no paper in the summary", "Letter", nullptr},
        {"the summary agrees", "Letter", "Letter"},
        {"the summary names another", "Letter", "A4"},
        {"the custom size", "PostScript Custom Page Size", nullptr},
    };
    for (const auto& c : cases) {
        settings::CoreData record = app->LiveSettings();
        // A custom page size holds only with a size within the limits.
        settings::Set<field::CustomPageSizeWidth>(record, 2000000u);
        // With 200 mm wide set above and 300 mm high here, the size lies inside the limits of 95.0
        // to 324.0 and 133.0 to 483.3 mm.
        settings::Set<field::CustomPageSizeHeight>(record, 3000000u);
        settings::Set<field::PageSize>(record, static_cast<std::uint8_t>(Listed(c.recorded)->paperId));
        // Stays as constructed, naming no paper, unless the row asks for one; only then is it
        // initialised and given a code.
        DevModeSummary named;
        if (c.summaryNames != nullptr) {
            summary::InitDevModeSummary(named);
            named.SetPaperCode(Listed(c.summaryNames)->paperCode);
        }
        // First half of the case: the record is loaded before the choice exists, so the selection
        // comes from filling it.
        app->LoadSettings(&named, &record);
        kestrum::PdCcPageSizeChoice* filled = PageSizeChoice();
        EXPECT_EQ(filled->GetSelection(), ItemNamed(filled, c.recorded)) << c.what << ", filled";
        filled->Destroy();

        // Second half: the choice is created while the record says A4, and the row's paper is
        // loaded afterwards. The selection can then be right only if the choice follows the load.
        settings::Set<field::PageSize>(record, static_cast<std::uint8_t>(Listed("A4")->paperId));
        app->LoadSettings(nullptr, &record);
        kestrum::PdCcPageSizeChoice* following = PageSizeChoice();
        settings::Set<field::PageSize>(record, static_cast<std::uint8_t>(Listed(c.recorded)->paperId));
        app->LoadSettings(nullptr, &record);
        EXPECT_EQ(following->GetSelection(), ItemNamed(following, c.recorded)) << c.what << ", loaded";
        following->Destroy();
    }
}

TEST_F(PaperControlsPage, ALanguageSwitchRebuildsTheListAndKeepsThePaperByName) {
    kestrum::PdCcPageSizeChoice* choice = PageSizeChoice();
    choice->SetSelectionNotify(ItemNamed(choice, "A4"), true);
    app->SetLanguage(kGerman);
    EXPECT_EQ(choice->GetCount(), app->GetPaperList().size());
    EXPECT_EQ(choice->GetString(choice->GetSelection()), "A4");
    // Compares the item's pointer with a fresh lookup: after the rebuild the items must refer to
    // the entries of the current list, not to earlier ones.
    EXPECT_EQ(choice->GetItemObject(choice->GetSelection()), Listed("A4"));
}

TEST_F(PaperControlsPage, TheTargetChoiceStartsWithDefaultAndFollowsTheRecord) {
    kestrum::PdCcTargetPaperSizeChoice* choice = TargetChoice();
    // One more than the papers, for the Default item in front. That item has key 0 and no paper
    // behind it, so the papers begin at position 1.
    ASSERT_EQ(choice->GetCount(), app->GetPaperList().size() + 1);
    EXPECT_EQ(choice->GetString(0), "Default");
    EXPECT_EQ(choice->GetItemKey(0), 0u);
    EXPECT_EQ(choice->GetItemObject(0), nullptr);
    EXPECT_EQ(choice->FirstPaperItem(), 1);
    EXPECT_EQ(choice->GetSelection(), 0);

    const int a4 = ItemNamed(choice, "A4");
    EXPECT_EQ(choice->GetItemKey(a4), 2u) << "a target item is keyed by its target index";
    choice->SetSelectionNotify(a4, true);
    EXPECT_EQ(settings::Get<field::TargetPaperSize>(app->LiveSettings()), 2);

    // Index 0 without a paper means Default. A real target is passed as its index together with
    // its paper, as with Letter below.
    app->SelectTargetPaper(0, nullptr);
    EXPECT_EQ(choice->GetSelection(), 0);
    app->SelectTargetPaper(18, Listed("Letter"));
    EXPECT_EQ(choice->GetSelection(), ItemNamed(choice, "Letter"));

    // The first choice followed the change by notification; this one is made afterwards and has to
    // find the target in the record while it is filled.
    kestrum::PdCcTargetPaperSizeChoice* filledLater = TargetChoice();
    EXPECT_EQ(filledLater->GetSelection(), ItemNamed(filledLater, "Letter")) << "a new list starts on the target";
}

// What the user reads after typing a length and Enter.
TEST_F(PaperControlsPage, TheCustomSizeFieldsKeepTheDevicesLimits) {
    // The fields are open for typing only while the custom size is in force, so it has to be
    // loaded before they are created.
    LoadCustomSummary(1500, 2500);
    auto* width = CustomSize<kestrum::PdCcCustomPageSizeWidth>(nullptr, nullptr);
    auto* height = CustomSize<kestrum::PdCcCustomPageSizeHeight>(nullptr, nullptr);
    ASSERT_TRUE(width->IsEnabled());
    // Width is kept within 95.0 to 324.0 mm and height within 133.0 to 483.3 mm. A length outside
    // goes to the nearer limit, such as 94.9 to 95.0 or 483.4 to 483.3, while 95.0 and 483.3, on
    // the limit itself, stay as typed.
    const struct {
        kestrum::PdCcCustomPageSizeCtrl* control;
        const char* typed;
        const char* shown;
    } cases[] = {
        {width, "94.9", "95.0"},    {width, "95.0", "95.0"},    {width, "324.1", "324.0"},
        {height, "132.9", "133.0"}, {height, "483.3", "483.3"}, {height, "483.4", "483.3"},
    };
    for (const auto& c : cases) {
        // ChangeValue replaces the text without a text event, so it is the Enter sent next that
        // makes the field check and reformat the number.
        c.control->GetTextPart()->ChangeValue(c.typed);
        testing_support::SendChar(c.control->GetTextPart(), WXK_RETURN, WXK_RETURN);
        EXPECT_EQ(c.control->GetTextPart()->GetValue(), c.shown) << c.control->Dimension() << " " << c.typed;
    }
}

TEST_F(PaperControlsPage, TheCustomSizeFieldsOpenForTheCustomSizeOfThePublicDevmode) {
    kestrum::PdCcPageSizeChoice* pageSize = PageSizeChoice();
    auto* width = CustomSize<kestrum::PdCcCustomPageSizeWidth>(pageSize, nullptr);
    auto* height = CustomSize<kestrum::PdCcCustomPageSizeHeight>(pageSize, nullptr);
    app->SelectPaper(Listed("A4"));
    // For a listed paper the fields are closed but still show its measurements, here 210 by 297
    // mm.
    EXPECT_FALSE(width->IsEnabled());
    EXPECT_EQ(width->GetValue(), 2100000);
    EXPECT_EQ(height->GetValue(), 2970000);

    LoadCustomSummary(1500, 2500);
    // Tells the observers of the page size that they should read again, so the fields pick up the
    // custom size of the summary just loaded.
    app->Changes().NotifyChanges(std::vector<const void*>{app->Changes().FieldAddress<field::PageSize>()});
    EXPECT_TRUE(width->IsEnabled());
    EXPECT_TRUE(height->IsEnabled());
    // The summary's 1500 tenths of a millimetre times 1000 gives the field's units.
    EXPECT_EQ(width->GetValue(), 1500000);
    EXPECT_EQ(height->GetValue(), 2500000);
}

TEST_F(PaperControlsPage, ANewCustomWidthGoesToTheSummaryAndToTheChosenCustomPapers) {
    LoadCustomSummary(1500, 2500);
    kestrum::PdCcPageSizeChoice* pageSize = PageSizeChoice();
    kestrum::PdCcTargetPaperSizeChoice* target = TargetChoice();
    // Both choices are set to the custom paper, because a new width is written for the page size
    // and for the target. The check of the target's item below makes sure that this holds before
    // the field is created.
    app->SelectPaper(CustomPaper());
    app->SelectTargetPaper(37, CustomPaper());
    ASSERT_EQ(target->GetItemObject(target->GetSelection()), CustomPaper());
    auto* width = CustomSize<kestrum::PdCcCustomPageSizeWidth>(pageSize, target);
    const std::size_t sent = host->ChangedPages().size();

    // Equal to the 150 mm already in force, so nothing may be sent to the sheet.
    width->SetValueNotify(1500000, true);
    EXPECT_EQ(host->ChangedPages().size(), sent) << "the same width changes nothing";

    width->GetTextPart()->SetFocus();
    testing_support::Settle();
    // If the field did not really have the focus, the focus loss below would not happen and the
    // test would prove nothing, so it stops here.
    ASSERT_TRUE(width->IsDescendant(wxWindow::FindFocus()));
    width->GetTextPart()->ChangeValue("160");
    EXPECT_EQ(app->Summary().CustomWidth(), 1500u) << "a number being typed is not taken";
    // Moving the focus to another control commits the text; the events have to be processed before
    // the result can be read. The typed 160 mm arrives in the summary as 1600.
    pageSize->SetFocus();
    testing_support::Settle();
    EXPECT_EQ(app->Summary().CustomWidth(), 1600u) << "the focus loss takes it";

    width->SetValueNotify(1700000, true);
    EXPECT_EQ(app->Summary().CustomWidth(), 1700u);
    EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(app->LiveSettings()), 1700000u);
    // The target stands on the custom paper too, so its width follows, while the height checked
    // next is left alone by the width field.
    EXPECT_EQ(settings::Get<field::CustomTargetPaperSizeWidth>(app->LiveSettings()), 1700000u);
    EXPECT_EQ(settings::Get<field::CustomPageSizeHeight>(app->LiveSettings()), 2500000u);
}

// Each committed width reaches the summary and the record once, also while
// the field keeps the focus; what is typed but not committed and the focus
// passing through without an edit change nothing.
TEST_F(PaperControlsPage, EveryCommittedWidthArrivesOnceWhileTheFieldHasTheFocus) {
    LoadCustomSummary(1500, 2500);
    kestrum::PdCcPageSizeChoice* pageSize = PageSizeChoice();
    app->SelectPaper(CustomPaper());
    auto* width = CustomSize<kestrum::PdCcCustomPageSizeWidth>(pageSize, nullptr);
    // Counts just the notifications that report a changed value, so other kinds do not disturb the
    // totals. The counter travels as an untyped pointer and is cast back in the lambda.
    const auto observer = kestrum::MakeFunctionObserver(
        [](int flags, const kestrum::ObservedValues*, void* count) {
            if ((flags & kestrum::change_flags::kValueChanged) != 0) ++*static_cast<int*>(count);
        },
        &recordChanges);
    // Attached after the paper was selected and the field created, so the preparation is not
    // counted.
    app->Changes().AddGroupObserver({app->Changes().FieldAddress<field::CustomPageSizeWidth>()}, observer);
    width->GetTextPart()->SetFocus();
    testing_support::Settle();
    wxWindow* text = width->GetTextPart();
    // Returns a function instead of sending the key at once, so that the table can hold the input
    // and the loop can run it in its turn.
    const auto key = [text](int code) { return [text, code] { testing_support::SendChar(text, code, WXK_NONE); }; };
    const auto wheel = [width](int rotation) {
        return [width, rotation] {
            wxMouseEvent event(wxEVT_MOUSEWHEEL);
            // A wheel event made by hand and given to the text part, as if the pointer were over
            // it; a rotation of -120 is one notch down.
            event.m_wheelRotation = rotation;
            width->GetTextPart()->GetEventHandler()->ProcessEvent(event);
        };
    };
    // The rows depend on their order, as each starts from the result of the one before. Arrow and
    // wheel move by 0.1 mm, while the page keys go to the next whole millimetre: 150.1 becomes
    // 151.0 and 150.9 becomes 150.0. The typed 170 leaves the value at 1500 until Enter commits
    // it; a second Enter and the focus loss then find nothing new and report no change.
    const struct {
        const char* road;
        std::function<void()> input;
        std::uint32_t tenths;
        int changes;
    } roads[] = {
        {"arrow up", key(WXK_UP), 1501, 1},
        {"page up", key(WXK_PAGEUP), 1510, 1},
        {"wheel down", wheel(-120), 1509, 1},
        {"page down", key(WXK_PAGEDOWN), 1500, 1},
        {"typed", [text] { static_cast<wxTextCtrl*>(text)->ChangeValue("170"); }, 1500, 0},
        {"Enter", [text] { testing_support::SendChar(text, WXK_RETURN, WXK_RETURN); }, 1700, 1},
        {"Enter again", [text] { testing_support::SendChar(text, WXK_RETURN, WXK_RETURN); }, 1700, 0},
        {"focus leaving",
         [pageSize] {
             pageSize->SetFocus();
             testing_support::Settle();
         },
         1700, 0},
    };
    for (const auto& road : roads) {
        recordChanges = 0;
        road.input();
        EXPECT_EQ(app->Summary().CustomWidth(), road.tenths) << road.road;
        // The record must agree with the summary after every input: 1501 tenths of a millimetre
        // are 1501000 there.
        EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(app->LiveSettings()), road.tenths * 1000u) << road.road;
        EXPECT_EQ(recordChanges, road.changes) << road.road;
    }
}

TEST_F(PaperControlsPage, TheLabelNamesThePaperOfThePublicDevmode) {
    auto* label = Label();
    app->SelectPaper(Listed("A4"));
    label->SetTextFromEnumEntry(settings::kPageSizeValues, app, 0);
    EXPECT_EQ(label->GetLabel(), "A4");
    DevModeSummary custom = app->Summary();
    // An entry without a name, measured in thousandths of a millimetre. The label therefore has to
    // build its text from the size, where 100000 becomes 100.0 and comes before the 150.0 made
    // from 150000.
    settings::PaperEntry size{2, 36, 150000, 100000, "", 256};
    custom.SetPaper(size);
    app->LoadSettings(&custom, nullptr);
    // The label is told to refresh by hand here, since it was given its first text directly and
    // not bound to a field.
    label->UpdateText(*kestrum::PaperControlsOf(static_cast<kestrum::TextsApp*>(app)));
    EXPECT_EQ(label->GetLabel(), "Custom (100.0x150.0 mm)");
}

TEST_F(PaperControlsPage, SavesThePageOfPaperControls) {
    // Two columns with gaps of 8 pixels: captions on the left and controls on the right, one row
    // for each pair below.
    auto* sizer = new wxFlexGridSizer(2, 8, 8);
    kestrum::PdCcPageSizeChoice* pageSize = PageSizeChoice();
    kestrum::PdCcTargetPaperSizeChoice* target = TargetChoice();
    auto* width = CustomSize<kestrum::PdCcCustomPageSizeWidth>(pageSize, target);
    auto* height = CustomSize<kestrum::PdCcCustomPageSizeHeight>(pageSize, target);
    auto* label = Label();
    app->SelectPaper(Listed("A4"));
    label->SetTextFromEnumEntry(settings::kPageSizeValues, app, 0);
    const std::pair<const char*, wxWindow*> rows[] = {
        {"Page size", pageSize}, {"Output paper", target}, {"Width", width}, {"Height", height}, {"Paper", label}};
    for (const auto& [caption, control] : rows) {
        sizer->Add(new wxStaticText(page, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL);
        sizer->Add(control, 1, wxEXPAND);
    }
    page->SetSizer(sizer);
    EXPECT_TRUE(Screenshot("page_size_controls.png"));
    EXPECT_FALSE(label->GetLabel().empty());
}

// In XRC the class attribute picks the handler that builds the object, and subclass names the
// class really created, which wxWidgets finds by name through its runtime type information. The
// classes therefore need a dynamic class declaration and a default constructor, and the names here
// must match those exactly.
constexpr char kPaperDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="PAPER_PANEL">
    <object class="wxChoice" name="PAGESIZE" subclass="PdCcPageSizeChoice"/>
    <object class="wxChoice" name="TARGETPAPERSIZE" subclass="PdCcTargetPaperSizeChoice"/>
    <object class="DwCcSpinCtrl" name="WIDTH" subclass="PdCcCustomPageSizeWidth"/>
    <object class="DwCcSpinCtrl" name="HEIGHT" subclass="PdCcCustomPageSizeHeight"/>
    <object class="wxStaticText" name="PAGESIZE_LABEL" subclass="PdCcPageSizeStaticText"><label>A4</label></object>
  </object>
</resource>
)";

TEST_F(PaperControlsPage, AreCreatedFromTheirXrcClasses) {
    // The name given here is the one loaded below after "memory:". Such files stay in memory until
    // they are removed, so the name should not be used twice in one process.
    wxMemoryFSHandler::AddFileWithMimeType("page_size_controls.xrc", kPaperDocument, "text/xml");
    ASSERT_TRUE(wxXmlResource::Get()->Load("memory:page_size_controls.xrc"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(frame, "PAPER_PANEL");
    ASSERT_NE(panel, nullptr);
    // wxDynamicCast gives null for an object that is not of the class asked for, so a plain
    // wxChoice, created without regard to subclass, would fail here.
    EXPECT_NE(wxDynamicCast(panel->FindWindow("PAGESIZE"), kestrum::PdCcPageSizeChoice), nullptr);
    EXPECT_NE(wxDynamicCast(panel->FindWindow("TARGETPAPERSIZE"), kestrum::PdCcTargetPaperSizeChoice), nullptr);
    auto* width = wxDynamicCast(panel->FindWindow("WIDTH"), kestrum::PdCcCustomPageSizeWidth);
    auto* height = wxDynamicCast(panel->FindWindow("HEIGHT"), kestrum::PdCcCustomPageSizeHeight);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    // Width and height are told apart by their dimension, so this shows that the two subclasses
    // were not mixed up.
    EXPECT_EQ(width->Dimension(), kestrum::kCustomSizeWidth);
    EXPECT_EQ(height->Dimension(), kestrum::kCustomSizeHeight);
    auto* label = wxDynamicCast(panel->FindWindow("PAGESIZE_LABEL"), kestrum::PdCcPageSizeStaticText);
    ASSERT_NE(label, nullptr);
    // The text comes from the label element in the document, as no paper has been handed to this
    // label.
    EXPECT_EQ(label->GetLabel(), "A4");
}

}  // namespace
