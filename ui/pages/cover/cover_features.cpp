// The cover features' media follow: a paper name's pick sets its cover's
// type, weight, colour and pre-punching.
#include "ui/pages/cover/cover_features.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/app/bindings/app_observer.h"
#include "ui/pages/cover/cover_media.h"

namespace kestrum::cover_features_detail {

namespace {

namespace field = settings::field;

class PaperNameMediaFollower final : public SettingsObserver {
public:
    PaperNameMediaFollower(const PageApp& app, wxWindow* choice, void (*follow)(PageApp&))
        : app_(app), choice_(choice), follow_(follow) {}

    void GetOwnerWindows(std::vector<WindowRef>& windows) const override { AppendWindowIfSet(windows, choice_); }
    // A loaded record brings its own media with the name: a reload is not
    // a pick, even when the catalogue does not know the name.
    void Notify(int flags, const ObservedValues*) override {
        if ((flags & change_flags::kValueChanged) != 0 && (flags & change_flags::kAllReloaded) == 0) follow_(app_);
    }

private:
    PageApp app_;
    wxWindow* choice_;
    void (*follow_)(PageApp&);
};

template <class Name>
rules::CoverMediaGroupValue MediaOfNamedPaper(PageApp& app) {
    const std::string_view name = settings::GetText<Name>(app.changes.Changes().Live());
    return CoverMediaOfPaper(app.lists.GetLastPaperNames(), name);
}

template <class F>
bool Changes(const rules::OptionValue<std::uint8_t>& part, const settings::CoreData& record) {
    return !part.unset && part.value != settings::Get<F>(record);
}

// Whether the media would change any of the cover's four parts.
template <class Type, class Weight, class Color, class Prepunched>
bool ChangesMedia(const rules::CoverMediaGroupValue& media, const settings::CoreData& record) {
    return Changes<Type>(media.type, record) || Changes<Weight>(media.weight, record) ||
           Changes<Color>(media.color, record) || Changes<Prepunched>(media.prepunched, record);
}

}  // namespace

void FollowPaperNameMedia(PageApp* app, wxWindow* choice, const void* nameField, void (*follow)(PageApp&)) {
    if (app == nullptr || choice == nullptr) return;
    app->changes.Changes().AddGroupObserverForField(nameField,
                                                    std::make_shared<PaperNameMediaFollower>(*app, choice, follow));
}

// Every choice of the name follows it (the cover page's and the general
// page's): the first sets the media, the others find it set and send no
// change of their own.
void FollowFrontCoverPaperName(PageApp& app) {
    const rules::CoverMediaGroupValue media = MediaOfNamedPaper<field::FrontCoverPaperName>(app);
    if (ChangesMedia<field::FrontCoverMediaType, field::FrontCoverMediaWeight, field::FrontCoverMediaColor,
                     field::FrontCoverMediaPrepunched>(media, app.changes.Changes().Live()))
        app.changes.Changes().UserSetFrontCoverMedia(media);
}

void FollowBackCoverPaperName(PageApp& app) {
    const rules::CoverMediaGroupValue media = MediaOfNamedPaper<field::BackCoverPaperName>(app);
    if (ChangesMedia<field::BackCoverMediaType, field::BackCoverMediaWeight, field::BackCoverMediaColor,
                     field::BackCoverMediaPrepunched>(media, app.changes.Changes().Live()))
        app.changes.Changes().UserSetBackCoverMedia(media);
}

}  // namespace kestrum::cover_features_detail
