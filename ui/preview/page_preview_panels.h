// The preview panels of the settings pages: which page shows which preview
// in which image panel, and the binding that paints a panel with its
// preview of the settings record. The page keeps a panel in step with the
// record by repainting it after a change of one of the preview's fields.
#pragma once

#include <wx/window.h>

#include <functional>

#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"

namespace kestrum {

enum class PagePreview { kFold, kCollate, kShifting, kPrintPosition, kForms, kCover, kPerfectBinding, kPrint };

struct PagePreviewPanel {
    const char* pageClass;
    const char* panelName;
    PagePreview preview;
};

inline constexpr PagePreviewPanel kPagePreviewPanels[] = {
    {"FoldPanel", "FOLD_IMG_FOLD", PagePreview::kFold},
    {"FinishingPanel", "FINISHING_IMG_FOLD", PagePreview::kFold},
    {"LayoutPanel", "LAYOUT_IMG_FOLD", PagePreview::kFold},
    {"OutputPanel", "OUTPUT_IMG_COLLATE", PagePreview::kCollate},
    {"FinishingPanel", "FINISHING_IMG_COLLATE", PagePreview::kCollate},
    {"ShiftingPanel", "SHIFTING_IMG_PREVIEW", PagePreview::kShifting},
    {"ShiftingPanel", "SHIFTING_IMG_PRINTPOSITION", PagePreview::kPrintPosition},
    {"FormsPanel", "FORMS_IMG_PRINTPATTERNPREVIEW", PagePreview::kForms},
    {"CoverPanel", "COVER_IMG_COVERPREVIEW", PagePreview::kCover},
    {"PerfectBindingPanel", "PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW", PagePreview::kPerfectBinding},
    {"CoverPanel", "COVER_IMG_PERFECTBINDINGPREVIEW", PagePreview::kPerfectBinding},
};

using PreviewFieldList = void (*)(const settings::CoreData& record, rules::ChangedFieldList& list);

// The field-list function of the preview: the fields whose change repaints it.
PreviewFieldList PagePreviewFields(PagePreview preview);

// The record a preview draws, asked for at every paint (the live record).
using PreviewRecordSource = std::function<const settings::CoreData&()>;
// The caption drawn with an aligned preview, asked for at every paint.
using PreviewCaptionSource = std::function<wxString()>;

// Paints the panel with the preview of the record from now on; the
// background is not erased first, the paint clears it. An aligned preview
// (the print preview, perfect binding) carries the caption when one is
// given.
void BindPagePreview(wxWindow* panel, PagePreview preview, PreviewRecordSource record,
                     PreviewCaptionSource caption = {});

// Binds every preview panel of the page class that is found below the page
// (a missing panel is no error); the number of panels bound.
int BindPagePreviews(wxWindow* page, const char* pageClass, const PreviewRecordSource& record);

}  // namespace kestrum
