// Counts the heap allocations that the game makes through new on the main thread while counting is on. The GL driver
// is C and allocates with malloc, and its threads are not the main one, so what is counted is ours and the standard
// library's.
#pragma once

namespace allocations {

// Called once, first thing in main.
void MarkMainThread();
// BENCH_TRACE=N prints the call stacks of the first N allocations counted after each call.
void BeginCounting();
// How many were counted since BeginCounting.
long EndCounting();

}  // namespace allocations
