// A helper that reaches up into the rules.
#include "rules/engine/tracker.h"
#include "settings/util/text.h"
