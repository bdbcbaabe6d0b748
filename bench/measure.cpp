/*
 * Measures work by time, by calls of `operator new` and by resident memory. The replaced `operator
 * new` raises a counter of its own thread, and AllocationsOf takes the difference across the work,
 * so what other threads allocate meanwhile is not counted. Memory is read from Linux's
 * /proc/self/status.
 */
#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace dwellmix::bench {
namespace {

constexpr int kWarmUpRuns = 12;

thread_local long allocations = 0;

double MegabytesOfStatus(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmRSS:   20480 kB" gives 20: `stod` skips the blanks and stops before
        // the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell this process's memory");
}

}  // namespace

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TypicalSecondsOf(const std::function<void()>& work, int runs) {
    for (int i = 0; i < kWarmUpRuns; ++i) work();
    std::vector<double> times(runs);
    for (double& time : times) time = SecondsOf(work);
    std::ranges::sort(times);
    // With 100 runs this is the 51st fastest. `runs` must be at least 1, or there is no element to
    // read.
    return times[times.size() / 2];
}

long AllocationsOf(const std::function<void()>& work) {
    const long before = allocations;
    work();
    return allocations - before;
}

double Megabytes() {
    return MegabytesOfStatus("VmRSS:");
}

double PeakMegabytes() {
    return MegabytesOfStatus("VmHWM:");
}

}  // namespace dwellmix::bench

// Not inlined, or g++ takes the `free` for a mismatch with `new`.
[[gnu::noinline]] void* operator new(std::size_t bytes) {
    ++dwellmix::bench::allocations;
    // `malloc(0)` may answer null, which the next line would take for exhausted memory.
    void* memory = std::malloc(std::max<std::size_t>(bytes, 1));
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*bytes*/) noexcept {
    std::free(memory);
}
