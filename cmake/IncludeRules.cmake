# The include rules of the production code: which folders a folder may include.
# cmake/CheckIncludeRules.cmake reads this table and checks every production file against it.
#
# One row per folder: include_rule(FOLDER ENTRY...). A file is governed by every row whose
# folder contains it, from the top folder down; a sub-folder's row adds to its parent's.
# A file may include its own sub-folder (the deepest row that holds it) and what the rows list.
# Where a folder's sub-folders have rows (floors), each sub-folder needs a row of its own.
#
# Entries:
#   settings/record    a folder and everything below it
#   winapi/types.h     one public winapi header, named as it is included
#   winapi/*.h         any public winapi header (* stands for any part of one name)
#   <wx>, <wx/xml>     library headers included with <...> below that folder
#   <wx/image.h>       one library header
#   *                  anything
# Library headers are checked for the libraries in include_rule_libraries; other <...>
# headers (the C and C++ libraries, POSIX) are free everywhere.
#
# A row may also name one file: it adds to that file only, and says why in a comment.
# New top folders (tab/, installer/) get their rows here, and are then scanned.

set(include_rule_libraries wx gtk gdk gdk-pixbuf glib glib.h glib-object.h gio pango cairo cairo.h openssl net-snmp)

# wxWidgets' base and XML libraries, without the GUI.
set(wx_base
    <wx/xml> <wx/defs.h> <wx/string.h> <wx/arrstr.h> <wx/buffer.h> <wx/strconv.h> <wx/log.h> <wx/stream.h>
    <wx/mstream.h> <wx/sstream.h> <wx/wfstream.h> <wx/txtstrm.h> <wx/zipstrm.h> <wx/zstream.h> <wx/base64.h>
    <wx/filename.h> <wx/file.h> <wx/ffile.h> <wx/datetime.h> <wx/tokenzr.h> <wx/regex.h> <wx/uri.h> <wx/thread.h>)
set(gtk <gtk> <gdk> <gdk-pixbuf> <glib> <glib.h> <glib-object.h> <gio> <pango> <cairo> <cairo.h>)

# Our stand-in for the Windows interfaces: nothing of the toolkit.
include_rule(winapi winapi)
include_rule(winapi/src/crypt <openssl>)

# Data tables.
include_rule(resources)
# The build's own program that draws the pictures and writes the XRC documents of the user interface.
include_rule(resources/images)
include_rule(resources/text)
include_rule(resources/tools resources <wx>)
# The installer's texts and the build's program that draws its images.
include_rule(resources/installer)
# The driver package's INF.
include_rule(resources/package)

# The settings model, in floors.
include_rule(settings resources winapi/types.h)
include_rule(settings/util winapi/kernel.h winapi/nls.h)
include_rule(settings/record settings/util)
include_rule(settings/platform settings/util settings/record winapi/*.h)
include_rule(settings/localisation settings/util settings/record settings/platform
             winapi/files.h winapi/kernel.h winapi/loader.h winapi/locale.h winapi/nls.h winapi/crt_locale.h
             winapi/language_groups.h)
include_rule(settings/paper settings/util settings/record settings/platform settings/localisation)
include_rule(settings/lists settings/util settings/record settings/platform settings/localisation settings/paper)
include_rule(settings/schema settings/util settings/record)
include_rule(settings/defaults settings/util settings/record settings/platform settings/localisation settings/paper
             settings/lists settings/schema)
include_rule(settings/text_form settings/util settings/record settings/platform settings/localisation settings/paper
             settings/lists settings/schema settings/defaults)
include_rule(settings/migration settings/util settings/record settings/platform settings/localisation settings/paper
             settings/lists settings/schema settings/defaults settings/text_form)

# The option rules, in floors.
include_rule(rules settings winapi/types.h)
include_rule(rules/engine)
include_rule(rules/units rules/engine)
include_rule(rules/paper rules/engine)
include_rule(rules/options rules/engine rules/units rules/paper)
include_rule(rules/layer rules/engine rules/units rules/paper)
include_rule(rules/page_entries rules/engine rules/units rules/paper)

# Device communication, in floors; net-snmp stays behind the SNMP adapter.
include_rule(device settings winapi/*.h ${wx_base} <openssl>)
include_rule(device/net)
include_rule(device/snmp <net-snmp>)
include_rule(device/http device/net device/snmp)
include_rule(device/link device/net device/snmp device/http)
include_rule(device/request device/net device/snmp device/http device/link)
include_rule(device/soap device/net device/snmp device/http device/link device/request)
include_rule(device/archive device/net device/snmp device/http device/link device/request device/soap)
include_rule(device/queries device/net device/snmp device/http device/link device/request device/soap device/archive)
# Decodes page images through the toolkit's image handlers; built as its own library (device_images),
# which only the user-interface library links.
include_rule(device/archive/archive_page_image.cpp <wx/image.h>)

# Code both plug-ins and the simulated driver share.
include_rule(driver-shared settings rules winapi/*.h ui/interface/dev_mode_summary.h)

# The user-interface library: its contract with the plug-in, then its rooms.
include_rule(ui/interface settings winapi/*.h)
# What the library's rooms may use outside the library; each room's row names
# which of the library's other rooms it uses.
set(ui_floor tab device rules settings winapi/*.h resources driver-shared <wx> ${gtk})
# The application core: of the library itself only its contract; its own
# rooms below name which of them and which other rooms of the library each
# uses, one standing above the other (toolkit < config, device; device <
# bindings < views; config, views, resources < application < module).
include_rule(ui/app ui/interface ${ui_floor})
# The library's entry releases OpenSSL's per-thread state when a thread ends.
include_rule(ui/app/module/dll_main.cpp <openssl/crypto.h>)
# The application core's units that need no toolkit. The room's row above
# still applies to them; kestrum_engine is built without the toolkit's
# headers on its path, so an include of them does not compile.
include_rule(ui/app/engine rules settings ui/interface winapi/types.h)
# Its rooms: the constraints with their rule tables at the floor, the change
# engine over them, and the models of papers, ports and favourites beside.
include_rule(ui/app/engine/constraints)
include_rule(ui/app/engine/changes ui/app/engine/constraints)
include_rule(ui/app/engine/models)
include_rule(ui/app/toolkit)
include_rule(ui/app/resources)
include_rule(ui/app/config ui/app/toolkit ui/app/engine)
include_rule(ui/app/device ui/app/toolkit ui/app/engine)
include_rule(ui/app/bindings ui/app/device ui/app/toolkit ui/app/engine)
include_rule(ui/app/views ui/app/bindings ui/app/device ui/app/toolkit ui/app/engine)
include_rule(ui/app/application ui/app/views ui/app/bindings ui/app/device ui/app/config ui/app/resources
             ui/app/toolkit ui/app/engine ui/pages)
include_rule(ui/app/module ui/app/application ui/app/views ui/app/bindings ui/app/device ui/app/config
             ui/app/resources ui/app/toolkit ui/app/engine ui/pages ui/controls)
# The control library: its rooms stand one above the other over the units
# that need no toolkit, each naming what it uses; the parent grants nothing.
include_rule(ui/controls)
include_rule(ui/controls/model settings winapi/types.h)
# Window helpers, labels, buttons, panels and the simple controls.
include_rule(ui/controls/leaf ui/controls/model settings/util winapi/gdi_fonts.h ui/app/bindings/control_events.h
             ui/app/bindings/window_layout.h ui/app/resources/xrc_subclass.h <wx> <gtk> <pango>)
# The text, password and spin entries with their validators.
include_rule(ui/controls/text ui/controls/model ui/controls/leaf settings/util ui/app/bindings/control_events.h
             ui/app/toolkit/wide_text.h <wx>)
# The owner-drawn drop-downs.
include_rule(ui/controls/choices ui/controls/model ui/app/bindings/control_events.h ui/app/resources/xrc_subclass.h <wx>)
# The list control with its in-place editors, and the tab list box.
include_rule(ui/controls/list ui/controls/model ui/controls/leaf ui/controls/text ui/controls/choices settings/lists
             settings/platform ui/app/bindings/control_events.h <wx>)
# The option-bound controls, over the other rooms, the option rules and the
# application core's settings, texts, papers and devices.
include_rule(ui/controls/bound ui/controls/leaf ui/controls/text ui/controls/choices ui/controls/list settings
             rules/layer device/link device/queries ui/interface ui/app/engine ui/app/bindings/bound_choice.h
             ui/app/bindings/control_events.h ui/app/device/device_list_records.h ui/app/views/device_lists_app.h ui/app/views/embedding_app.h
             ui/app/config/favorite_config_store.h ui/app/config/global_settings.h ui/app/views/installed_units_app.h
             ui/app/views/live_settings_app.h ui/app/views/papers_app.h ui/app/views/printer_identity_app.h
             ui/app/views/settings_change_app.h ui/app/config/settings_file_io.h ui/app/bindings/text_bound_controls.h ui/app/views/texts_app.h
             ui/app/views/user_preferences_app.h ui/app/toolkit/wide_text.h ui/app/bindings/window_layout.h <wx>)
# The preview pictures draw with the control library's window helpers only.
include_rule(ui/preview ${ui_floor} ui/controls/leaf)
# The settings pages, in rooms: the page framework at the floor, one room per
# page family above it, and at the top the main dialog's page table, which
# makes every page (a file at the top may include every room). A family
# reaches another only through the one header of an interface the pages
# exchange (ui/pages/README.md names them), so that no two families include
# each other.
# Of the application core, the pages use every room but the application
# object and the library's entry, which stand above them.
set(pages_floor ui/app/views ui/app/bindings ui/app/device ui/app/config ui/app/resources ui/app/toolkit
                ui/app/engine ui/controls rules settings <wx>)
include_rule(ui/pages ${pages_floor})
# The main dialog clicks OK in the host's property sheet and turns off the
# overlay scroll bars of the pages' area.
include_rule(ui/pages/main_dialog.cpp winapi/wizard_sheet.h <gtk>)
include_rule(ui/pages/framework ui/interface ui/preview winapi/user.h <gtk>)
include_rule(ui/pages/output ui/pages/framework ui/preview)
include_rule(ui/pages/finishing ui/pages/framework ui/preview)
include_rule(ui/pages/options ui/pages/framework device/link)
include_rule(ui/pages/paper ui/pages/framework device/queries driver-shared ui/pages/options/options_tables.h)
include_rule(ui/pages/layout ui/pages/framework ui/pages/finishing/finishing_panel.h
             ui/pages/finishing/finishing_page_parts.h ui/pages/paper/general_option_bindings.h
             ui/pages/paper/paper_extensions_dialog.h)
include_rule(ui/pages/general ui/pages/framework ui/preview ui/pages/finishing/finishing_panel.h
             ui/pages/finishing/finishing_page_parts.h ui/pages/layout/layout_panel.h
             ui/pages/options/customize_general_dialog.h ui/pages/paper/general_option_bindings.h
             ui/pages/paper/paper_extensions_dialog.h)
include_rule(ui/pages/cover ui/pages/framework ui/pages/output/perfect_binding_features.h)
include_rule(ui/pages/forms ui/pages/framework device/link)
include_rule(ui/pages/imaging ui/pages/framework)
include_rule(ui/pages/tabs ui/pages/framework tab winapi/gdi_fonts.h ui/pages/finishing/finishing_page_parts.h
             ui/pages/options/options_member_bindings.h)
include_rule(ui/pages/shifting ui/pages/framework ui/preview)
include_rule(ui/pages/workflow ui/pages/framework)
include_rule(ui/pages/authentication ui/pages/framework device/link)
include_rule(ui/pages/about ui/pages/framework)

# The tab document engine.
include_rule(tab driver-shared settings winapi/*.h <wx>)

# The plug-ins.
include_rule(plugin-ui driver-shared ui/interface rules settings winapi/*.h resources)
include_rule(plugin-render driver-shared rules settings winapi/*.h resources)
# The rendering plug-in's rooms; its own folder (the entry, the COM-like
# interfaces, the hooks and the injection points) stands above them all.
include_rule(plugin-render/pages)
include_rule(plugin-render/module)
include_rule(plugin-render/device)
include_rule(plugin-render/pjl plugin-render/pages plugin-render/device)
include_rule(plugin-render/postscript plugin-render/pages plugin-render/device)
include_rule(plugin-render/tab_sheets plugin-render/device plugin-render/module)

# The installer: its wizard over its own small class library, which alone
# sees the toolkit; both include nothing of the libraries' rooms.
include_rule(installer resources settings/util settings/platform winapi/*.h)
include_rule(installer/mfc <wx> ${gtk})
# Its network helpers reach the device through the device layer's sockets
# and SNMP and fill the wizard's connection; its spooler lists need nothing
# more than the installer.
include_rule(installer/network device/net device/snmp installer/wizard/wizard_state.h)
include_rule(installer/spooler)
# The rooms of the wizard, from the floor up. What the pages choose, the
# way through them, the steps Finish runs and the language file's texts
# need nothing of the other rooms; nor do the system helpers.
include_rule(installer/wizard)
include_rule(installer/system)
# The driver from the INF and its installation; the port and printer.
include_rule(installer/inf installer/wizard installer/system installer/spooler)
include_rule(installer/ports installer/wizard installer/system installer/spooler)
# The pages over the class library, and the application and sheet that
# make them.
include_rule(installer/pages installer/wizard installer/system installer/inf installer/ports installer/network
             installer/spooler installer/mfc)
include_rule(installer/app installer/wizard installer/system installer/inf installer/ports installer/network installer/mfc
             installer/pages)

# The programs that play the Windows side; nothing else includes them.
include_rule(hosts *)
