// The application as the main dialog and its pages see it: one handle over
// the narrow views of the application object that they use.
#pragma once

#include "ui/app/config/global_settings.h"
#include "ui/app/views/device_access_app.h"
#include "ui/app/views/device_lists_app.h"
#include "ui/app/views/embedding_app.h"
#include "ui/app/views/installed_units_app.h"
#include "ui/app/views/live_settings_app.h"
#include "ui/app/views/papers_app.h"
#include "ui/app/views/printer_identity_app.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/texts_app.h"
#include "ui/app/views/user_preferences_app.h"

namespace kestrum {

struct PageApp {
    SettingsChangeApp& changes;
    TextsApp& texts;
    PrinterIdentityApp& identity;
    LiveSettingsApp& live;
    GlobalSettingsApp& globals;
    EmbeddingApp& embedding;
    DeviceAccessApp& device;
    UserPreferencesApp& preferences;
    InstalledUnitsApp& units;
    PapersApp& papers;
    DeviceListsApp& lists;
};

// The handle over an application object that has every view.
template <class App>
PageApp MakePageApp(App& app) {
    return PageApp{app, app, app, app, app, app, app, app, app, app, app};
}

}  // namespace kestrum
