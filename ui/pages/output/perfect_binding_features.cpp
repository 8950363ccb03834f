// The perfect-binding page's fields that govern its button.
#include "ui/pages/output/perfect_binding_features.h"

namespace kestrum {

FieldList PerfectBindingButtonFields(SettingsChangeApp& app) {
    namespace field = settings::field;
    const auto& changes = app.Changes();
    return {changes.FieldAddress<field::PerfectBindSlit>(), changes.FieldAddress<field::PerfectBindSlitPositionTop>(),
            changes.FieldAddress<field::PerfectBindSlitPositionBottom>(),
            changes.FieldAddress<field::PerfectBindCrease>()};
}

}  // namespace kestrum
