// Asking the system to back a large, freshly reserved and not yet touched
// block with large pages. A profile of 100,000 PVIs fills tens of megabytes
// at once; in 4 KiB pages that is thousands of page faults, each costing
// more than the arithmetic of a PVI, where large pages take a handful.
// Where the system offers no such advice (or for small blocks) it does
// nothing; the memory is the same either way.
#pragma once

#include <cstddef>
#include <vector>

namespace quindara {

void AdviseLargePages(const void* start, std::size_t bytes);

// The room a vector has reserved past its elements.
template <typename T>
void AdviseLargePages(const std::vector<T>& v) {
    AdviseLargePages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

}  // namespace quindara
