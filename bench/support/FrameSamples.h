#pragma once

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// CPU time of the calling thread [µs]: on a shared machine it counts only this thread's work,
// not the time another process had the core.
inline double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// One value per frame, and the figures a frame budget is judged by.
template <typename T>
class FrameSamples {
public:
    void Reserve(std::size_t frames) { values_.reserve(frames); }
    void Add(T value) { values_.push_back(value); }
    std::size_t size() const { return values_.size(); }

    // The value that `fraction` of the frames stay at or below (0.5 the median).
    T Percentile(double fraction) const {
        if (values_.empty())
            return T{};
        std::vector<T> sorted = values_;
        const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at),
                         sorted.end());
        return sorted[at];
    }
    T Max() const {
        return values_.empty() ? T{} : *std::max_element(values_.begin(), values_.end());
    }
    double Mean() const {
        if (values_.empty())
            return 0.0;
        double sum = 0.0;
        for (T value : values_)
            sum += static_cast<double>(value);
        return sum / static_cast<double>(values_.size());
    }
    // Frames whose value is above `limit`, as a share of all frames.
    double ShareAbove(T limit) const {
        if (values_.empty())
            return 0.0;
        const auto count = std::count_if(values_.begin(), values_.end(),
                                         [limit](T value) { return value > limit; });
        return static_cast<double>(count) / static_cast<double>(values_.size());
    }

private:
    std::vector<T> values_;
};

}  // namespace bench
