# The include rules of the small tree beside this file, which plants one upward include.
include_rule(settings)
include_rule(settings/util)
include_rule(settings/record settings/util)
include_rule(rules settings)
include_rule(rules/engine)
