#include "engine/serialization/ISerializable.h"
