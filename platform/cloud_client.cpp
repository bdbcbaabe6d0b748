#include "platform/cloud_client.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/clock.h"
#include "platform/courier.h"
#include "platform/json.h"
#include "platform/json_document.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

constexpr float kTimeoutSeconds = 20;
/// A token this close to its end is renewed before use.
constexpr double kRenewalMargin = 5 * kSecondsPerMinute;
constexpr int kUnauthorised = 401;
constexpr char kNobody[] = "nobody is signed in";
constexpr char kApiKey[] = "firebaseApiKey";

struct SignInRequest {
    std::string postBody;

    void Fields(JsonFields& field) {
        field("postBody", postBody);
        field.Computed("requestUri", std::string("http://localhost"));
        field.Computed("returnSecureToken", true);
    }
};

/// The answer to a sign-in, or to a renewal, which spells the same things in another way.
struct Grant {
    CloudUser user;
    std::string idToken;
    std::string refreshToken;
    double expiresIn = 0;

    void Fields(JsonFields& field) {
        field("localId", user.UserId);
        field("user_id", user.UserId);
        field("email", user.Email);
        field("idToken", idToken);
        field("id_token", idToken);
        field("refreshToken", refreshToken);
        field("refresh_token", refreshToken);
        field("expiresIn", expiresIn);
        field("expires_in", expiresIn);
    }
};

/// The cloud's refusal: {"error": {"message", "status"}} from authentication, {"error": text} from the database.
struct Refusal {
    RawJson error;

    void Fields(JsonFields& field) { field("error", error); }
};

struct RefusalDetail {
    std::string message;
    std::string status;

    void Fields(JsonFields& field) {
        field("message", message);
        field("status", status);
    }
};

/// A code such as "INVALID_IDP_RESPONSE", which stands alone or before a colon, at the start of `text`; or nothing.
std::string_view LeadingCode(std::string_view text) {
    const std::string_view code = text.substr(0, std::min(text.find_first_of(" :"), text.size()));
    const std::string_view rest = text.substr(code.size());
    const bool isCode =
        code.size() > 1 && (rest.empty() || rest.starts_with(':') || rest.starts_with(" :")) &&
        std::isupper(static_cast<unsigned char>(code.front())) &&
        std::ranges::all_of(code, [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
    return isCode ? code : std::string_view();
}

/// The database's refusals are short, fixed sentences.
bool IsPlainSentence(std::string_view text) {
    constexpr std::size_t kLongest = 80;
    return !text.empty() && text.size() <= kLongest && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalpha(c) || std::string_view(" .,;'").find(c) != std::string_view::npos;
    });
}

Result<Grant> ReadGrant(const HttpResponse& response) {
    if (!response.Ok()) return Failure{ExplainRefusal(response)};
    auto grant = FromJson<Grant>(response.body);
    // The parser's own message may quote the answer, tokens and all.
    if (!grant || grant->user.UserId.empty() || grant->idToken.empty()) return Failure{"the answer holds no token"};
    return grant;
}

Result<CloudClient::Snapshot> ReadSnapshot(const HttpResponse& response) {
    if (!response.Ok()) return Failure{ExplainRefusal(response)};
    // Read only to be known as JSON: the record itself is read where it is wanted.
    JsonDocument document;
    // As every reader: what nests too deeply for a walk of its values is not handed to the library.
    if (!document.Parse(response.body) &&
        (JsonNestsTooDeeply(response.body) || !document.ParseThroughLibrary(response.body).empty())) {
        return Failure{"the answer is not JSON"};
    }
    return document.Root().kind == JsonKind::Null ? CloudClient::Snapshot() : response.body;
}

std::string AuthAddress(std::string_view serverKey, std::string_view path) {
    const SettingsTable& settings = platform::Settings();
    return WithQuery(AddressAt(settings.Server(serverKey), path), "key", settings.String(kApiKey));
}

std::string ChildAddress(const std::string& child) {
    return AddressAt(platform::Settings().Server("databaseUrl"), fmt::format("/{}.json", EscapeUrl(child)));
}

HttpRequest Timed(HttpRequest request) {
    request.timeoutSeconds = kTimeoutSeconds;
    return request;
}

}  // namespace

/// One user's tokens. A request keeps to the session that it began in, whoever signs in meanwhile.
class CloudClient::Session : public std::enable_shared_from_this<Session> {
public:
    Session(ICourier& courier, const Grant& grant, DateTime now)
        : user(grant.user), courier_(courier), renewalAddress_(AuthAddress("tokenUrl", "/v1/token")) {
        Keep(grant, now);
    }

    const CloudUser user;

    /// A token that the server turns down before its time is renewed too, once.
    void Send(HttpRequest request, DateTime now, const ICourier::Answered& answered) {
        Send(std::make_shared<const HttpRequest>(std::move(request)), now, answered);
    }

private:
    /// An upload holds a whole save, so its attempts share the one request, and each carries a signed copy of it.
    using SharedRequest = std::shared_ptr<const HttpRequest>;

    void Send(const SharedRequest& request, DateTime now, const ICourier::Answered& answered) {
        if (now >= Current().renewAt) return RenewAndSend(request, now, answered);
        courier_.Carry(Signed(*request), [=, self = shared_from_this()](const HttpResponse& response) {
            response.status == kUnauthorised ? self->RenewAndSend(request, now, answered) : answered(response);
        });
    }

    struct Tokens {
        std::string id;
        std::string refresh;
        DateTime renewAt;
    };

    Tokens Current() const {
        const std::lock_guard lock(mutex_);
        return tokens_;
    }

    void Keep(const Grant& grant, DateTime now) {
        const std::lock_guard lock(mutex_);
        tokens_ = {grant.idToken, grant.refreshToken, now.AddSeconds(grant.expiresIn - kRenewalMargin)};
    }

    HttpRequest Signed(HttpRequest request) const {
        request.url = WithQuery(request.url, "auth", Current().id);
        return Timed(std::move(request));
    }

    void RenewAndSend(const SharedRequest& request, DateTime now, const ICourier::Answered& answered) {
        const HttpRequest renewal{HttpMethod::Post,
                                  renewalAddress_,
                                  {{"Content-Type", "application/x-www-form-urlencoded"}},
                                  "grant_type=refresh_token&refresh_token=" + EscapeUrl(Current().refresh)};
        courier_.Carry(Timed(renewal), [=, self = shared_from_this()](const HttpResponse& response) {
            const auto grant = ReadGrant(response);
            if (!grant) return answered({.error = "the token cannot be renewed: " + grant.Error()});
            self->Keep(*grant, now);
            self->courier_.Carry(self->Signed(*request), answered);
        });
    }

    ICourier& courier_;
    const std::string renewalAddress_;
    mutable std::mutex mutex_;
    Tokens tokens_;
};

std::string ExplainRefusal(const HttpResponse& response) {
    const auto refusal = FromJson<Refusal>(response.body);
    if (!refusal) return response.error;
    std::string said;
    if (const auto detail = FromJson<RefusalDetail>(refusal->error.text)) {
        said = LeadingCode(detail->message);
        if (said.empty()) said = LeadingCode(detail->status);
    } else if (const auto sentence = FromJson<std::string>(refusal->error.text);
               sentence && IsPlainSentence(*sentence)) {
        said = *sentence;
    }
    return said.empty() ? response.error : fmt::format("{}: {}", response.error, said);
}

std::optional<std::string> MissingApiKeyWarning(const SettingsTable& settings) {
    if (!settings.String(kApiKey).empty()) return std::nullopt;
    for (const char* server : {"authUrl", "tokenUrl", "remoteConfigUrl"}) {
        if (!settings.String(server).empty()) {
            return fmt::format("The setting \"{}\" is empty, and {} is set: that server will refuse every request",
                               kApiKey, server);
        }
    }
    return std::nullopt;
}

CloudCredential CloudCredential::Facebook(const std::string& accessToken) {
    return {fmt::format("access_token={}&providerId=facebook.com", EscapeUrl(accessToken))};
}

CloudCredential CloudCredential::Apple(const std::string& identityToken, const std::string& rawNonce,
                                       const std::string& authorizationCode) {
    return {fmt::format("id_token={}&nonce={}&access_token={}&providerId=apple.com", EscapeUrl(identityToken),
                        EscapeUrl(rawNonce), EscapeUrl(authorizationCode))};
}

const CloudUser* CloudClient::CurrentUser() const {
    return session_ ? &session_->user : nullptr;
}

void CloudClient::SignIn(const CloudCredential& credential, std::function<void(const Result<CloudUser>&)> done) {
    const auto request = HttpRequest::PostJson(AuthAddress("authUrl", "/v1/accounts:signInWithIdp"),
                                               ToJson(SignInRequest{credential.postBody}));
    courier_.Carry(Timed(request), [this, &queue = mainThread_, done = std::move(done)](const HttpResponse& response) {
        queue.Post([this, done, grant = ReadGrant(response)] {
            if (!grant) return done(Failure{grant.Error()});
            session_ = std::make_shared<Session>(courier_, *grant, platform::Clock().UtcNow());
            done(grant->user);
        });
    });
}

void CloudClient::Read(const std::string& child, std::function<void(const Result<Snapshot>&)> done) {
    if (!session_) return mainThread_.Post([done = std::move(done)] { done(Failure{kNobody}); });
    session_->Send(HttpRequest::Get(ChildAddress(child)), platform::Clock().UtcNow(),
                   [&queue = mainThread_, done = std::move(done)](const HttpResponse& response) {
                       queue.Post([done, snapshot = ReadSnapshot(response)] { done(snapshot); });
                   });
}

void CloudClient::Write(const std::string& child, std::string json) {
    const auto report = [](const HttpResponse& response) {
        if (!response.Ok()) LogWarning("The cloud copy was not written: {}", ExplainRefusal(response));
    };
    if (!session_) return report({.error = kNobody});
    session_->Send(HttpRequest::PutJson(ChildAddress(child), std::move(json)), platform::Clock().UtcNow(), report);
}

}  // namespace dwellmix
