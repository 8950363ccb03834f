/*
 * Registers the XRC handlers, the subclass handler first so that it is asked before the toolkit's
 * own.
 */
#include "ui/app/xml_handlers.h"

#include <wx/xrc/xmlres.h>

#include "ui/app/xrc_subclass.h"

namespace kestrum {

void AddXmlHandlers() {
    wxXmlResource* resources = wxXmlResource::Get();
    resources->AddHandler(new XrcSubclassHandler);
    resources->InitAllHandlers();
}

}  // namespace kestrum
