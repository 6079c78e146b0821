#pragma once
// The game's match-wide statics back at their defaults: match settings and state, booster and
// food constants, spawner counters, event listeners, the switches of the command line, and no
// component instances. With the engine's reset it gives a fresh program, as tests and
// benchmarks need between runs.
namespace Coilrush {

void ResetGameStatics();

}  // namespace Coilrush
