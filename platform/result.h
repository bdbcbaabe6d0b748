// The outcome of something that outside input can make fail: a value, or a sentence that says what went wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace dwellmix {

struct Failure {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result() : value_(T{}) {}
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }
    /// Empty after a success.
    const std::string& Error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

/// A result without a value: `return {};` is success.
using Outcome = Result<std::monostate>;

}  // namespace dwellmix
