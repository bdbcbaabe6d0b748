#include "platform/standin/test_accounts.h"

#include <fmt/core.h>

namespace dwellmix {
namespace {

constexpr TestAccount kAccounts[] = {{"Alex", "Alex Tester", Colour::Hex(0x4BAEF2)},
                                     {"Sam", "Sam Tester", Colour::Hex(0xFF98B5)}};

}  // namespace

std::span<const TestAccount> TestAccounts() {
    return kAccounts;
}

const TestAccount* FindTestAccount(std::string_view id) {
    for (const TestAccount& account : kAccounts) {
        if (account.id == id) return &account;
    }
    return nullptr;
}

ProviderToken ProviderToken::Parse(std::string_view provider, std::string_view text) {
    for (const TestAccount& account : kAccounts) {
        const std::string head = ProviderToken{&account}.Text(provider);
        if (text.starts_with(head)) return {&account, std::string(text.substr(head.size()))};
    }
    return {};
}

std::string ProviderToken::Text(std::string_view provider) const {
    return fmt::format("test-token~{}~{}~{}", provider, account->id, nonce);
}

}  // namespace dwellmix
