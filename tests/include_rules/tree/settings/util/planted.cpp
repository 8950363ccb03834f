// A helper that reaches up into the rules.
#include "settings/util/text.h"
#include "rules/engine/tracker.h"
