/*
 * Keeps the role in one atomic variable, so a store and a load from different threads never race.
 */
#include "settings/localisation/localisation_role.h"

#include <atomic>

namespace settings {

namespace {

std::atomic<LocalizationRole> g_role{LocalizationRole::UserInterface};

}  // namespace

void SetLocalizationRole(LocalizationRole role) { g_role.store(role); }

LocalizationRole CurrentLocalizationRole() { return g_role.load(); }

}  // namespace settings
