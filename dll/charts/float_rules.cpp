#include "dll/charts/float_rules.h"

#include <algorithm>

namespace halden::charts {

int FloatingChartTable::Record(std::uintptr_t chart) {
    if (chart == 0) return -1;
    std::lock_guard<std::mutex> guard(mutex_);
    // A chart is recorded once, however often it is floated.
    auto known = std::find(slots_.begin(), slots_.end(), chart);
    if (known != slots_.end()) return static_cast<int>(known - slots_.begin());
    auto free = std::find(slots_.begin(), slots_.end(), std::uintptr_t{0});
    if (free == slots_.end()) return -1;
    *free = chart;
    return static_cast<int>(free - slots_.begin());
}

bool FloatingChartTable::Forget(std::uintptr_t chart) {
    if (chart == 0) return false;
    std::lock_guard<std::mutex> guard(mutex_);
    auto found = std::find(slots_.begin(), slots_.end(), chart);
    if (found == slots_.end()) return false;
    *found = 0;
    return true;
}

bool FloatingChartTable::Contains(std::uintptr_t chart) const {
    if (chart == 0) return false;
    std::lock_guard<std::mutex> guard(mutex_);
    return std::find(slots_.begin(), slots_.end(), chart) != slots_.end();
}

std::vector<std::uintptr_t> FloatingChartTable::Charts() const {
    std::lock_guard<std::mutex> guard(mutex_);
    std::vector<std::uintptr_t> charts;
    for (std::uintptr_t chart : slots_) {
        if (chart != 0) charts.push_back(chart);
    }
    return charts;
}

}  // namespace halden::charts
