/*
 * Moves a fixed set of record fields between the configuration, an application's live record and a
 * caller's record. Two tables pair each stored name with an instance of one handler template,
 * fixed at compile time by field, stored form and way into the live record. A load decodes, parses
 * and delivers; a store encodes and writes; copy and reset pass through the same field holder
 * without touching stored text. The mode is checked once against the pointers it needs, and the
 * handlers then use them unchecked. The global table runs before the printer's, and a null
 * configuration ends the run in every mode.
 */
#include "ui/app/config/global_settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "rules/engine/rule_setters.h"
#include "rules/engine/setter_frame.h"
#include "settings/defaults/default_record.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/base64.h"
#include "settings/util/number_text.h"
#include "settings/util/text.h"
#include "ui/app/config/protected_text.h"

namespace kestrum {

namespace {

using settings::CoreData;
namespace field = settings::field;

// The relay-server block holds what the user typed into the relay
// server's login screen, PINs and passwords among it, so its hexadecimal
// text is protected like the passwords.
enum class StoredForm { Text, ProtectedText, Number, ProtectedHex };

// Usable in if constexpr, so that DecodeStored tries to unprotect only the forms that EncodeField
// seals.
constexpr bool IsProtected(StoredForm form) {
    return form == StoredForm::ProtectedText || form == StoredForm::ProtectedHex;
}

// Fields with rules or a tracked writer go through their setter; the
// others are stored and recorded as changed, with no rules.
enum class Entry { Setter, Writer };

// Runs inside a program change and reports to that change's tracker. E is a template argument, so
// a field is compiled only against the call it is listed with in the tables.
template <class F, Entry E>
void StoreInChange(CoreData& record, rules::SetterValue<F> value, rules::ChangeTracker& tracker) {
    if constexpr (E == Entry::Setter) rules::CallSetter<F>(record, value, tracker);
    else rules::RunTrackedWriter<F>(record, value, tracker);
}

// The UTF-8 buffer is a temporary, so its text is copied out before it goes.
std::string Narrow(const wxString& text) { return std::string(text.utf8_str()); }

// The text a stored value holds; nothing when it does not decode. A
// protected value that does not unprotect is read as an earlier version
// stored it, Base64 of the text, and is written protected at the next store.
template <StoredForm Form>
std::optional<std::string> DecodeStored(const std::string& stored) {
    if constexpr (IsProtected(Form)) {
        // Tried before the plain decoding, because a sealed value is valid Base64 too: decoded
        // first, it would yield the sealed bytes as if they were the text.
        if (std::optional<std::string> text = UnprotectText(stored)) return text;
    }
    std::string text;
    if (!settings::Base64DecodeString(stored, text)) return std::nullopt;
    return text;
}

// The protected forms give nothing when ProtectText fails; the store then skips the write and the
// value already in the configuration stays.
template <class F, StoredForm Form>
std::optional<std::string> EncodeField(const CoreData& record) {
    if constexpr (Form == StoredForm::Number) {
        // A field of 12 becomes the text "12", which with its NUL is MTIA in Base64.
        return settings::Base64EncodeString(settings::UInt8ToString(settings::Get<F>(record)));
    } else if constexpr (Form == StoredForm::ProtectedHex) {
        // The block goes through hexadecimal text rather than raw bytes, because UnprotectText
        // refuses a text with a NUL inside and a block may well hold zero bytes.
        return ProtectText(settings::RelayServerSettingsToHex(settings::FieldBytes<F>(record).data()));
    } else if constexpr (Form == StoredForm::ProtectedText) {
        return ProtectText(std::string(settings::GetText<F>(record)));
    } else {
        return settings::Base64EncodeString(std::string(settings::GetText<F>(record)));
    }
}

// A field's value as its setter takes it, with the storage that keeps it.
template <class F>
struct FieldValue {
    // Only one of the three members is filled, the others keep their initial values. ParseStored
    // chooses it by the stored form and the methods here by F::kStorage, so a table row must pair
    // a field with a form of the same kind.
    std::string text;
    std::uint8_t number = 0;
    std::array<std::uint8_t, F::kSize> block{};

    // Text and block are handed over as pointers into this object, which therefore has to live
    // until the setter has returned.
    rules::SetterValue<F> ForSetter() const {
        if constexpr (F::kStorage == settings::FieldStorage::Text) return text.c_str();
        else if constexpr (F::kStorage == settings::FieldStorage::Bytes)
            return reinterpret_cast<const char*>(block.data());
        else return number;
    }

    // Writes the field alone: no setter, no rules and no tracker, which is what a caller's plain
    // record gets.
    void CopyInto(CoreData& record) const {
        if constexpr (F::kStorage == settings::FieldStorage::Text) {
            settings::CopyBoundedString(reinterpret_cast<char*>(settings::FieldBytes<F>(record).data()), text.c_str(),
                                        F::kSize);
        } else if constexpr (F::kStorage == settings::FieldStorage::Bytes) {
            std::copy(block.begin(), block.end(), settings::FieldBytes<F>(record).begin());
        } else {
            settings::Set<F>(record, number);
        }
    }

    // Takes a copy of the field, so that the value no longer depends on the source record once
    // this returns.
    static FieldValue Of(const CoreData& record) {
        FieldValue value;
        if constexpr (F::kStorage == settings::FieldStorage::Text)
            value.text = std::string(settings::GetText<F>(record));
        else if constexpr (F::kStorage == settings::FieldStorage::Bytes) {
            const auto bytes = settings::FieldBytes<F>(record);
            std::copy(bytes.begin(), bytes.end(), value.block.begin());
        } else {
            value.number = settings::Get<F>(record);
        }
        return value;
    }
};

// A number or block that does not parse gives nothing, and the load then leaves the field alone. A
// text is not refused, only cut to fit.
template <class F, StoredForm Form>
std::optional<FieldValue<F>> ParseStored(const std::string& text) {
    FieldValue<F> value;
    if constexpr (Form == StoredForm::Number) {
        if (!settings::ParseUInt8(text, value.number)) return std::nullopt;
    } else if constexpr (Form == StoredForm::ProtectedHex) {
        // The parser gets a bare pointer and no size, so the room in the block is proved here.
        static_assert(F::kSize == settings::kRelayServerSettingsSize);
        if (!settings::RelayServerSettingsFromHex(text, value.block.data())) return std::nullopt;
    } else {
        // Leaves room for the NUL: a field of 8 bytes takes at most 7 bytes of text. The cut comes
        // before delivery, so the live record and the plain record are given the same text.
        value.text = text.substr(0, F::kSize - 1);
    }
    return value;
}

// With both targets given, the live record is changed first, through the setter or tracked writer,
// and the plain record then receives the field's own bytes.
template <class F, Entry E>
void Deliver(const FieldValue<F>& value, GlobalSettingsApp* app, CoreData* record) {
    if (app != nullptr) {
        // The value is captured by reference, which relies on the change being run before
        // ChangeByProgram returns.
        app->ChangeByProgram([&value](CoreData& live, rules::ChangeTracker& tracker) {
            StoreInChange<F, E>(live, value.ForSetter(), tracker);
        });
    }
    if (record != nullptr) value.CopyInto(*record);
}

// The handler of one global setting, on a configuration positioned at its
// group.
template <class F, StoredForm Form, Entry E>
void TransferGlobal(wxConfigBase& config, std::int32_t mode, GlobalSettingsApp* app, CoreData* record,
                    const char* valueName) {
    switch (mode) {
    case kGlobalLoad: {
        wxString stored;
        // A value that is missing, does not decode or does not parse leaves both targets as they
        // were; a load does not fall back on the default.
        if (!config.Read(valueName, &stored)) return;
        const std::optional<std::string> text = DecodeStored<Form>(Narrow(stored));
        if (!text) return;
        if (const std::optional<FieldValue<F>> value = ParseStored<F, Form>(*text)) Deliver<F, E>(*value, app, record);
        return;
    }
    case kGlobalStore:
        if (const std::optional<std::string> encoded = EncodeField<F, Form>(app->LiveSettings())) {
            config.Write(valueName, wxString::FromUTF8(encoded->c_str()));
        }
        return;
    case kGlobalCopy: FieldValue<F>::Of(app->LiveSettings()).CopyInto(*record); return;
    // Reached by the two reset modes only, since PreconditionsHold turns away every other unknown
    // number.
    default: Deliver<F, E>(FieldValue<F>::Of(settings::DefaultCoreData()), app, record); return;
    }
}

// The plain function pointer lets handlers for different fields and forms stand in one array.
struct GlobalSetting {
    const char* valueName;
    void (*transfer)(wxConfigBase& config, std::int32_t mode, GlobalSettingsApp* app, CoreData* record,
                     const char* valueName);
};

// The names are the keys of values already stored: under a changed name the old value would no
// longer be found. All six fields use the tracked writer, so no rules run for them.
constexpr std::array<GlobalSetting, 6> kGlobalGroupSettings{{
    {"GLOBAL2", TransferGlobal<field::WaitModeSecurePrintId, StoredForm::Text, Entry::Writer>},
    {"GLOBAL3", TransferGlobal<field::WaitModePassword, StoredForm::ProtectedText, Entry::Writer>},
    {"GLOBAL4", TransferGlobal<field::AccountTrackDepartmentName, StoredForm::Text, Entry::Writer>},
    {"GLOBAL5", TransferGlobal<field::AccountTrackPassword, StoredForm::ProtectedText, Entry::Writer>},
    {"GLOBAL6", TransferGlobal<field::UserAuthenticationUserName, StoredForm::Text, Entry::Writer>},
    {"GLOBAL7", TransferGlobal<field::UserAuthenticationPassword, StoredForm::ProtectedText, Entry::Writer>},
}};

// Each row is delivered as a change of its own, in this order, so the rules of a later setter meet
// the earlier fields already loaded. Only GLOBAL10 uses the tracked writer.
constexpr std::array<GlobalSetting, 6> kPrinterGroupSettings{{
    {"GLOBAL8", TransferGlobal<field::UserAuthentication, StoredForm::Number, Entry::Setter>},
    {"GLOBAL9", TransferGlobal<field::UserAuthenticationPublic, StoredForm::Number, Entry::Setter>},
    {"GLOBAL10", TransferGlobal<field::UserAuthenticationServer, StoredForm::Number, Entry::Writer>},
    {"GLOBAL11", TransferGlobal<field::RelayServerSettings, StoredForm::ProtectedHex, Entry::Setter>},
    {"GLOBAL12", TransferGlobal<field::RelayServerScreenId, StoredForm::Text, Entry::Setter>},
    {"GLOBAL13", TransferGlobal<field::AccountTrack, StoredForm::Number, Entry::Setter>},
}};

// Guards the handlers' unchecked use of the pointers. It must also refuse unlisted modes: 3, for
// example, would otherwise fall into the handler's default case and reset the fields.
bool PreconditionsHold(std::int32_t mode, const GlobalSettingsApp* app, const CoreData* record) {
    switch (mode) {
    case kGlobalLoad:
    case kGlobalReset:
    case kGlobalResetAlike: return app != nullptr || record != nullptr;
    case kGlobalStore: return app != nullptr;
    case kGlobalCopy: return app != nullptr && record != nullptr;
    default: return false;
    }
}

// The configuration is shared by the whole process, and a change that a
// handler delivers may move it elsewhere: each handler positions it anew.
bool TransferGroup(GlobalSettingsApp& owner, bool global, const std::array<GlobalSetting, 6>& settings,
                   std::int32_t mode, GlobalSettingsApp* app, CoreData* record) {
    for (const GlobalSetting& setting : settings) {
        wxConfigBase* config = owner.GetConfig(global);
        // Settings handled before this point stay transferred; there is no undoing.
        if (config == nullptr) return false;
        setting.transfer(*config, mode, app, record, setting.valueName);
    }
    return true;
}

}  // namespace

void TransferGlobalSettings(GlobalSettingsApp& owner, std::int32_t mode, GlobalSettingsApp* app, CoreData* record) {
    if (!PreconditionsHold(mode, app, record)) return;
    // Without the global configuration the printer's group is not tried. The second result is
    // dropped, as nothing follows that depends on it.
    if (!TransferGroup(owner, true, kGlobalGroupSettings, mode, app, record)) return;
    TransferGroup(owner, false, kPrinterGroupSettings, mode, app, record);
}

}  // namespace kestrum
