/*
 * Turns a reason for failure into fixed English text, returned as a view of a literal, which stays
 * valid throughout the run.
 */
#include "platform/purchasing.h"

namespace dwellmix {

std::string_view NameOf(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::StoreUnavailable: return "Store unavailable";
        case PurchaseFailure::UnknownProduct: return "Unknown product";
        case PurchaseFailure::Cancelled: return "Cancelled";
        case PurchaseFailure::Declined: return "Declined";
        case PurchaseFailure::Deferred: return "Deferred";
    }
    // Reached by a number that matches no enumerator.
    return "Unknown";
}

}  // namespace dwellmix
