/*
 * Keeps a map from each random token to its user and its end; issuing sweeps out the expired ones,
 * so that checking changes nothing.
 */
#include "platform/standin/id_tokens.h"

#include "platform/crypto.h"

namespace dwellmix {

std::string IdTokens::Issue(const std::string& user, Time now) {
    std::erase_if(grants_, [now](const auto& token) { return token.second.end <= now; });
    std::string token = "id~" + SecureRandomToken();
    grants_[token] = {user, now + kLife};
    return token;
}

bool IdTokens::Vouch(const std::string& token, const std::string& user, Time now) const {
    const auto known = grants_.find(token);
    // The end itself no longer counts, in step with the sweep's `<=`.
    return known != grants_.end() && known->second.user == user && now < known->second.end;
}

}  // namespace dwellmix
