// How the model page keeps the printer name in step with the models: the
// name's relation to the host and the listed models, its longest length,
// and the item the page selects again when it is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace installer {

enum class NameState : std::int32_t {
    EqualsHost = 0,
    ContainsHost = 1,  // an empty host is in every name
    UsersOwn = 2,
    ListedModel = 3,
};

// The longest printer name: 31 characters before Windows 2000 (OS class
// 0 and 1), 220 later.
std::size_t PrinterNameLimit(std::int32_t osClass);

NameState PrinterNameStateOf(const std::u16string& printerName, const std::u16string& host,
                             const std::vector<std::u16string>& listedModels);

// A clicked model becomes the printer name unless the user gave a name of
// their own.
bool ModelFollowsClick(NameState state);

// The first item that begins with `prefix`, ignoring the case of ASCII
// letters.
std::optional<std::size_t> FirstItemBeginningWith(const std::vector<std::u16string>& items, std::u16string_view prefix);

}  // namespace installer
