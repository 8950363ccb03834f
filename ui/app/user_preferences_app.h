// The user's preferences, read from the configuration when the application
// object is made: the interface language and the units lengths and paper
// weights are shown in.
#pragma once

#include <cstdint>

namespace kestrum {

// What the pages follow of the user's preferences.
class UserPreferencesApp {
public:
    // An index into the language list.
    virtual std::uint8_t Language() const = 0;
    virtual std::uint8_t MeasureUnit() const = 0;
    virtual std::uint8_t WeightUnit() const = 0;
    virtual std::uint8_t KeyChain() const = 0;
    // The field by which observers of the language switch name the
    // language byte.
    virtual const void* LanguageField() const = 0;
    // The same for the weight unit byte.
    virtual const void* WeightUnitField() const = 0;
    // The same for the measure unit byte.
    virtual const void* MeasureUnitField() const = 0;

protected:
    ~UserPreferencesApp() = default;
};

}  // namespace kestrum
