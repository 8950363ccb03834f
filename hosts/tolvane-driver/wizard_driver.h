// Drives the installer's wizard as a user would, for the tests and the
// demo: presses its buttons, reads which page shows and what its controls
// say, answers its message boxes, and saves pictures of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "installer/mfc/message_boxes.h"
#include "installer/mfc/property_sheet.h"

namespace tolvanedriver {

class WizardDriver {
public:
    // The sheet must show (CPropertySheet::Create) while it is driven.
    explicit WizardDriver(mfc::CPropertySheet& sheet) : sheet_(sheet) {}

    // Lets the toolkit deliver what the pages posted and draw the sheet.
    void Settle();
    // Presses a PSBTN_ button and settles; false when it is not enabled.
    bool Press(int button);

    // The dialog of the page that shows; 0 when none does.
    UINT ActiveDialog() const;
    // The PSWIZB_ flags of the buttons.
    DWORD Buttons() const { return sheet_.WizardButtons(); }
    std::u16string ControlText(int id) const;
    // Replaces the text of the active page's edit field `id` as typing
    // would (the page hears EN_CHANGE); false without such a field.
    bool Type(int id, const std::u16string& text);
    // Clicks the active page's button, radio button or check box `id` (a
    // radio button becomes the checked one of its group); false without
    // such a control.
    bool Click(int id);
    // Clicks item `item` of the active page's list view `id`: the item
    // becomes the selected one and the page hears NM_CLICK; false without
    // such a list or item.
    bool ClickListItem(int id, int item);

    // A PNG of the sheet as the display shows it.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    mfc::CPropertySheet& sheet_;
};

// Answers every message box of the program with `answer` while it lives,
// and keeps what they showed.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    struct Shown {
        mfc::CWnd* owner;
        std::u16string text;
        std::u16string caption;
        UINT type;
    };
    const std::vector<Shown>& Boxes() const { return boxes_; }

private:
    std::vector<Shown> boxes_;
    mfc::MessageBoxHandler previous_;
};

}  // namespace tolvanedriver
