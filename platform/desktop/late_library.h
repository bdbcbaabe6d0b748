// Libraries that the program does not link but opens when a feature first needs them, so that they weigh on no start.
#pragma once

#include <string>

namespace dwellmix {

/// Stays open, as what it made may outlive it. Opening one again costs next to nothing.
class LateLibrary {
public:
    explicit LateLibrary(const std::string& name);

    /// Why the library, or a function asked for, did not open; empty while all did.
    const std::string& Error() const { return error_; }

    /// Null when the library has no such function, which `Error` then names.
    template <class Function>
    Function Find(const char* symbol) {
        auto* found = reinterpret_cast<Function>(Address(symbol));
        if (!found && error_.empty()) error_ = name_ + " has no " + symbol;
        return found;
    }

private:
    void* Address(const char* symbol) const;

    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace dwellmix
