// A record above the helpers.
#pragma once

#include "settings/util/text.h"
