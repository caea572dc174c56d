// Memory figures of the benchmarks that check a call leaks nothing.
#pragma once

namespace test_support {

// Committed private memory of the process, by walking its address space:
// the heap and every other allocation, whatever the allocator.
unsigned long long CommittedPrivateBytes();

}  // namespace test_support
