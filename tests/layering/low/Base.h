#pragma once
// A low layer that reaches up: the layer check must refuse it.
#include "high/Top.h"
