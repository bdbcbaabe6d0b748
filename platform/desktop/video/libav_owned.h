// Ownership of libav's objects, whose free functions take the address of the pointer and clear it.
#pragma once

#include <memory>

namespace dwellmix {

template <class T, void (*Free)(T**)>
struct LibavFreer {
    void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using LibavOwned = std::unique_ptr<T, LibavFreer<T, Free>>;

}  // namespace dwellmix
