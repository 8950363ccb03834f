// What the toolkit must keep when it shuts down inside a process that may
// start it again: a host opens and closes the printing preferences many
// times, and each opening starts the toolkit afresh in the same process.
#pragma once

namespace kestrum {

// Called right before the toolkit shuts down. The toolkit's native
// renderer is one object for the life of the process and draws what it
// has no native form for (a list header's label and sort arrow, among
// others) through the generic renderer it took at its first use. The
// toolkit deletes that generic renderer at every shutdown, and the native
// renderer would draw through freed memory after the next start: the
// generic renderer stays for the life of the process instead.
void KeepRendererForTheNextStart();

}  // namespace kestrum
