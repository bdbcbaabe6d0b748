// The identity tokens that the stand-in cloud has handed out. Each vouches for one user for an hour, and is forgotten
// once it has expired, so that a server that runs for days holds only the tokens of the last hour.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace dwellmix {

class IdTokens {
public:
    using Time = std::chrono::system_clock::time_point;
    static constexpr std::chrono::seconds kLife = std::chrono::hours(1);

    /// A new token for the user, good from `now` for `kLife`.
    std::string Issue(const std::string& user, Time now);
    /// Whether the token is good at `now` and was issued to the user.
    bool Vouch(const std::string& token, const std::string& user, Time now) const;
    /// Those not yet forgotten.
    std::size_t Count() const { return grants_.size(); }

private:
    struct Grant {
        std::string user;
        Time end;
    };

    std::map<std::string, Grant> grants_;
};

}  // namespace dwellmix
