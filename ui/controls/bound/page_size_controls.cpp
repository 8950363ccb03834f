// The paper-size controls: listing and refilling papers, and the bindings
// of the two paper choices, the custom size fields and the paper label.
#include "ui/controls/bound/page_size_controls.h"

#include <tuple>
#include <vector>

#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/text_rows.h"
#include "settings/util/arithmetic.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/app_views.h"
#include "ui/controls/bound/bound_reactions.h"
#include "ui/controls/bound/window_observer.h"

namespace kestrum {

// Fills the paper choices with the printer's papers and keeps them, the custom size fields and the
// paper label in step with the live settings. A control first gathers the application's views into
// a PaperControlsApp; without them it falls back to plain behaviour or stays unbound. User picks
// go out through the change handlers to the application, and changes come back through observers
// that refill the items and select the one matching the record and the DEVMODE summary. Items
// carry the address of their paper entry, which is how the functions here recognise a paper.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetPaperSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCustomPageSizeWidth, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCustomPageSizeHeight, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeStaticText, PdCcStaticText);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// The unit of the summary's custom width and height and of the size limits: 2100 stands for 210
// mm. Values are rescaled between it and the record's units wherever they cross.
constexpr std::uint32_t kTenthsPerMillimetre = 10;

template <class View>
std::optional<PaperControlsApp> ViewsOf(View* view) {
    // The views are listed in the order of PaperControlsApp's members, because the tuple
    // initialises them by position. A view added to one place must be added at the same position
    // in the other.
    const auto views = FindAppViews<SettingsChangeApp, PapersApp, LiveSettingsApp, PrinterIdentityApp,
                                    UserPreferencesApp, TextsApp, EmbeddingApp>(view);
    if (!views) return std::nullopt;
    return std::make_from_tuple<PaperControlsApp>(*views);
}

// Null for an item that stands for no paper, such as the target choice's "Default".
const settings::PaperEntry* PaperOf(const DwCcChoiceBase& choice, int item) {
    return static_cast<const settings::PaperEntry*>(choice.GetItemObject(item));
}

ChoiceKey PaperIdKey(const settings::PaperEntry& paper) { return paper.paperId; }

ChoiceKey TargetPaperKey(const settings::PaperEntry& paper) {
    return static_cast<ChoiceKey>(TargetIndexOfPaper(paper));
}

DwCcChoiceItemData* PaperItemData(ChoiceKey key, const settings::PaperEntry& paper, const PaperTextContext& context) {
    // The const_cast only fits the item's untyped object pointer; PaperOf gives the entry back as
    // const.
    return DwCcChoiceBase::NewItemDataForObject(key, const_cast<settings::PaperEntry*>(&paper),
                                                FromUtf16(FormatPaperToolTip(&paper, &context)));
}

int AppendPaper(DwCcChoiceBase& choice, ChoiceKey key, const settings::PaperEntry& paper,
                const PaperTextContext& context) {
    return choice.Append(wxString::FromUTF8(paper.name), PaperItemData(key, paper, context));
}

// Whether the choice lists exactly the accepted papers from item `first`
// on, by the papers' objects.
bool ListsPapers(const DwCcChoiceBase& choice, int first, const PaperList& papers, const PaperFilter& filter) {
    int item = first;
    const int count = static_cast<int>(choice.GetCount());
    for (const settings::PaperEntry& paper : papers) {
        if (filter && !filter(paper)) continue;
        // Compares addresses, not contents: an equal paper stored elsewhere counts as a different
        // one, so the items are then rebuilt to point at the current entries.
        if (item >= count || PaperOf(choice, item) != &paper) return false;
        ++item;
    }
    // Items left over after the last accepted paper also make the lists differ.
    return item == count;
}

// The flags beyond the value's: the choice's state and that of its items.
void ReactToStates(DwCcChoiceBase& choice, int flags, const ObservedValues* values, std::uint64_t value) {
    // Starts one bit above kValueChanged, which the observers handle themselves before they call
    // this, and passes the remaining flags on one at a time.
    for (int flag = change_flags::kValueChanged << 1; flag <= change_flags::kHidden; flag <<= 1)
        if ((flags & flag) != 0) React(choice, flag, values, value);
}

// A paper code or a form name is enough by itself, but a size counts only with both length and
// width: a summary with just the width set names no paper.
bool SummaryNamesPaper(const summary::DevModeSummary& summary) {
    const std::uint32_t fields = summary.Fields();
    constexpr std::uint32_t kSize = summary::kSummaryPaperLengthField | summary::kSummaryPaperWidthField;
    return (fields & (summary::kSummaryPaperCodeField | summary::kSummaryFormNameField)) != 0 ||
           (fields & kSize) == kSize;
}

// The application, when a paper choice is bound to its own field F and the
// printer lists papers; otherwise the choice is bound as a plain one.
template <class F>
std::optional<PaperControlsApp> PaperBinding(PdCcOptionBinding& choice, SettingsChangeApp* app, const void* field,
                                             const SettingsObserverPtr& observer, const ChangeHandlerPtr& handler) {
    std::optional<PaperControlsApp> views = PaperControlsOf(app);
    if (views && !views->papers->GetPaperList().empty() && field == app->Changes().FieldAddress<F>()) return views;
    // The qualified call skips the choice's own override. A virtual call would come back here
    // through that override without end. An empty result therefore tells the caller that the plain
    // binding is already done.
    choice.PdCcOptionBinding::Bind(app, field, observer, handler);
    return std::nullopt;
}

// The observers both paper choices register beside their field's: a
// language switch builds the list anew, and a PostScript driver's custom
// sizes renew the custom paper's tooltip.
void ObserveLanguageAndCustomSizes(DwCcChoiceBase& choice, const PaperControlsApp& app, std::function<void()> rebuild) {
    ChangeEngine& engine = app.changes->Changes();
    engine.AddGroupObserver({app.preferences->LanguageField()},
                            MakeWindowObserver(&choice, [rebuild](int flags, const ObservedValues*) {
                                if ((flags & change_flags::kValueChanged) != 0) rebuild();
                            }));
    // The four custom size fields matter only to the tooltip of the PostScript custom paper, so
    // for other drivers nothing observes them here.
    if (app.printer->DriverKind() != kPostScriptDriverKind) return;
    engine.AddGroupObserver({engine.FieldAddress<field::CustomPageSizeWidth>(),
                             engine.FieldAddress<field::CustomPageSizeHeight>(),
                             engine.FieldAddress<field::CustomTargetPaperSizeWidth>(),
                             engine.FieldAddress<field::CustomTargetPaperSizeHeight>()},
                            MakeWindowObserver(&choice, [&choice, app](int flags, const ObservedValues*) {
                                if ((flags & change_flags::kValueChanged) != 0) UpdateCustomPaperToolTip(choice, app);
                            }));
}

}  // namespace

// Made anew for each use, so that unit and language are the current ones. It holds a pointer to
// the live summary and is meant for use at once, not for keeping.
PaperTextContext PaperControlsApp::TextContext() const {
    return PaperTextContext{printer->DriverKind(), &live->Summary(), preferences->MeasureUnit(),
                            preferences->Language()};
}

std::optional<PaperControlsApp> PaperControlsOf(SettingsChangeApp* app) { return ViewsOf(app); }
std::optional<PaperControlsApp> PaperControlsOf(TextsApp* app) { return ViewsOf(app); }

SelectedPaper GetSelectedPaper(const DwCcChoiceBase* choice) {
    if (choice == nullptr) return {};
    const int selected = choice->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(choice->GetCount())) return {};
    const ChoiceKey key = choice->GetItemKey(selected);
    // An item without a key yields -1 but still its paper, so callers test the member they need.
    return {key == kNoChoiceKey ? -1 : static_cast<std::int64_t>(key), PaperOf(*choice, selected)};
}

int FindPaperItemForSummary(const DwCcChoiceBase* choice, const summary::DevModeSummary& summary) {
    if (choice == nullptr) return -1;
    std::vector<const settings::PaperEntry*> papers;
    // One entry per item, with null where an item has no paper, so that the index found in the
    // vector is also the item's number.
    for (unsigned int item = 0; item < choice->GetCount(); ++item)
        papers.push_back(PaperOf(*choice, static_cast<int>(item)));
    return FindPaperForSummary(papers, summary);
}

int FindPaperItemForRecord(const DwCcChoiceBase* choice, const summary::DevModeSummary& summary,
                           std::uint8_t pageSize) {
    if (choice == nullptr) return -1;
    // Several items may share a paper id, and the summary tells which of them is meant. With the
    // item keys 1, 5, 5 and a summary that names item 2, a record of 5 gives item 2 and not the
    // first match, item 1. A record of 1 gives item 0, and a record of 7, which no item has, falls
    // back to item 2.
    const int named = SummaryNamesPaper(summary) ? FindPaperItemForSummary(choice, summary) : -1;
    if (named != -1 && choice->GetItemKey(named) == pageSize) return named;
    const int recorded = choice->FindItemByKey(pageSize);
    return recorded >= 0 ? recorded : named;
}

// Works in three steps: note the selected name, replace the items from `first` on, then select
// again. The name is noted first because the selection does not survive the removal of its item.
// Callers that know the record's paper select it afterwards, which overrides the choice made here.
void RefillPaperItems(DwCcChoiceBase& choice, const PaperControlsApp& app, int first, bool rebuild,
                      const PaperItemKey& key, const PaperFilter& filter) {
    const PaperList& papers = app.papers->GetPaperList();
    const int selected = choice.GetSelection();
    const wxString remembered = selected >= 0 ? choice.GetString(static_cast<unsigned int>(selected)) : wxString();
    // Without a filter the counts alone can rule out a match: 12 papers after one leading item
    // need exactly 13 items. With a filter the number of accepted papers is not known yet, so
    // ListsPapers has to count them.
    const bool listedAlike = filter || papers.size() + static_cast<std::size_t>(first) == choice.GetCount();
    if (!rebuild && listedAlike && ListsPapers(choice, first, papers, filter)) return;

    const PaperTextContext context = app.TextContext();
    const std::int32_t localeDefault = settings::LocaleDefaultPageSize();
    int chosen = -1;
    bool chosenByName = false;
    {
        // The guard's block closes before the selection is set below, so the batch covers only the
        // removal and adding of items.
        DwCcChoiceUpdateGuard batch(&choice);
        if (first == 0) {
            choice.Clear();
        } else {
            // Removes from the end, so that the numbers of the items still to be deleted do not
            // shift.
            for (int item = static_cast<int>(choice.GetCount()) - 1; item >= first; --item) choice.DeleteItem(item);
        }
        for (const settings::PaperEntry& paper : papers) {
            if (filter && !filter(paper)) continue;
            const int item = AppendPaper(choice, key(paper), paper, context);
            // The first item with the remembered name wins and ends the search. Until then the
            // first paper of the locale's default size is held as a fallback: with that size at
            // item 3 and the name at item 7, chosen goes from 3 to 7. If neither turns up it stays
            // -1 and no selection is set.
            if (!chosenByName && !remembered.empty() &&
                choice.GetString(static_cast<unsigned int>(item)) == remembered) {
                chosen = item;
                chosenByName = true;
            } else if (chosen == -1 && static_cast<std::int32_t>(paper.paperId) == localeDefault) {
                chosen = item;
            }
        }
    }
    if (chosen != -1 && chosen != choice.GetSelection()) choice.SetSelectionNotify(chosen, false);
}

void UpdateCustomPaperToolTip(DwCcChoiceBase& choice, const PaperControlsApp& app) {
    const PaperTextContext context = app.TextContext();
    for (unsigned int item = 0; item < choice.GetCount(); ++item) {
        const settings::PaperEntry* paper = PaperOf(choice, static_cast<int>(item));
        if (paper == nullptr || paper->paperCode != summary::kPostScriptCustomPaperCode) continue;
        // Key and paper are carried over from the old item data, so only the tooltip text differs.
        // The search ends here, as only the first custom paper is renewed.
        choice.SetClientObject(item, PaperItemData(choice.GetItemKey(static_cast<int>(item)), *paper, context));
        return;
    }
}

void PdCcPageSizeChoice::Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
                              const ChangeHandlerPtr& handler) {
    const std::optional<PaperControlsApp> views = PaperBinding<field::PageSize>(*this, app, field, observer, handler);
    if (!views) return;
    // The handlers below capture this copy of the view pointers, since the local optional is gone
    // when Bind returns.
    const PaperControlsApp papers = *views;
    const auto own = std::make_shared<ChangeHandler>([this, papers](wxEvent& event) {
        // Skipped so that handlers connected after this one still run.
        event.Skip();
        const SelectedPaper selected = GetSelectedPaper(this);
        if (selected.paper != nullptr) papers.papers->SelectPaper(selected.paper);
    });
    const auto follow = MakeWindowObserver(this, [this, papers](int flags, const ObservedValues* values) {
        if ((flags & change_flags::kValueChanged) != 0) {
            // The refill comes before the search, because item numbers found in the old list could
            // point at other papers in the new one. It may also select by name or locale, which
            // the record's item then replaces.
            RefillPaperItems(*this, papers, 0, false, PaperIdKey, nullptr);
            const int item = FindPaperItemForRecord(this, papers.live->Summary(),
                                                    settings::Get<field::PageSize>(papers.live->LiveSettings()));
            if (item != -1) SetSelectionNotify(item, false);
        }
        ReactToStates(*this, flags, values, settings::Get<field::PageSize>(papers.live->LiveSettings()));
    });
    // Registers the choice's own observer and handler; the ones the page passed are used only for
    // the plain binding in PaperBinding.
    PdCcOptionBinding::Bind(app, field, follow, own);
    // Forces the rebuild: after a language switch the paper entries can be the same, and the
    // comparison in RefillPaperItems would then leave the old tooltips in place.
    ObserveLanguageAndCustomSizes(*this, papers,
                                  [this, papers] { RefillPaperItems(*this, papers, 0, true, PaperIdKey, nullptr); });
}

int PdCcPageSizeChoice::AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    const std::optional<PaperControlsApp> views = PaperControlsOf(app);
    // The table is recognised by its address. Another table, or a printer without papers, gets the
    // plain enum items.
    if (!views || &table != &settings::kPageSizeValues || views->papers->GetPaperList().empty())
        return PdCcChoice::AppendEnumItems(table, app, index);
    const PaperTextContext context = views->TextContext();
    for (const settings::PaperEntry& paper : views->papers->GetPaperList())
        AppendPaper(*this, PaperIdKey(paper), paper, context);
    return FindPaperItemForRecord(this, views->live->Summary(),
                                  settings::Get<field::PageSize>(views->live->LiveSettings()));
}

int PdCcTargetPaperSizeChoice::FirstPaperItem() const {
    // Both tests are needed to know "Default" by: no paper object and the automatic key. The
    // result is the `first` that RefillPaperItems takes, so 1 keeps "Default" through a refill and
    // 0 replaces everything.
    const bool defaultListed = GetCount() > 0 && GetItemObject(0) == nullptr && GetItemKey(0) == kAutoTargetPaperSize;
    return defaultListed ? 1 : 0;
}

std::vector<TargetPaperItem> PdCcTargetPaperSizeChoice::TargetItems() const {
    std::vector<TargetPaperItem> items;
    for (unsigned int item = 0; item < GetCount(); ++item)
        items.push_back({GetItemKey(static_cast<int>(item)), PaperOf(*this, static_cast<int>(item))});
    return items;
}

void PdCcTargetPaperSizeChoice::SelectRecordTarget(const settings::CoreData& record) {
    const int found = FindTargetPaperItem(TargetItems(), GetSelection(), record);
    // The range check covers a result that is no item, and an unchanged item is not selected
    // again.
    if (found >= 0 && found < static_cast<int>(GetCount()) && found != GetSelection()) SetSelectionNotify(found, false);
}

void PdCcTargetPaperSizeChoice::Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
                                     const ChangeHandlerPtr& handler) {
    const std::optional<PaperControlsApp> views =
        PaperBinding<field::TargetPaperSize>(*this, app, field, observer, handler);
    if (!views) return;
    const PaperControlsApp papers = *views;
    const auto own = std::make_shared<ChangeHandler>([this, papers](wxEvent& event) {
        event.Skip();
        const SelectedPaper selected = GetSelectedPaper(this);
        // Tests the key, not the paper as the page-size choice does: "Default" has key 0 and no
        // paper, and picking it must reach the application too.
        if (selected.key >= 0)
            papers.papers->SelectTargetPaper(static_cast<std::int32_t>(selected.key), selected.paper);
    });
    const auto follow = MakeWindowObserver(this, [this, papers](int flags, const ObservedValues* values) {
        if ((flags & change_flags::kValueChanged) != 0) {
            // FirstPaperItem is asked at each notification rather than captured, so the refill
            // fits the list as it is then.
            RefillPaperItems(*this, papers, FirstPaperItem(), false, TargetPaperKey, nullptr);
            SelectRecordTarget(papers.live->LiveSettings());
        }
        ReactToStates(*this, flags, values, settings::Get<field::TargetPaperSize>(papers.live->LiveSettings()));
    });
    PdCcOptionBinding::Bind(app, field, follow, own);
    ObserveLanguageAndCustomSizes(*this, papers, [this, papers] {
        RefillPaperItems(*this, papers, FirstPaperItem(), true, TargetPaperKey, nullptr);
    });
}

int PdCcTargetPaperSizeChoice::AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    const std::optional<PaperControlsApp> views = PaperControlsOf(app);
    if (!views || &table != &settings::kTargetPaperSizeValues || views->papers->GetPaperList().empty())
        return PdCcChoice::AppendEnumItems(table, app, index);
    const wxString label = ItemLabels().Bind(*this, *app, kAutoTargetPaperSize, text::L10N_OPT_TARGETPAPERSIZE_NONE);
    // Added ahead of the papers, with a null object, which is what FirstPaperItem looks for at
    // item 0.
    const int defaultItem = Append(label, NewItemDataForObject(kAutoTargetPaperSize, nullptr, wxString()));
    const PaperTextContext context = views->TextContext();
    for (const settings::PaperEntry& paper : views->papers->GetPaperList())
        AppendPaper(*this, TargetPaperKey(paper), paper, context);
    return InitialTargetPaperItem(TargetItems(), defaultItem, views->live->LiveSettings());
}

void PdCcCustomPageSizeCtrl::Bind(SettingsChangeApp* app, const void*, const SettingsObserverPtr&,
                                  const ChangeHandlerPtr&) {
    const std::optional<PaperControlsApp> views = PaperControlsOf(app);
    if (!views) return;
    const PaperControlsApp papers = *views;
    const CustomSizeLimits limits = CustomSizeLimitsOf(dimension_);
    const std::uint32_t scale = GetScale().Scale();
    // The limits come in tenths of a millimetre and are turned into the control's own scale; on a
    // scale of 1000 per millimetre, a limit of 2100 becomes 210000.
    SetRange(settings::RescaleSigned(limits.lowest, kTenthsPerMillimetre, scale),
             settings::RescaleSigned(limits.highest, kTenthsPerMillimetre, scale));
    const summary::DevModeSummary& summary = papers.live->Summary();
    SpinScaleAndValue shown = GetScaleAndValue();
    shown.value = static_cast<std::int32_t>(
        settings::RescaleUnsigned(dimension_ == kCustomSizeWidth ? summary.CustomWidth() : summary.CustomHeight(),
                                  kTenthsPerMillimetre, settings::kRecordUnitsPerMillimetre));
    SetScaleAndValue(shown);
    // With a null observer the base registers nothing for a field and only connects the handler,
    // so ObserverGiven stays false for this control.
    PdCcOptionBinding::Bind(app, nullptr, nullptr, std::make_shared<ChangeHandler>([this, papers](wxEvent& event) {
                                event.Skip();
                                OnValueChanged(papers, event);
                            }));
    // Called once directly to set the first enabled state and value; the observer below repeats it
    // whenever the page size changes.
    FollowPageSize(papers);
    app->Changes().AddGroupObserver({app->Changes().FieldAddress<field::PageSize>()},
                                    MakeWindowObserver(this, [this, papers](int flags, const ObservedValues*) {
                                        if ((flags & change_flags::kValueChanged) != 0) FollowPageSize(papers);
                                    }));
}

void PdCcCustomPageSizeCtrl::FollowPageSize(const PaperControlsApp& app) {
    // The enabled state and the value come from one result, so they always belong to the same
    // summary and paper list.
    const CustomSizeState state =
        CustomPaperSizeState(dimension_, app.printer->DriverKind(), app.live->Summary(), app.papers->GetPaperList());
    Enable(state.enabled);
    ChangeValue(state.value);
}

// The field reports committed values only (Enter, a step, the focus loss),
// never the keys of a number being typed: each report is the user's.
void PdCcCustomPageSizeCtrl::OnValueChanged(const PaperControlsApp& app, wxEvent& event) {
    if (event.GetEventObject() != this) return;
    const std::int32_t tenths =
        settings::RescaleSigned(GetValue(), settings::kRecordUnitsPerMillimetre, kTenthsPerMillimetre);
    const bool width = dimension_ == kCustomSizeWidth;
    summary::DevModeSummary changed = app.live->Summary();
    // Compared in tenths, the summary's unit: a value that comes to the same tenths changes
    // neither the DEVMODE nor the record.
    if (static_cast<std::uint32_t>(tenths) == (width ? changed.CustomWidth() : changed.CustomHeight())) return;
    if (width) {
        changed.SetCustomWidth(static_cast<std::uint32_t>(tenths));
    } else {
        changed.SetCustomHeight(static_cast<std::uint32_t>(tenths));
    }
    // The edited copy is loaded as a whole, so the summary's other values go along unchanged. This
    // happens before the record's fields are set below.
    app.embedding->LoadSettings(&changed, nullptr);

    // Taken from the tenths and not from GetValue again, so that the record gets the length the
    // DEVMODE was given, without any finer part lost in the conversion.
    const std::uint32_t length = static_cast<std::uint32_t>(
        settings::RescaleSigned(tenths, kTenthsPerMillimetre, settings::kRecordUnitsPerMillimetre));
    const auto customSelected = [](const DwCcChoiceBase* choice) {
        // GetSelectedPaper accepts a null choice, so a page that set only one of the choices, or
        // none, is served as well.
        const SelectedPaper selected = GetSelectedPaper(choice);
        return selected.paper != nullptr && selected.paper->paperCode == summary::kPostScriptCustomPaperCode;
    };
    ChangeEngine& engine = app.changes->Changes();
    // The two choices are tested separately: if both show the custom paper, the page size and the
    // target size both take the new length; if neither does, only the DEVMODE was changed.
    if (customSelected(pageSizeChoice_)) {
        if (width) {
            engine.UserSetCustomPageSizeWidth(length);
        } else {
            engine.UserSetCustomPageSizeHeight(length);
        }
    }
    if (customSelected(targetPaperChoice_)) {
        if (width) {
            engine.UserSetCustomTargetPaperSizeWidth(length);
        } else {
            engine.UserSetCustomTargetPaperSizeHeight(length);
        }
    }
}

void PdCcPageSizeStaticText::SetTextFromEnumEntry(const settings::EnumTable& table, TextsApp* app,
                                                  std::uint64_t index) {
    const std::optional<PaperControlsApp> views = PaperControlsOf(app);
    if (!views) {
        PdCcStaticText::SetTextFromEnumEntry(table, app, index);
        return;
    }
    const PaperControlsApp papers = *views;
    papers.changes->Changes().AddGroupObserver(
        {papers.preferences->LanguageField()},
        MakeWindowObserver(this, [this, papers](int flags, const ObservedValues*) {
            if ((flags & change_flags::kValueChanged) != 0) UpdateText(papers);
        }));
    // Sets the label now; the observer registered above only renews it after a language change.
    UpdateText(papers);
}

void PdCcPageSizeStaticText::UpdateText(const PaperControlsApp& app) {
    settings::PaperEntry paper;
    app.live->Summary().GetPaperEntry(&paper);
    wxString label = wxString::FromUTF8(paper.name);
    // Only a custom paper without a name gets the composed label, the word for custom followed by
    // its dimensions in brackets. A custom paper that has a name shows that name.
    if (static_cast<std::int32_t>(paper.paperId) == settings::kCustomPaperId && paper.name.empty()) {
        const PaperTextContext context = app.TextContext();
        label = app.texts->GetText(text::L10N_OPT_PAGESIZE_CUSTOM) + " (" +
                FromUtf16(FormatPaperDimensions(&paper, &context)) + ")";
    }
    SetLabel(label);
}

}  // namespace kestrum
