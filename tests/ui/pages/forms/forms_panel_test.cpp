// The forms page against the simulated device: the forms list of a
// 1200-dpi job in the form choices, the per-page list's editing and
// colours, the delete of a form with the enciphered password, and the
// settings kept when the device cannot be asked.
#include "ui/pages/forms/forms_panel.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "device/link/device_contact_records.h"
#include "hosts/device-sim/canned_device.h"
#include "settings/lists/pages/page_forms.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/secret_cipher.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/simulated_device_page_fixture.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
// The cast gives the no-form id the unsigned type in which the job form is stored and compared
// here. The per-page rows use signed ids instead.
constexpr auto kNoFormId = static_cast<std::uint32_t>(settings::kNoForm);
using device_sim::StoredForm;

// The values are id, name, page count, paper and resolution in dpi. Two forms are made for 1200
// dpi and one for 600, so a job at either resolution finds both fitting and unfitting forms.
const StoredForm kLetterhead{12, "Letterhead", 2, "A4", "1200"};
const StoredForm kInvoice{15, "Invoice", 1, "Letter", "600"};
const StoredForm kMemo{20, "Memo", 25, "A5", "1200"};

// A test starts the device with its forms, writes the stored settings and only then calls NewPage,
// because the page queries the device and reads the record while it is being created and shown.
// Settings written later would miss that first pass.
class FormsPage : public testing_support::SimulatedDevicePageFixture {
protected:
    void SetUp() override {
        SimulatedDevicePageFixture::SetUp();
        // Value 1 stands for 1200 dpi and 0 for 600 dpi, so every test begins with a 1200-dpi job.
        app->Changes().UserSet<field::Resolution>(1);
    }

    // The device holds the password only in its enciphered form, so a delete succeeds when the
    // page enciphers what was typed to the same hex text. Only "Secret42" does so in these tests.
    void StartDevice(std::vector<StoredForm> forms) {
        device_sim::CannedDeviceSettings settings;
        settings.forms = std::move(forms);
        settings.deletePasswordHex = settings::EncryptPasswordToHex("Secret42");
        settings.pageImage = device_sim::SamplePageImage();
        canned.emplace(simulator, settings);
    }

    // The page loaded into a frame of its own, created and shown as the
    // dialog does it.
    kestrum::FormsPanel* NewPage() {
        frame = new wxFrame(nullptr, wxID_ANY, "forms", wxDefaultPosition, wxSize(820, 640));
        auto* page = new kestrum::FormsPanel();
        page->SetOwner(dialog);
        // The panel is built empty and filled from its layout afterwards, so the owner can be set
        // in between. A failed load returns null, which callers must assert on before using the
        // page.
        if (!wxXmlResource::Get()->LoadPanel(page, frame, "FormsPanel")) return nullptr;
        page->OnPageCreated();
        page->CreateControls();
        frame->Show();
        page->SetSize(frame->GetClientSize());
        page->Layout();
        testing_support::Settle();
        // The frame is no dialog sheet that would announce the page, so the showing is reported by
        // hand. It accounts for one of the two list requests a new page makes.
        page->OnPageShow(true);
        return page;
    }

    // A form for the job as stored, made at the resolution given.
    void StoreJobForm(std::uint32_t id, std::uint8_t resolution) {
        // Both values go straight into the live record and not through UserSet, so a test calls
        // this before the page exists. The resolution is stored beside the id, which lets the
        // record tell what a form was made for without asking the device.
        settings::Set<field::JobForm>(app->Changes().Live(), id);
        settings::Set<field::JobFormResolution>(app->Changes().Live(), resolution);
    }
    // Each row pairs a form id with page text such as "1-3". The ASSERT inside leaves only this
    // helper when it fails; the calling test goes on.
    void StoreAssignments(const std::vector<std::pair<std::int32_t, const char*>>& rows) {
        std::vector<settings::PageFormAssignment> assignments;
        for (const auto& [id, pages] : rows) {
            settings::PageFormAssignment assignment;
            assignment.formId = id;
            settings::ParsePageRanges(pages, &assignment.pages, settings::kNoPageLimit);
            assignments.push_back(assignment);
        }
        // The block is a view of the live record's own bytes, so encoding into it stores the
        // assignments and nothing has to be copied back.
        auto block = settings::FieldBytes<field::PageSpecificForms>(app->Changes().Live());
        ASSERT_TRUE(settings::EncodePageForms(assignments, block.data()));
    }
    // Reads what the record holds, as against Rows, which reads what the list shows. The two can
    // differ: an assignment whose form is not on the device is stored but has no row.
    std::vector<std::pair<std::int32_t, std::string>> StoredAssignments() const {
        std::vector<settings::PageFormAssignment> assignments;
        const auto block = settings::FieldBytes<field::PageSpecificForms>(app->Changes().Live());
        settings::DecodePageForms(block.data(), block.size(), assignments);
        std::vector<std::pair<std::int32_t, std::string>> stored;
        for (const auto& assignment : assignments)
            stored.emplace_back(assignment.formId, settings::FormatPageRanges(assignment.pages));
        return stored;
    }

    // Gives each row as "form:pages", for example "Letterhead:1-4,6-10", or "Memo:" for a row that
    // has no pages yet. The new-entry row is skipped because its cell holds a hint and not an
    // assignment.
    static std::vector<std::string> Rows(const kestrum::FormsPanel& page) {
        std::vector<std::string> rows;
        kestrum::PdCcListCtrl* list = page.PerPageList();
        for (int row = 0; row < list->GetRowCount(kestrum::DwCcListRowSet::All); ++row) {
            if (row == page.NewEntryRow()) continue;
            rows.push_back(wxString(list->GetCellText(row, page.FormColumn())).utf8_string() + ":" +
                           wxString(list->GetCellText(row, page.PagesColumn())).utf8_string());
        }
        return rows;
    }
    static kestrum::ListColour Colour(const wxColour& colour) {
        return {colour.Red(), colour.Green(), colour.Blue(), colour.Alpha(), true};
    }

    // The count runs from the start of the simulator and is not reset, so a test must take it
    // before and after a step and compare the two.
    std::size_t ListRequests() const {
        std::size_t count = 0;
        for (const device_sim::Request& request : simulator.Requests())
            if (request.path == "/cgi-bin/get_archive_jobs.cgi") ++count;
        return count;
    }

    // Empty until StartDevice runs, because the device needs its forms when it is built. A test
    // that routes the list address itself leaves it empty.
    std::optional<device_sim::CannedDevice> canned;
};

TEST_F(FormsPage, ListsTheDevicesFormsWithTheOtherResolutionDisabledForA1200DpiJob) {
    // Invoice is handed over first, yet the choice must show Letterhead before it, so a list that
    // merely kept this order would fail the test.
    StartDevice({kInvoice, kLetterhead});
    StoreJobForm(12, 1);
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->FormsQuerySucceeded());
    // The result panel's state is 1 after an answered query and 2 after a failed one.
    EXPECT_EQ(page->ResultPanel()->GetState(), 1);
    kestrum::PdCcFormChoice* choice = page->JobFormChoice();
    ASSERT_NE(choice, nullptr);
    // One entry for no form plus the two forms: the 600-dpi form stays in the list and is only
    // disabled.
    ASSERT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(0), app->GetText(settings::text::L10N_OPT_JOBFORM_NOFORM));
    EXPECT_EQ(choice->GetString(1), "Letterhead");
    EXPECT_EQ(choice->GetString(2), "Invoice");
    // IsItemDisabled takes a form id, whereas GetString above takes a position.
    EXPECT_FALSE(choice->IsItemDisabled(12));
    EXPECT_TRUE(choice->IsItemDisabled(15));
    ASSERT_NE(choice->GetSelectedForm(), nullptr);
    EXPECT_EQ(choice->GetSelectedForm()->jobId, 12u);
    ASSERT_NE(page->PreviewForm(), nullptr);
    EXPECT_EQ(page->PreviewForm()->jobId, 12u);
    EXPECT_TRUE(page->PreviewImage().IsOk());
    EXPECT_EQ(page->PageNumberLabel()->GetLabel(), "1 / 2");
    // The counter is read a second time after pending events have run, so that a late update which
    // overwrites it would be noticed.
    testing_support::Settle();
    EXPECT_EQ(page->PageNumberLabel()->GetLabel(), "1 / 2");
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "forms_panel.png"));
}

// The new-entry row's hint shows whole: on as many lines as its cell
// needs, none wider than the cell's text, the row as high as its lines.
TEST_F(FormsPage, TheNewEntryHintShowsWholeOnLinesThatFitItsCell) {
    StartDevice({kInvoice});
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    kestrum::PdCcListCtrl* list = page->PerPageList();
    const int row = page->NewEntryRow();
    ASSERT_GE(row, 0);
    const wxString shown(list->GetCellText(row, page->FormColumn()));
    wxString joined = shown;
    // Turning the line breaks back into spaces must give the translated text exactly, which shows
    // that the wrapping breaks only at spaces and drops no word.
    joined.Replace("\n", " ");
    EXPECT_EQ(joined, app->GetText(settings::text::L10N_FORMS_HINT_FORMSPERPAGESETTINGS));
    wxClientDC dc(list);
    // The widths mean something only when measured in the font the list itself uses.
    dc.SetFont(list->GetFont());
    // The null character as escape switches off wxSplit's backslash handling, so the text is split
    // at line breaks alone.
    const wxArrayString lines = wxSplit(shown, '\n', '\0');
    EXPECT_GT(lines.size(), 1u) << "the hint is longer than its cell is wide";
    for (const wxString& line : lines)
        EXPECT_LE(dc.GetTextExtent(line).GetWidth(), list->GetCellTextWidth(row, page->FormColumn())) << line;
    EXPECT_GE(list->GetRowHeight(row), static_cast<int>(lines.size()) * dc.GetCharHeight());
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "forms_panel_new_entry_hint.png"));
}

TEST_F(FormsPage, DeleteSendsTheEncipheredPasswordAndGathersAgain) {
    StartDevice({kLetterhead, kMemo});
    StoreJobForm(12, 1);
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->DeleteButton()->IsEnabled()) << "no password typed";

    // The handler is called directly with a bare event, so it runs whether or not the button is
    // enabled.
    wxCommandEvent click(wxEVT_BUTTON);
    // ChangeValue sends no text event, so the button's state has to be updated by hand after it.
    page->PasswordText()->ChangeValue("Wrong1");
    page->UpdateDeleteButton();
    EXPECT_TRUE(page->DeleteButton()->IsEnabled());
    page->OnDeleteForm(click);
    EXPECT_EQ(canned->Forms().size(), 2u) << "the device refuses another password";

    page->PasswordText()->ChangeValue("Secret42");
    page->OnDeleteForm(click);
    // The size is asserted before front() is used, since front() on an empty list is undefined.
    ASSERT_EQ(canned->Forms().size(), 1u);
    EXPECT_EQ(canned->Forms().front().id, 20u);
    ASSERT_EQ(page->Forms().size(), 1u);
    EXPECT_EQ(page->Forms().front().jobId, 20u);
    // One entry for no form and one for Memo. Form 12, which the job had stored, is the deleted
    // one, so the gathering that follows also resets the job form.
    EXPECT_EQ(page->JobFormChoice()->GetCount(), 2u);
    EXPECT_EQ(settings::Get<field::JobForm>(app->Changes().Live()), kNoFormId);
}

TEST_F(FormsPage, AnUnreachableDeviceKeepsTheStoredForms) {
    StartDevice({kLetterhead});
    // Set before the page is created, so that its very first query already fails.
    deviceAnswers = false;
    // The device holds form 12 but not form 20. The failed query must keep both, and the later
    // answered one must drop only 20, so the two ids tell the cases apart.
    StoreJobForm(20, 1);
    settings::Set<field::Prepend>(app->Changes().Live(), 12u);
    settings::Set<field::PrependResolution>(app->Changes().Live(), std::uint8_t{1});
    StoreAssignments({{20, "1-3"}});
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->FormsQuerySucceeded());
    EXPECT_EQ(page->ResultPanel()->GetState(), 2);
    // This is a reference to the live record, so the checks after the second gathering see the new
    // values through it.
    const settings::CoreData& live = app->Changes().Live();
    EXPECT_EQ(settings::Get<field::JobForm>(live), 20u);
    EXPECT_EQ(settings::Get<field::Prepend>(live), 12u);
    // The choice has no entry for form 20 and selects nothing, but that empty selection must not
    // be written back over the stored id.
    EXPECT_EQ(page->JobFormChoice()->GetSelection(), wxNOT_FOUND);
    // The commit is called although the forms are unknown: it must not take the missing rows for
    // deleted ones and clear the assignments.
    page->CommitPerPageList();
    EXPECT_EQ(StoredAssignments(), (std::vector<std::pair<std::int32_t, std::string>>{{20, "1-3"}}));

    deviceAnswers = true;
    // Switching deviceAnswers on changes only the simulation. The contact record is kept by host,
    // apart from it, and is set to reachable here before the page asks again.
    device::RecordDeviceContact(app->Device().host, true);
    page->Gather(true);
    EXPECT_TRUE(page->FormsQuerySucceeded());
    EXPECT_EQ(settings::Get<field::JobForm>(live), kNoFormId) << "the device does not hold form 20";
    EXPECT_EQ(settings::Get<field::Prepend>(live), 12u);
    page->CommitPerPageList();
    // The same commit now removes the assignment of form 20, because this time the device has
    // answered and its list lacks that form.
    EXPECT_TRUE(StoredAssignments().empty());
}

// Only a list answer is a list: an error status or a body without one
// record line is a failed query, which keeps every stored form. The page
// asks once when it is created and once for its showing, however many
// form choices it fills.
TEST_F(FormsPage, AnErrorOrGarbageAnswerIsAFailedQueryThatKeepsTheStoredForms) {
    // The 500 answer carries a well-formed record line, so only its status can make it fail. The
    // 200 answer is the reverse: a good status with several lines, none of which is a record.
    const struct {
        const char* what;
        int status;
        const char* body;
    } cases[] = {
        {"not found", 404, "<html><body>Not Found</body></html>\r\n"},
        {"server error", 500, "12\tLetterhead\t2\tA4\t1200\r\n"},
        {"garbage", 200, "<html>\n<body>Maintenance</body>\n</html>\n"},
    };
    for (const auto& c : cases) {
        // The case is captured by copy because the route outlives this turn of the loop, and a
        // reference would then dangle.
        simulator.Route("/cgi-bin/get_archive_jobs.cgi", [c](const device_sim::Request&) {
            return device_sim::Reply::Http(c.status, c.body, "text/plain; charset=utf-8");
        });
        StoreJobForm(20, 1);
        settings::Set<field::Prepend>(app->Changes().Live(), 12u);
        settings::Set<field::PrependResolution>(app->Changes().Live(), std::uint8_t{1});
        StoreAssignments({{20, "1-3"}});
        // Earlier turns have already asked, so only the difference counts.
        const std::size_t asked = ListRequests();
        kestrum::FormsPanel* page = NewPage();
        ASSERT_NE(page, nullptr) << c.what;
        EXPECT_FALSE(page->FormsQuerySucceeded()) << c.what;
        EXPECT_EQ(page->ResultPanel()->GetState(), 2) << c.what;
        EXPECT_EQ(ListRequests(), asked + 2) << c.what;
        const settings::CoreData& live = app->Changes().Live();
        EXPECT_EQ(settings::Get<field::JobForm>(live), 20u) << c.what;
        EXPECT_EQ(settings::Get<field::Prepend>(live), 12u) << c.what;
        page->CommitPerPageList();
        EXPECT_EQ(StoredAssignments(), (std::vector<std::pair<std::int32_t, std::string>>{{20, "1-3"}})) << c.what;
        // Destroying a frame is deferred until pending events are handled. The pointer is cleared
        // so that nobody uses the dying frame, and Settle comes before the next turn opens its own
        // page.
        frame->Destroy();
        frame = nullptr;
        testing_support::Settle();
    }
}

// A row for pages 1-10 and another row into whose pages the user types.
TEST_F(FormsPage, TypedPagesColourTheOtherRowAndTakeItsPagesOnApply) {
    struct Case {
        const char* typed;
        kestrum::ListColour whileTyping;
        std::vector<std::string> rows;
    };
    const kestrum::ListColour window = Colour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Row 0 holds 1-10 and the text is typed into row 1. Typing 5 takes part of row 0, which turns
    // orange and keeps 1-4,6-10; 1-10 takes all of it, so it turns red and is deleted; 12 touches
    // nothing and leaves the window colour.
    const Case cases[] = {
        {"5", Colour(wxColour(255, 128, 0)), {"Letterhead:1-4,6-10", "Memo:5"}},
        {"1-10", Colour(wxColour(255, 0, 0)), {"Memo:1-10"}},
        {"12", window, {"Letterhead:1-10", "Memo:12"}},
    };
    StartDevice({kLetterhead, kMemo});
    for (const Case& c : cases) {
        // Stored afresh each turn, because the previous commit changed the record. Memo starts on
        // page 11, outside 1-10, so the rows do not overlap before the typing.
        StoreAssignments({{12, "1-10"}, {20, "11"}});
        kestrum::FormsPanel* page = NewPage();
        ASSERT_NE(page, nullptr);
        kestrum::PdCcListCtrl* list = page->PerPageList();
        ASSERT_EQ(Rows(*page), (std::vector<std::string>{"Letterhead:1-10", "Memo:11"}));

        list->BeginTextEdit(1, page->PagesColumn());
        ASSERT_NE(list->GetActiveEditor(), nullptr) << c.typed;
        auto* editor = dynamic_cast<wxTextCtrl*>(list->GetActiveEditor()->GetEditor());
        ASSERT_NE(editor, nullptr);
        editor->ChangeValue(c.typed);
        // ChangeValue raises no event, so the change notice that typing would cause is sent by
        // hand. The colour follows from this notice, before anything is committed.
        list->SendEditEvent(kestrum::EVT_DWCC_LIST_TEXT_EDIT_CHANGING, 1, page->PagesColumn(), editor);
        EXPECT_EQ(list->GetRowBackgroundColour(0), c.whileTyping) << c.typed;
        // Only the commit takes the pages away from the other row; until then the colour is just a
        // warning.
        list->GetActiveEditor()->Commit();
        EXPECT_EQ(Rows(*page), c.rows) << c.typed;
        // When everything was taken, row 0 is by now the Memo row, which must have the plain
        // colour as well.
        EXPECT_EQ(list->GetRowBackgroundColour(0), window) << c.typed;
        EXPECT_EQ(StoredAssignments().size(), c.rows.size()) << c.typed;
        frame->Destroy();
        frame = nullptr;
        testing_support::Settle();
    }
}

TEST_F(FormsPage, OffInARowsFormCellDeletesTheRowAndAFormForTheNewEntryRowAddsOne) {
    StartDevice({kLetterhead, kMemo});
    StoreAssignments({{12, "1-3"}});
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    kestrum::PdCcListCtrl* list = page->PerPageList();
    // One assignment fills row 0, so the new-entry row follows at 1. It moves to 2 once a second
    // row is added.
    ASSERT_EQ(page->NewEntryRow(), 1);

    list->BeginChoiceEdit(page->NewEntryRow(), page->FormColumn());
    auto* editor = dynamic_cast<kestrum::PdCcFormChoice*>(list->GetActiveEditor()->GetEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetCount(), 3u);
    // A form may have only one row, so forms of other rows are disabled while the row's own form
    // stays selectable.
    EXPECT_TRUE(editor->IsItemDisabled(12)) << "another row holds form 12";
    // The argument is a position: 0 is the entry that switches the form off, and 2 is Memo here.
    editor->SetSelectionNotify(2, true);
    EXPECT_EQ(list->GetActiveEditor(), nullptr) << "a pick ends the edit";
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"Letterhead:1-3", "Memo:"}));
    EXPECT_EQ(page->NewEntryRow(), 2);

    list->BeginChoiceEdit(0, page->FormColumn());
    // The first editor ended with its pick, so the pointer must be fetched again for the new edit.
    editor = dynamic_cast<kestrum::PdCcFormChoice*>(list->GetActiveEditor()->GetEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsItemDisabled(12)) << "the row's own form";
    EXPECT_TRUE(editor->IsItemDisabled(20));
    editor->SetSelectionNotify(0, true);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"Memo:"}));
    // The Memo row is stored although it has no pages yet, so an unfinished row survives in the
    // record.
    ASSERT_EQ(StoredAssignments().size(), 1u);
    EXPECT_EQ(StoredAssignments().front().first, 20);
}

// Form 40 is not on the device: its assignment gets no row but stays.
TEST_F(FormsPage, ASwitchTo600DpiDropsTheAssignmentsAndTheJobFormOf1200DpiForms) {
    StartDevice({kLetterhead, kInvoice, kMemo});
    StoreJobForm(12, 1);
    StoreAssignments({{20, "1-3"}, {40, "4"}});
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"Memo:1-3"}));
    // UserSet announces the change to the open page, and the page cleans the record itself: no
    // CommitPerPageList is called here. Form 20 is known as a 1200-dpi form and goes, while
    // nothing tells the resolution of form 40.
    app->Changes().UserSet<field::Resolution>(0);
    EXPECT_EQ(settings::Get<field::JobForm>(app->Changes().Live()), kNoFormId);
    EXPECT_EQ(StoredAssignments(), (std::vector<std::pair<std::int32_t, std::string>>{{40, "4"}}));
    EXPECT_TRUE(Rows(*page).empty());
}

TEST_F(FormsPage, TheSliderFollowsThePageCountOfThePreviewedForm) {
    struct Case {
        std::uint32_t pages;
        bool enabled;
        int pageSize;
        const char* counter;
    };
    // The page sizes fit a tenth of the page count with a minimum of 1: 25 pages give 2 and 9
    // pages give 1. A form of one page leaves nothing to slide to, so the slider is disabled.
    const Case cases[] = {{1, false, 1, "1 / 1"}, {25, true, 2, "1 / 25"}, {9, true, 1, "1 / 9"}};
    StartDevice({kLetterhead});
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        // The record is built here and is not one of the device's forms; its ids are 31, 55 and
        // 39, so each turn previews a different form.
        const device::FormRecord form{30 + c.pages, u"Sample", u"A4", 1, c.pages};
        page->ShowFormPreview(&form, static_cast<wxWindow*>(page->PerPageList()));
        EXPECT_EQ(page->PageSlider()->IsEnabled(), c.enabled) << c.pages;
        EXPECT_EQ(page->PageSlider()->GetPageSize(), c.pageSize) << c.pages;
        // The maximum is checked only for an enabled slider, since a single page makes no demand
        // on the range.
        if (c.enabled) {
            EXPECT_EQ(page->PageSlider()->GetMax(), static_cast<int>(c.pages));
        }
        EXPECT_EQ(page->PageNumberLabel()->GetLabel(), c.counter) << c.pages;
    }
}

TEST_F(FormsPage, AFormChoiceForAnotherPageComesWithAButtonThatGathersAgain) {
    StartDevice({kLetterhead, kMemo});
    StoreJobForm(20, 1);
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    auto* parent = new wxPanel(frame);
    // Given a parent, the page makes a new choice there instead of handing out its own. It arrives
    // hidden but already filled, with the stored form selected.
    const kestrum::FeatureControls controls =
        page->CreateFeatureControls(kestrum::FeatureIdOf<field::JobForm>(), parent, nullptr);
    auto* choice = dynamic_cast<kestrum::PdCcFormChoice*>(controls.control);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), parent);
    EXPECT_FALSE(choice->IsShown());
    EXPECT_EQ(choice->GetMaxSize().GetWidth(), 200);
    ASSERT_EQ(choice->GetCount(), 3u);
    ASSERT_NE(choice->GetSelectedForm(), nullptr);
    EXPECT_EQ(choice->GetSelectedForm()->jobId, 20u);
    ASSERT_EQ(controls.extras.size(), 1u);
    wxSizer* box = controls.extras.front()->GetSizer();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetItemCount(), 1u);
    // The typed zero picks the overload that takes an index; a plain 0 would also fit the
    // overloads that take pointers.
    wxWindow* button = box->GetItem(std::size_t{0})->GetWindow();
    ASSERT_NE(button, nullptr);

    // The page loaded with an answering device, so a result state of 2 after the click can only
    // come from a new query.
    deviceAnswers = false;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(page->ResultPanel()->GetState(), 2) << "the click asked the device";
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(FormsPage, CopiesThePreviewedPageToTheClipboard) {
    StartDevice({kLetterhead});
    StoreJobForm(12, 1);
    kestrum::FormsPanel* page = NewPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->PreviewForm(), nullptr);
    // Emptying the clipboard first keeps a picture left there earlier from passing as the copied
    // page.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    wxCommandEvent click(wxEVT_BUTTON);
    page->OnCopyToClipboard(click);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject picture;
    // The result is kept and the clipboard closed before the assertion, because a failing ASSERT
    // returns at once and would leave the clipboard open.
    const bool copied = wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(picture);
    wxTheClipboard->Close();
    ASSERT_TRUE(copied);
    EXPECT_EQ(picture.GetBitmap().GetWidth(), 4);
    EXPECT_EQ(picture.GetBitmap().GetHeight(), 3);
}

}  // namespace
