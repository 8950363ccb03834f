// What the toolkit must keep when it shuts down inside a process that may
// start it again: a host opens and closes the printing preferences many
// times, and each opening starts the toolkit afresh in the same process.
#pragma once

#include <wx/intl.h>

#include <functional>

namespace kestrum {

// Called right before the toolkit shuts down. The toolkit's native
// renderer is one object for the life of the process and draws what it
// has no native form for (a list header's label and sort arrow, among
// others) through the generic renderer it took at its first use. The
// toolkit deletes that generic renderer at every shutdown, and the native
// renderer would draw through freed memory after the next start: the
// generic renderer stays for the life of the process instead.
void KeepRendererForTheNextStart();

// The layout direction of the current locale, asked of the toolkit
// (`ask`) once per locale name in the process: the toolkit answers from
// its table of every language, which it makes again after every start.
wxLayoutDirection RememberedLayoutDirection(const std::function<wxLayoutDirection()>& ask);

}  // namespace kestrum
