// A rule engine above the settings model.
#pragma once

#include "settings/record/record.h"
