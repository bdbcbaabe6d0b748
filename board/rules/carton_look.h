// Which of the carton pictures a sealed item wears.
#pragma once

#include <cstddef>
#include <string_view>

namespace dwellmix {

/// The same carton always gets the same one of `looks` pictures, in every run, so the board does not reshuffle its
/// cartons each time it is shown; different cartons spread evenly over the pictures.
std::size_t CartonLook(std::string_view instanceID, std::size_t looks);

}  // namespace dwellmix
