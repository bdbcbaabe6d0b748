#include <chrono>
#include <memory>
#include <optional>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/standin/id_tokens.h"
#include "platform/standin/pruned_json.h"
#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"
#include "platform/standin/test_accounts.h"

namespace dwellmix {
namespace {

using Texts = std::map<std::string, std::string>;

constexpr std::size_t kUserIdLength = 28;

ServerReply PermissionDenied() {
    return {401, R"({"error":"Permission denied"})"};
}

/// What the identity tokens of this server look like.
bool IsIdTokenForm(std::string_view text) {
    constexpr std::string_view kHead = "id~";
    return text.starts_with(kHead) && text.size() == kHead.size() + 32 &&
           text.substr(kHead.size()).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Both addresses of the authentication ask for the project's key, which any text passes here.
ServerReply MissingKey() {
    return ServerReply::Error(403, "The request is missing a valid API key.", "PERMISSION_DENIED");
}

struct SignInBody {
    std::string postBody;
    std::string requestUri;
    bool returnSecureToken = false;

    void Fields(JsonFields& field) {
        field("postBody", postBody);
        field("requestUri", requestUri);
        field("returnSecureToken", returnSecureToken);
    }
};

/// Sessions end with the server; the records do not.
class Accounts {
public:
    explicit Accounts(const StandInServer& server) : server_(server), files_(server.Files()) {}

    ServerReply SignIn(const ServerRequest& request) {
        if (request.Query("key").empty()) return MissingKey();
        const auto body = FromJson<SignInBody>(request.body);
        if (!body) return ServerReply::Error(400, "Invalid JSON payload received.", "INVALID_ARGUMENT");
        if (body->requestUri.empty()) return ServerReply::Error(400, "MISSING_REQUEST_URI");
        auto form = ParseQuery(body->postBody);
        const std::string provider = form["providerId"];
        if (provider.empty()) {
            return ServerReply::Error(400, "INVALID_CREDENTIAL_OR_PROVIDER_ID : Invalid IdP response/credential");
        }
        const bool isApple = provider == ProviderToken::kApple;
        if (!isApple && provider != ProviderToken::kFacebook) {
            return ServerReply::Error(400, "OPERATION_NOT_ALLOWED : The identity provider configuration is not found.");
        }

        // As the real service does, the refusal quotes what it could not read.
        const std::string text = form[isApple ? "id_token" : "access_token"];
        const auto token = ProviderToken::Parse(provider, text);
        if (!token.account) return ServerReply::Error(400, "INVALID_IDP_RESPONSE : Unable to parse id_token: " + text);
        if (isApple && !Admit(token, form["nonce"])) return ServerReply::Error(400, "MISSING_OR_INVALID_NONCE");

        const std::string user = Sha256Hex(provider + token.account->id).substr(0, kUserIdLength);
        const std::string refreshToken = "refresh~" + SecureRandomToken();
        refreshTokens_[refreshToken] = user;
        return {.body = ToJson(Texts{{"localId", user},
                                     {"email", token.account->id + std::string("@example.com")},
                                     {"idToken", idTokens_.Issue(user, server_.now())},
                                     {"refreshToken", refreshToken},
                                     {"expiresIn", std::to_string(IdTokens::kLife.count())}})};
    }

    /// Takes the form that the client sends, and JSON as the real service does.
    ServerReply Renew(const ServerRequest& request) {
        if (request.Query("key").empty()) return MissingKey();
        auto form = ParseQuery(request.body);
        if (request.body.starts_with('{')) {
            const Texts json = FromJson<Texts>(request.body).ValueOr({});
            form = {json.begin(), json.end()};
        }
        if (form["grant_type"].empty()) return ServerReply::Error(400, "MISSING_GRANT_TYPE");
        if (form["grant_type"] != "refresh_token") return ServerReply::Error(400, "INVALID_GRANT_TYPE");
        if (form["refresh_token"].empty()) return ServerReply::Error(400, "MISSING_REFRESH_TOKEN");
        const auto known = refreshTokens_.find(form["refresh_token"]);
        if (known == refreshTokens_.end()) return ServerReply::Error(400, "INVALID_REFRESH_TOKEN");
        return {.body = ToJson(Texts{{"user_id", known->second},
                                     {"id_token", idTokens_.Issue(known->second, server_.now())},
                                     {"refresh_token", known->first},
                                     {"expires_in", std::to_string(IdTokens::kLife.count())}})};
    }

    ServerReply Read(const ServerRequest& request) {
        if (const auto refusal = Refuse(request, IsOwner(request))) return *refusal;
        if (!FileExists(RecordPath(request))) return {.body = "null"};
        const auto record = ReadFile(RecordPath(request));
        return record ? ServerReply{.body = *record} : ServerReply::Error(500, record.Error());
    }

    ServerReply Write(const ServerRequest& request) {
        if (const auto refusal = Refuse(request, IsOwner(request))) return *refusal;
        // Our own reader refuses a text that is nested too deeply to walk, and so does the server.
        auto text = PrunedJson(request.body);
        if (!text) return {400, R"({"error":"Invalid data; couldn't parse JSON"})"};
        // Requests come one at a time, so each record can be written into the room of the one it replaced last.
        PendingFile file(RecordPath(request), PendingFile::Room::OfTheLast);
        file.Append(*text);
        const auto written = file.Commit();
        return written ? ServerReply{.body = std::move(*text)} : ServerReply::Error(500, written.Error());
    }

private:
    /// A new identity token must come with the nonce that it vouches for. One that has done so may come back with any,
    /// as it does at a quick login.
    bool Admit(const ProviderToken& token, const std::string& rawNonce) const {
        const std::string mark = files_.DataPath("admitted/" + Sha256Hex(token.Text(ProviderToken::kApple)));
        return FileExists(mark) || (Sha256Hex(rawNonce) == token.nonce && WriteFile(mark, ""));
    }

    bool IsOwner(const ServerRequest& request) const {
        return idTokens_.Vouch(request.Query("auth"), request.captures[0], server_.now());
    }

    /// The database tells a text that is no token of its from a token that may not come in.
    static std::optional<ServerReply> Refuse(const ServerRequest& request, bool isOwner) {
        const std::string auth = request.Query("auth");
        if (!auth.empty() && !IsIdTokenForm(auth))
            return ServerReply{401, R"({"error":"Could not parse auth token."})"};
        if (!isOwner) return PermissionDenied();
        return std::nullopt;
    }

    std::string RecordPath(const ServerRequest& request) const {
        return files_.DataPath("database/" + request.captures[0] + ".json");
    }

    const StandInServer& server_;
    const FileStore& files_;
    IdTokens idTokens_;
    Texts refreshTokens_;
};

}  // namespace

void AddAccountRoutes(StandInServer& server) {
    const auto accounts = std::make_shared<Accounts>(server);
    server.On(HttpMethod::Post, "/v1/accounts:signInWithIdp", std::bind_front(&Accounts::SignIn, accounts));
    server.On(HttpMethod::Post, "/v1/token", std::bind_front(&Accounts::Renew, accounts));
    server.On(HttpMethod::Get, "/*.json", std::bind_front(&Accounts::Read, accounts));
    server.On(HttpMethod::Put, "/*.json", std::bind_front(&Accounts::Write, accounts));
}

}  // namespace dwellmix
