#pragma once

// All that a class needs in order to describe itself: `DVE_CLASS` in its header, `describe` in its source.

#include "foundation/reflection/ClassBuilder.h"
#include "foundation/reflection/ValueTraits.h"
