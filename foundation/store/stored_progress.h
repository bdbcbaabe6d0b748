// The stored preferences that several floors read: how the player is logged in, and the task finished last.
#pragma once

#include <string>

#include "platform/preferences.h"

namespace dwellmix {

inline constexpr char kLoginTypeKey[] = "LOGIN_TYPE";
inline constexpr char kTaskPlayedKey[] = "task_played";

enum class LoginType { None = 0, Facebook = 1, Declined = 2, Apple = 3 };

inline LoginType StoredLoginType() {
    return LoginType(platform::Prefs().GetInt(kLoginTypeKey));
}

inline void StoreLoginType(LoginType type) {
    platform::Prefs().SetInt(kLoginTypeKey, int(type));
}

inline bool IsLoggedIn() {
    return StoredLoginType() == LoginType::Facebook || StoredLoginType() == LoginType::Apple;
}

/// As analytics are told it.
inline std::string LastPlayedTask() {
    return platform::Prefs().GetString(kTaskPlayedKey, "0_0_0");
}

}  // namespace dwellmix
