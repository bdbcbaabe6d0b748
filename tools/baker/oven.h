// Runs the slow steps of a bake in parallel, and keeps their results in a cache that all build trees share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/baker/io.h"

namespace dwellmix::baker {

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

struct Recipe {
    /// A digest of everything that decides the result.
    std::string key;
    /// May be called on any thread.
    std::function<std::string()> make;
};

class Oven {
public:
    explicit Oven(Path cacheFolder) : cache_(std::move(cacheFolder)) {}

    /// Makes whatever the cache lacks and says how many that were. Throws one error that lists every failure.
    int Bake(const std::vector<const Recipe*>& recipes) const;
    /// The bytes of a recipe that has been baked.
    std::string Result(const Recipe& recipe) const;
    /// Deletes the results that no bake has used for a month.
    void ClearStale() const;

private:
    Path cache_;
};

}  // namespace dwellmix::baker
