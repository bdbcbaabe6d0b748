/*
 * Bakes recipes on a pool of threads into a cache folder where each result is a file named by its
 * recipe's key. A file that exists counts as finished, so Bake only renews its time and moves on.
 * Result reads such a file back, and ClearStale goes by the times that Bake renews.
 */
#include "tools/baker/oven.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace dwellmix::baker {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kShelfLife{30};

/// Marks the file as used now; false when it is not there.
bool Touch(const Path& file) {
    std::error_code error;
    // Doubles as the test for existence: a missing file sets the error.
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
    return !error;
}

}  // namespace

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

int Oven::Bake(const std::vector<const Recipe*>& recipes) const {
    std::atomic<std::size_t> next = 0;
    std::atomic<int> made = 0;
    std::mutex failuresLock;
    std::vector<std::string> failures;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, and a worker stops at the first index
        // past the end.
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            const Path file = cache_ / recipes[i]->key;
            if (Touch(file)) continue;
            try {
                // WriteFile renames a complete draft into place, which is what lets Touch take
                // mere existence as proof of a result.
                WriteFile(file, recipes[i]->make());
                ++made;
            } catch (const std::exception& failure) {
                // An exception that left the thread would end the program, so it is noted and the
                // other recipes go on.
                const std::scoped_lock lock(failuresLock);
                failures.emplace_back(failure.what());
            }
        }
    };

    // hardware_concurrency may return 0 when the count is unknown.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
    return made;
}

std::string Oven::Result(const Recipe& recipe) const {
    return ReadFile(cache_ / recipe.key);
}

void Oven::ClearStale() const {
    const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
    // Another bake may be renaming or deleting files here at the same time.
    std::error_code gone;
    for (const auto& entry : fs::directory_iterator(cache_, gone)) {
        const auto used = entry.last_write_time(gone);
        // An entry that vanished meanwhile sets `gone` and is skipped.
        if (!gone && used < oldest) fs::remove(entry, gone);
    }
}

}  // namespace dwellmix::baker
