// The XRC handlers of the library, registered with the toolkit's XRC
// resources when the application starts.
#pragma once

namespace kestrum {

// Adds the library's own handlers (those of the control library by their
// class names), then the toolkit's standard ones: the
// resources ask their handlers in order, so the own ones are asked first.
// A control with an XRC class of its own gets its handler in this list.
void AddXmlHandlers();

}  // namespace kestrum
