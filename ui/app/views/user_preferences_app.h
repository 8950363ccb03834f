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
    virtual const void* KeyChainField() const = 0;

    // Each takes effect at once, is stored in the user's configuration
    // (deleted while it equals its default), enters the change history and
    // is told to the observers of its field; none is a change of the
    // settings record.
    virtual void SetKeyChain(std::uint8_t value) = 0;
    // Lengths of the unit spin controls are shown in the new unit.
    virtual void SetMeasureUnit(std::uint8_t value) = 0;
    virtual void SetWeightUnit(std::uint8_t value) = 0;

protected:
    ~UserPreferencesApp() = default;
};

}  // namespace kestrum
