// What kind of change an application-level change method makes.
#pragma once

namespace kestrum {

enum class ChangeScope : int {
    // A change by the user in a control: recorded in the history.
    User = 0,
    // A follow-up that belongs to the user change just recorded: its entries
    // count with the newest snapshot.
    Compound = 1,
    // A change by the program itself (device data, stored settings): applied
    // to the live record and to every snapshot, never recorded.
    Programmatic = 2,
};

}  // namespace kestrum
