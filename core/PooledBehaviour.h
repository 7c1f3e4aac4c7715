#pragma once
// A behaviour that is its pooled object's identity: when the pool takes the object back, handles to the
// behaviour end with the object's own. The engine parts that the object's fields point at keep theirs.
#include "platform/core/Behaviour.h"

class PooledBehaviour : public engine::Behaviour {};
