// The application's change engine: the live settings record and installed
// options, the history of the user's changes, the observers of settings
// fields and the user-interface constraints, and the one shape of every
// change the user interface makes to an option or an installed unit. Plain
// C++: the toolkit side hands it its windows as WindowRef and hears from it
// through ChangeEngineHost.
//
// Used only on the host's user-interface thread. Re-entrancy is expected:
// an observer may start a change while a notification runs; the change
// depth tells such a nested change from a top-level one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "rules/layer/change_families.h"
#include "rules/layer/change_option.h"
#include "rules/layer/change_paper_group.h"
#include "rules/layer/cover_media_group_changes.h"
#include "rules/layer/fold_group_change.h"
#include "rules/layer/form_group_changes.h"
#include "rules/layer/screening_group_changes.h"
#include "settings/lists/authentication/authentication_change.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/changes/change_engine_host.h"
#include "ui/app/engine/changes/change_history.h"
#include "ui/app/engine/changes/change_scope.h"
#include "ui/app/engine/changes/observer_registry.h"
#include "ui/app/engine/changes/program_change.h"
#include "ui/app/engine/changes/settings_observer.h"
#include "ui/app/engine/constraints/address_map.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

// The fields of one change, by address, in the order they changed; null
// stands for no field.
using ChangedFields = std::vector<const void*>;

class ChangeEngine {
public:
    explicit ChangeEngine(ChangeEngineHost& host);

    settings::CoreData& Live() noexcept { return live_; }
    const settings::CoreData& Live() const noexcept { return live_; }
    settings::InstallableOptions& Installed() noexcept { return installed_; }
    const settings::InstallableOptions& Installed() const noexcept { return installed_; }

    // The fields that stay usable when the settings are read-only: the
    // user's preferences.
    void SetPreferenceFields(std::vector<const void*> fields) { preferenceFields_ = std::move(fields); }

    // The address of a field of the live record.
    template <class F>
    const void* FieldAddress() const noexcept {
        return settings::FieldBytes<F>(live_).data();
    }
    const void* UnitAddress(settings::InstalledUnit unit) const noexcept { return installed_.ByteOf(unit); }

    // The history (change_history.h), at the engine's change depth.
    const settings::CoreData* BeginChange(ChangeScope scope, const void* field, rules::ChangedFieldList& changes);
    void EndChange(ChangeScope scope, std::uint64_t entries);
    const ChangeHistory& History() const noexcept { return history_; }
    std::int64_t ChangeDepth() const noexcept { return depth_; }
    // A whole record is loaded: the history starts anew.
    void ForgetHistory() noexcept { history_.Clear(); }

    // Registrations; 0 without an observer. A registration lives until a
    // window that owns its observer is destroyed.
    std::uint64_t AddFieldObserver(const void* field, SettingsObserverPtr observer);
    std::uint64_t AddGroupObserver(std::vector<const void*> fields, SettingsObserverPtr observer);
    std::uint64_t AddGroupObserverForField(const void* field, SettingsObserverPtr observer);
    void OnObservedWindowDestroyed(WindowRef window);
    // Ends one registration before its windows go; it is told no more.
    void RemoveObserver(std::uint64_t id) { observers_.Remove(id); }

    // Rebuilds the constraints and tells the observers; `owner`, when
    // given, limits value changes and group notifications to its observers.
    void NotifyChanges(std::span<const void* const> changes, int extraFlags = 0, WindowRef owner = nullptr);
    void NotifyChanges(const rules::ChangedFieldList& changes, int extraFlags = 0, WindowRef owner = nullptr);
    // Tells the window's observers anew, after the window refilled a list.
    void RefreshWindowObservers(WindowRef window);
    // The flags the latest notification gave the listed fields, ORed.
    int GetFieldFlags(std::span<const void* const> fields) const;
    const UiConstraints& Constraints() const noexcept { return constraints_; }

    // The user change of one option with a scope.
    template <class F>
    void UserChange(ChangeScope scope, const rules::OptionValue<rules::OptionValueType<F>>& value) {
        RunChange(scope, FieldAddress<F>(), [&](settings::CoreData& record, rules::ChangedFieldList& changes) {
            rules::Change<F>(record, value, &changes, &installed_);
        });
    }
    template <class F>
    void UserSet(rules::OptionValueType<F> value, ChangeScope scope = ChangeScope::User) {
        UserChange<F>(scope, rules::MakeOptionValue(value));
    }

// The named forms of user_change_methods.def: makes UserChange<Field> and UserSet<Field> for its rows.
#define USER_CHANGE(name)                                                                                   \
    void UserChange##name(ChangeScope scope,                                                                \
                          const rules::OptionValue<rules::OptionValueType<settings::field::name>>& value) { \
        UserChange<settings::field::name>(scope, value);                                                    \
    }
#define USER_SET_WITH_SCOPE(name)                                                                \
    void UserSet##name(rules::OptionValueType<settings::field::name> value, ChangeScope scope) { \
        UserSet<settings::field::name>(value, scope);                                            \
    }
#define USER_CHANGE_AND_SET(name) USER_CHANGE(name) USER_SET_WITH_SCOPE(name)
#define USER_SET(name) \
    void UserSet##name(rules::OptionValueType<settings::field::name> value) { UserSet<settings::field::name>(value); }
#define USER_CHANGE_AND_PROGRAM_SET(name)                                     \
    USER_CHANGE(name)                                                         \
    void UserSet##name(rules::OptionValueType<settings::field::name> value) { \
        UserSet<settings::field::name>(value, ChangeScope::Programmatic);     \
    }
#include "ui/app/engine/changes/user_change_methods.def"
#undef USER_CHANGE

    // The page-size and target-paper groups, recorded under their name
    // fields whatever parts are set.
    void UserChangePageSize(const rules::PageSizeValue& value);
    void UserChangeTargetPaperSize(const rules::PageSizeValue& value);
    // The booklet's four fold fields, counted into the user change just
    // recorded (the Layout change that asked for them).
    void UserSetBookletFold();
    // Whole screening sets and the two frequencies, recorded under the
    // set's first field.
    void UserSetScreeningGroup(const rules::ScreeningGroupValue& value);
    void UserSetOtherScreeningGroup(const rules::ScreeningGroupValue& value);
    void UserSetScreenFreqPair(const rules::ScreenFreqPairValue& value);
    // The job's three forms, each with its page count and resolution,
    // recorded under the form id's field.
    void UserSetJobForm(const rules::FormGroupValue& value);
    void UserSetPrepend(const rules::FormGroupValue& value);
    void UserSetAppend(const rules::FormGroupValue& value);
    // The media of a cover, following the change of its paper name: counted
    // into the user change just recorded, under the media type's field.
    void UserSetFrontCoverMedia(const rules::CoverMediaGroupValue& value);
    void UserSetBackCoverMedia(const rules::CoverMediaGroupValue& value);
    // The device's answer about authentication, applied by the program to
    // the live record and to every snapshot, so that no undo brings back
    // what the device no longer offers.
    void SetAuthenticationSettings(const settings::AuthenticationChange& change);
    // Always changes by the program.
    void UserSetRelayServerSettings(const std::uint8_t* block);
    void UserSetRelayServerScreenId(const char* text);
    // A change of the live record and of every snapshot by the program.
    void ChangeByProgram(const ProgramChange& change);

    // The change of one installed unit's byte (1 to 17).
    void SetInstalled(settings::InstalledUnit unit, std::uint8_t value, ChangeScope scope);
// Makes SetInstalled<Unit> for each row of settings/record/installed_units.def.
#define INSTALLED_UNIT(name, byte)                                   \
    void SetInstalled##name(std::uint8_t value, ChangeScope scope) { \
        SetInstalled(settings::InstalledUnit::name, value, scope);   \
    }
#include "settings/record/installed_units.def"

    // Runs every option of the live record again with its current value,
    // as far as the constraints let its value through, appends to `changes`
    // what re-applied options changed beyond themselves, stores the
    // installed options and notifies everything reloaded.
    void RevalidateAllOptions(ChangedFields& changes);

private:
    // The end of a re-validation: the installed options stored and
    // everything reloaded notified.
    void NotifyRevalidated(ChangedFields& changes);

    using RecordChange = std::function<void(settings::CoreData& record, rules::ChangedFieldList& changes)>;

    // The one shape of an application-level change; a programmatic change
    // reaches every snapshot and leaves the history's entries alone.
    void RunChange(ChangeScope scope, const void* field, const RecordChange& change);
    // RunChange of a record-level change of several fields given together,
    // with the engine's installed units.
    template <class Value>
    using GroupChange = void (*)(settings::CoreData&, const Value&, rules::ChangedFieldList*,
                                 const settings::InstallableOptions*);
    template <class Value>
    void RunGroupChange(ChangeScope scope, const void* field, GroupChange<Value> change,
                        const std::type_identity_t<Value>& value) {
        RunChange(scope, field, [&](settings::CoreData& record, rules::ChangedFieldList& changes) {
            change(record, value, &changes, &installed_);
        });
    }

    // The flags of one notification by field.
    using FieldFlags = AddressMap<int>;

    class ConstraintWalk;

    // Empties the constraints for a rebuild, first handing every walk of
    // one of their lists the entries it walks.
    void ClearConstraints();
    void NotifyGroups(const FieldFlags& notified, int extraFlags, WindowRef owner);
    void DisableWatchedFieldsWhenReadOnly();
    bool IsPreferenceField(const void* field) const;

    ChangeEngineHost& host_;
    settings::CoreData live_;
    settings::InstallableOptions installed_;
    ChangeHistory history_;
    std::int64_t depth_ = 0;
    ObserverRegistry observers_;
    UiConstraints constraints_;
    // The walks of the constraint lists that notifications are making,
    // innermost last.
    std::vector<ConstraintWalk*> walks_;
    FieldFlags fieldStates_;
    // The table of the latest notification's flags, for the next one.
    FieldFlags spareFieldFlags_;
    std::vector<const void*> preferenceFields_;
};

// Loads the relay-server settings from hexadecimal text into the
// application (as a change by the program) and into the record, each when
// given; a text of odd length changes nothing.
void ApplyRelayServerSettingsText(const std::string& text, ChangeEngine* engine, settings::CoreData* record);

// Turns the device's authentication capability into one change of the
// authentication options (SetAuthenticationSettings); nothing without an
// engine.
void ApplyAuthCapability(const settings::DeviceAuthCapability& capability, ChangeEngine* engine);
// Whether that change would alter the live record.
bool AuthCapabilityChangesRecord(const settings::DeviceAuthCapability& capability, const ChangeEngine& engine);

}  // namespace kestrum
