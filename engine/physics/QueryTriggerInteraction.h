#pragma once

namespace engine {

// Whether a query sees trigger volumes. UseGlobal follows Physics::queriesHitTriggers, which is
// off: a sight line or a tap passes through trigger volumes unless the caller asks otherwise.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
