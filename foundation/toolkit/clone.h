// Deep copies of records that share parts with their plain copies.
#pragma once

#include "platform/json.h"

namespace dwellmix::ToolHelper {

template <class T>
T CloneJson(const T& source) {
    return *FromJson<T>(ToJson(source));
}

/// Null for null.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    return source ? std::make_shared<T>(CloneJson(*source)) : nullptr;
}

}  // namespace dwellmix::ToolHelper
