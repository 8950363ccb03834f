// A helper of the lowest floor.
#pragma once

#include <string>
