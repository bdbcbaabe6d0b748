#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/standin/id_tokens.h"
#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"
#include "platform/standin/test_accounts.h"

namespace dwellmix {
namespace {

using Json = nlohmann::ordered_json;
using Texts = std::map<std::string, std::string>;
using Time = std::chrono::system_clock;

constexpr std::size_t kUserIdLength = 28;

ServerReply PermissionDenied() {
    return {401, R"({"error":"Permission denied"})"};
}

/// The database keeps no null, and so no list or object with nothing else in it.
void Prune(Json& value) {
    if (!value.is_structured()) return;
    Json kept;
    std::size_t index = 0;
    for (auto child = value.begin(); child != value.end(); ++child, ++index) {
        Prune(*child);
        if (!child->is_null()) (value.is_array() ? kept[index] : kept[child.key()]) = std::move(*child);
    }
    value = std::move(kept);
}

/// Sessions end with the server; the records do not.
class Accounts {
public:
    explicit Accounts(const FileStore& files) : files_(files) {}

    ServerReply SignIn(const ServerRequest& request) {
        auto body = FromJson<std::map<std::string, RawJson>>(request.body).ValueOr({});
        auto form = ParseQuery(FromJson<std::string>(body["postBody"].text).ValueOr(""));
        const std::string provider = form["providerId"];
        const bool isApple = provider == ProviderToken::kApple;
        if (!isApple && provider != ProviderToken::kFacebook) return ServerReply::Error(400, "INVALID_PROVIDER_ID");

        const auto token = ProviderToken::Parse(provider, form[isApple ? "id_token" : "access_token"]);
        if (!token.account) return ServerReply::Error(400, "INVALID_IDP_RESPONSE");
        if (isApple && !Admit(token, form["nonce"])) return ServerReply::Error(400, "MISSING_OR_INVALID_NONCE");

        const std::string user = Sha256Hex(provider + token.account->id).substr(0, kUserIdLength);
        const std::string refreshToken = "refresh~" + SecureRandomToken();
        refreshTokens_[refreshToken] = user;
        return {.body = ToJson(Texts{{"localId", user},
                                     {"email", token.account->id + std::string("@example.com")},
                                     {"idToken", idTokens_.Issue(user, Time::now())},
                                     {"refreshToken", refreshToken},
                                     {"expiresIn", std::to_string(IdTokens::kLife.count())}})};
    }

    ServerReply Renew(const ServerRequest& request) {
        auto form = ParseQuery(request.body);
        if (form["grant_type"] != "refresh_token") return ServerReply::Error(400, "INVALID_GRANT_TYPE");
        const auto known = refreshTokens_.find(form["refresh_token"]);
        if (known == refreshTokens_.end()) return ServerReply::Error(400, "INVALID_REFRESH_TOKEN");
        return {.body = ToJson(Texts{{"user_id", known->second},
                                     {"id_token", idTokens_.Issue(known->second, Time::now())},
                                     {"refresh_token", known->first},
                                     {"expires_in", std::to_string(IdTokens::kLife.count())}})};
    }

    ServerReply Read(const ServerRequest& request) {
        if (!IsOwner(request)) return PermissionDenied();
        if (!FileExists(RecordPath(request))) return {.body = "null"};
        const auto record = ReadFile(RecordPath(request));
        return record ? ServerReply{.body = *record} : ServerReply::Error(500, record.Error());
    }

    ServerReply Write(const ServerRequest& request) {
        if (!IsOwner(request)) return PermissionDenied();
        // Our own reader goes first: it refuses a text that is nested too deeply to walk.
        const bool isSound = request.body == "null" || FromJson<RawJson>(request.body);
        Json value = Json::parse(isSound ? request.body : "", nullptr, false);
        if (value.is_discarded()) return {400, R"({"error":"Invalid data; couldn't parse JSON"})"};
        Prune(value);
        const std::string text = value.dump();
        const auto written = WriteFile(RecordPath(request), text);
        return written ? ServerReply{.body = text} : ServerReply::Error(500, written.Error());
    }

private:
    /// A new identity token must come with the nonce that it vouches for. One that has done so may come back with any,
    /// as it does at a quick login.
    bool Admit(const ProviderToken& token, const std::string& rawNonce) const {
        const std::string mark = files_.DataPath("admitted/" + Sha256Hex(token.Text(ProviderToken::kApple)));
        return FileExists(mark) || (Sha256Hex(rawNonce) == token.nonce && WriteFile(mark, ""));
    }

    bool IsOwner(const ServerRequest& request) const {
        return idTokens_.Vouch(request.Query("auth"), request.captures[0], Time::now());
    }

    std::string RecordPath(const ServerRequest& request) const {
        return files_.DataPath("database/" + request.captures[0] + ".json");
    }

    const FileStore& files_;
    IdTokens idTokens_;
    Texts refreshTokens_;
};

}  // namespace

void AddAccountRoutes(StandInServer& server) {
    const auto accounts = std::make_shared<Accounts>(server.Files());
    server.On(HttpMethod::Post, "/v1/accounts:signInWithIdp", std::bind_front(&Accounts::SignIn, accounts));
    server.On(HttpMethod::Post, "/v1/token", std::bind_front(&Accounts::Renew, accounts));
    server.On(HttpMethod::Get, "/*.json", std::bind_front(&Accounts::Read, accounts));
    server.On(HttpMethod::Put, "/*.json", std::bind_front(&Accounts::Write, accounts));
}

}  // namespace dwellmix
