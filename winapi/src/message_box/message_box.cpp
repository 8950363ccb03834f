// Message boxes through the presenter the program installs.
#include "winapi/message_box.h"

#include <mutex>
#include <utility>

#include "last_error_result.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

using namespace winapi;

namespace {

// Hands each message box to a callback kept with its mutex in one static object. The callback is
// copied under the lock and called after its release, so it may itself open a message box or
// replace the presenter without deadlock.
struct Presenter {
    std::mutex lock;
    MessageBoxPresenter present;
};

Presenter& ThePresenter() {
    static Presenter presenter;
    return presenter;
}

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    MessageBoxPresenter present;
    {
        Presenter& presenter = ThePresenter();
        std::lock_guard lock(presenter.lock);
        present = presenter.present;
    }
    if (!present) return FailWith(ERROR_NOT_SUPPORTED, 0);
    return present(owner, WideView(text), caption != nullptr ? std::u16string_view(caption) : u"Error", type);
}

namespace winapi {

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter present) {
    Presenter& presenter = ThePresenter();
    std::lock_guard lock(presenter.lock);
    // The former presenter goes back to the caller, who can install it again later.
    return std::exchange(presenter.present, std::move(present));
}

}  // namespace winapi
