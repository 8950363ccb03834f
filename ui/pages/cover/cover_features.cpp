// The cover features' media follow: a paper name's pick sets its cover's
// type, weight, colour and pre-punching.
#include "ui/pages/cover/cover_features.h"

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
settings::CoverMediaGroupValue MediaOfNamedPaper(PageApp& app) {
    const std::string_view name = settings::GetText<Name>(app.changes.Changes().Live());
    return CoverMediaOfPaper(app.lists.GetLastPaperNames(), name);
}

}  // namespace

void FollowPaperNameMedia(PageApp* app, wxWindow* choice, const void* nameField, void (*follow)(PageApp&)) {
    if (app == nullptr || choice == nullptr) return;
    app->changes.Changes().AddGroupObserverForField(nameField,
                                                    std::make_shared<PaperNameMediaFollower>(*app, choice, follow));
}

void FollowFrontCoverPaperName(PageApp& app) {
    app.changes.Changes().UserSetFrontCoverMedia(MediaOfNamedPaper<field::FrontCoverPaperName>(app));
}

void FollowBackCoverPaperName(PageApp& app) {
    app.changes.Changes().UserSetBackCoverMedia(MediaOfNamedPaper<field::BackCoverPaperName>(app));
}

}  // namespace kestrum::cover_features_detail
