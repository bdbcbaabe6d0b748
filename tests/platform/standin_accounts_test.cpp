// The stand-in cloud refuses what the real service refuses, with the same codes in the same envelope.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/standin/pruned_json.h"
#include "platform/standin/stand_in_server.h"
#include "platform/standin/test_accounts.h"
#include "platform/url.h"
#include "tests/support/temp_folder.h"

namespace dwellmix {
namespace {

using Json = nlohmann::json;

// The key has to be there and not empty; which one it is does not matter to these tests.
constexpr char kSignIn[] = "/v1/accounts:signInWithIdp?key=k";
constexpr char kRenew[] = "/v1/token?key=k";

std::string AppleToken(const TestAccount* account = FindTestAccount("Sam")) {
    // The token carries the hash of the nonce, while the request carries the nonce itself. The two
    // match only as long as this word and the default in ApplePostBody are the same.
    return ProviderToken{account, Sha256Hex("raw")}.Text(ProviderToken::kApple);
}

std::string SignInBody(const std::string& postBody, bool withRequestUri = true) {
    Json body{{"postBody", postBody}, {"returnSecureToken", true}};
    // Leaving the field out altogether is what brings the refusal MISSING_REQUEST_URI.
    if (withRequestUri) body["requestUri"] = "http://localhost";
    return body.dump();
}

std::string ApplePostBody(const std::string& token, const char* nonce = "raw") {
    // The token is escaped because it stands in a form, where an & or = of its own would be read
    // as the start of another field.
    return fmt::format("id_token={}&nonce={}&providerId=apple.com", EscapeUrl(token), nonce);
}

/// The status and the message, or the database's error text.
std::string Said(const ServerReply& reply) {
    // Parses without exceptions: a body that is not JSON gives a discarded value, which is no
    // object and so is reported as it stands.
    const Json body = Json::parse(reply.body, nullptr, false);
    // Asks for the key before reading it, because indexing a const object with a missing key is
    // undefined. An answer without an error goes on as a whole.
    const Json& error = body.is_object() && body.contains("error") ? body["error"] : body;
    // A success that is an object has no message and gives "200 ". The database's errors are plain
    // strings, and dump keeps their quotes, as in 401 "Permission denied".
    const std::string message = error.is_object() ? error.value("message", "") : error.dump();
    // Cuts a message of the form "CODE : details" down to its code. Without " :" find returns
    // npos, and substr then keeps it all.
    return fmt::format("{} {}", reply.status, message.substr(0, message.find(" :")));
}

class StandInAccounts : public testing::Test {
protected:
    ServerReply Post(const std::string& target, const std::string& body) {
        return server.Handle(HttpMethod::Post, target, body);
    }
    Json SignedIn() { return Json::parse(Post(kSignIn, SignInBody(ApplePostBody(AppleToken()))).body); }

    // Declared before the server, whose constructor needs the path, and so also destroyed after
    // it.
    TempFolder folder;
    StandInServer server{folder.Path(), folder.Path()};
};

TEST_F(StandInAccounts, SignInRefusesWhatTheRealServiceRefuses) {
    const std::string good = SignInBody(ApplePostBody(AppleToken()));
    // Makes a token that is well formed and has the right nonce but names an account the server
    // does not have.
    const TestAccount nobody{"Nobody", "Nobody", {}};
    // These claims name another audience than this game, and the sign-in must fail although issuer
    // and account are right.
    const std::string claims = R"({"iss":"https://appleid.apple.com","aud":"elsewhere","sub":"Sam"})";
    // The last row is the good request itself. Its success shows that the refusals above come from
    // what those rows change or leave out.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"/v1/accounts:signInWithIdp", good, "403 The request is missing a valid API key."},
        {"/v1/accounts:signInWithIdp?key=", good, "403 The request is missing a valid API key."},
        {kSignIn, SignInBody(ApplePostBody(AppleToken()), false), "400 MISSING_REQUEST_URI"},
        {kSignIn, "nonsense", "400 Invalid JSON payload received."},
        {kSignIn, SignInBody("id_token=" + AppleToken()), "400 INVALID_CREDENTIAL_OR_PROVIDER_ID"},
        {kSignIn, SignInBody("id_token=" + AppleToken() + "&providerId=example.org"), "400 OPERATION_NOT_ALLOWED"},
        {kSignIn, SignInBody(ApplePostBody("test-token~apple.com~Sam~" + Sha256Hex("raw"))),
         "400 INVALID_IDP_RESPONSE"},
        {kSignIn, SignInBody(ApplePostBody(claims)), "400 INVALID_IDP_RESPONSE"},
        {kSignIn, SignInBody(ApplePostBody(AppleToken(&nobody))), "400 INVALID_IDP_RESPONSE"},
        {kSignIn, SignInBody(ApplePostBody(AppleToken(), "")), "400 MISSING_OR_INVALID_NONCE"},
        {kSignIn, good, "200 "},
    };
    for (const auto& [target, body, said] : cases) EXPECT_EQ(Said(Post(target, body)), said) << target << " " << body;

    // The envelope repeats the HTTP status as a number and as a name, and gives a reason in its
    // list of errors.
    const Json refused = Json::parse(Post("/v1/accounts:signInWithIdp", good).body)["error"];
    EXPECT_EQ(refused["status"], "PERMISSION_DENIED");
    EXPECT_EQ(refused["errors"][0]["reason"], "forbidden");
    EXPECT_EQ(refused["code"], 403);
    const Json answer = SignedIn();
    EXPECT_EQ(answer["email"], "Sam@example.com");
    // A string, not a number, giving the lifetime of the token in seconds.
    EXPECT_EQ(answer["expiresIn"], "3600");
}

TEST_F(StandInAccounts, AJsonTokenOfThisGameCountsAsMuchAsAWebToken) {
    // The braces of the JSON are doubled because fmt reads single ones as places to fill in.
    const std::string claims =
        fmt::format(R"({{"iss":"https://appleid.apple.com","aud":"{}","sub":"Sam","nonce":"{}"}})",
                    ProviderToken::kAudience, Sha256Hex("raw"));
    const auto parsed = ProviderToken::Parse(ProviderToken::kApple, claims);
    // Compares pointers: the parser must return the very entry of the account table, not an equal
    // copy.
    EXPECT_EQ(parsed.account, FindTestAccount("Sam"));
    EXPECT_EQ(parsed.nonce, Sha256Hex("raw"));
    // Takes the same claims, but under another provider their issuer no longer fits, so no account
    // comes back.
    EXPECT_FALSE(ProviderToken::Parse(ProviderToken::kFacebook, claims).account) << "another issuer";
    EXPECT_FALSE(
        ProviderToken::Parse(ProviderToken::kApple, "e30." + AppleToken().substr(AppleToken().find('.'))).account)
        << "a header that does not say it is unsigned";
}

TEST_F(StandInAccounts, RenewalSaysWhatIsAmissInTheRealServicesCodes) {
    // Used for all the rows below. The last two both succeed with it, so renewing does not use the
    // token up, and a form and a JSON body are both understood.
    const std::string refresh = SignedIn()["refreshToken"];
    const std::string form = "grant_type=refresh_token&refresh_token=" + EscapeUrl(refresh);
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"/v1/token", form, "403 The request is missing a valid API key."},
        {kRenew, "refresh_token=" + EscapeUrl(refresh), "400 MISSING_GRANT_TYPE"},
        {kRenew, "grant_type=password&refresh_token=" + EscapeUrl(refresh), "400 INVALID_GRANT_TYPE"},
        {kRenew, "grant_type=refresh_token", "400 MISSING_REFRESH_TOKEN"},
        {kRenew, "grant_type=refresh_token&refresh_token=forged", "400 INVALID_REFRESH_TOKEN"},
        {kRenew, form, "200 "},
        {kRenew, Json{{"grant_type", "refresh_token"}, {"refresh_token", refresh}}.dump(), "200 "},
    };
    for (const auto& [target, body, said] : cases) EXPECT_EQ(Said(Post(target, body)), said) << target << " " << body;
}

TEST_F(StandInAccounts, TheDatabaseAnswersNullForAMissingChildAndRefusesABadAuth) {
    const Json answer = SignedIn();
    // The record's address is made from the account's own id. A valid token opens this one, but
    // not the one of somebody else in the last row.
    const std::string child = "/" + answer["localId"].get<std::string>() + ".json";
    const std::string token = EscapeUrl(answer["idToken"].get<std::string>());
    // A token that cannot be read is told apart from a missing one by the message, though both
    // give 401.
    const std::tuple<std::string, const char*> cases[] = {
        {child + "?auth=" + token, "200 null"},
        {child + "?ns=demo&auth=" + token, "200 null"},
        {child + "?auth=forged", "401 \"Could not parse auth token.\""},
        {child, "401 \"Permission denied\""},
        {"/someone.json?auth=" + token, "401 \"Permission denied\""},
    };
    for (const auto& [target, said] : cases)
        EXPECT_EQ(Said(server.Handle(HttpMethod::Get, target, "")), said) << target;
}

TEST_F(StandInAccounts, ATokenExpiresAnHourAfterItsIssueByTheServersClock) {
    auto now = std::chrono::system_clock::time_point{} + std::chrono::years(40);
    // Set before the sign-in, so that the token is issued by this clock. It is captured by
    // reference, so moving now on moves the server's time as well.
    server.now = [&] { return now; };
    const Json answer = SignedIn();
    const std::string record =
        "/" + answer["localId"].get<std::string>() + ".json?auth=" + EscapeUrl(answer["idToken"].get<std::string>());
    // The steps add up: the first asks 59 minutes after the issue, the second at exactly 60, when
    // the token is no longer valid.
    const std::pair<std::chrono::minutes, const char*> cases[] = {
        {std::chrono::minutes(59), "200 null"},
        {std::chrono::minutes(1), "401 \"Permission denied\""},
    };
    for (const auto& [later, said] : cases) {
        now += later;
        EXPECT_EQ(Said(server.Handle(HttpMethod::Get, record, "")), said);
    }
}

TEST_F(StandInAccounts, TheDatabaseKeepsNoNullNorWhatHoldsNothingElse) {
    const Json answer = SignedIn();
    const std::string record =
        "/" + answer["localId"].get<std::string>() + ".json?auth=" + EscapeUrl(answer["idToken"].get<std::string>());
    // A null goes, and so does an object or array that is empty or has nothing else left in it;
    // false and 0 stay. In an array the gaps before the last kept element stay as null, so
    // [1,null,3,null,{}] becomes [1,null,3]. Of a key given twice the later value counts, even if
    // it is a null. Nesting 100 deep is refused like broken JSON.
    const std::tuple<std::string, std::string> cases[] = {
        {R"({"a":null,"b":1,"c":"x"})", R"(200 {"b":1,"c":"x"})"},
        {R"({"a":{},"b":[],"c":{"d":null}})", "200 null"},
        {R"([1,null,3,null,{}])", "200 [1,null,3]"},
        {R"({"k":{"x":null,"y":[null,{"z":null}],"w":[2,{"v":false}]},"u":0.5})",
         R"(200 {"k":{"w":[2,{"v":false}]},"u":0.5})"},
        {"null", "200 null"},
        {R"([[null],[],{"a":[null]},2,[null,null]])", "200 [null,null,null,2]"},
        {R"({"a":null,"b":1,"a":2,"c":{"d":[],"d":3}})", R"(200 {"a":2,"b":1,"c":{"d":3}})"},
        {R"({"a":null,"b":1,"a":null})", R"(200 {"b":1})"},
        {R"( {"t\u00e9\n\"x\/": "\u0001\u007f\ud83d\ude00\\",
             "n": [-0, 1.0, 1e300, 12345678901234567890, -9e-7, 0.1, -1.5e-320]} )",
         "200 {\"t\xC3\xA9\\n\\\"x/\":\"\\u0001\x7F\xF0\x9F\x98\x80\\\\\","
         "\"n\":[0,1.0,1e+300,12345678901234567890,-9e-07,0.1,-1.5e-320]}"},
        {std::string(100, '[') + std::string(100, ']'), R"(400 {"error":"Invalid data; couldn't parse JSON"})"},
        {R"({"a":)", R"(400 {"error":"Invalid data; couldn't parse JSON"})"},
    };
    for (const auto& [body, said] : cases) {
        const ServerReply reply = server.Handle(HttpMethod::Put, record, body);
        // Compares the raw answer to the write, which repeats what was kept, so number formats,
        // escapes and the order of keys count too.
        EXPECT_EQ(fmt::format("{} {}", reply.status, reply.body), said) << body;
    }
}

// What the database keeps of an upload, as a tree of the library's would keep it: the server reads an upload into a
// document of its own, and leaves to the library only what the document would read otherwise, such as a key twice.
TEST(PrunedJson, KeepsWhatATreeKeepsOfAnyUpload) {
    // The library's tree gives the expected result. "(refused)" is not valid JSON, so a refusal
    // cannot be mistaken for an upload that was kept.
    const auto pruned = [](const std::string& text) { return PrunedJsonByTree(text).value_or("(refused)"); };
    // The standard fixes the sequence of this generator for a given seed, so an upload that fails
    // comes up again in the next run.
    std::mt19937 dice(11);
    // Uses a plain remainder, since the standard's distributions may give different numbers from
    // one library to another. below must be more than zero.
    const auto pick = [&](int below) { return int(dice() % unsigned(below)); };
    // The last five need more than copying, because of escapes or letters outside ASCII. The
    // generator leaves out exactly those five for plain uploads, so a new plain value belongs in
    // front of them.
    const std::vector<std::string> scalars = {"null",
                                              "true",
                                              "false",
                                              "0",
                                              "-0",
                                              "7",
                                              "-12",
                                              "18446744073709551615",
                                              "-9223372036854775808",
                                              "1.0",
                                              "0.25",
                                              "-0.0",
                                              "1e300",
                                              "-9e-7",
                                              "750000000.125",
                                              "1.5E+3",
                                              R"("")",
                                              R"("20_4_2")",
                                              R"("a0c3e51f9b2d4e6f8a1b3c5d7e9f0a2b")",
                                              R"("t\u00e9")",
                                              "\"\xC3\xA9\"",
                                              R"("q\"")",
                                              R"("a longer text, with a quote \" far in")",
                                              "\"a longer text, with a letter \xC3\xA9 far in\""};
    // With six keys and up to five members in an object, the same key often comes twice.
    const std::vector<std::string> keys = {R"("ID")", R"("Point")", R"("X")",
                                           R"("")",   R"("Stack")", R"("Type8SlotIDs")"};
    bool plainOnly = false;
    // A lambda has no name for itself inside its body, so it is handed in as self to call itself
    // for nested values.
    const auto value = [&](const auto& self, int depth) -> std::string {
        // One in four is a scalar, one an array and two an object. Below six nested containers it
        // is always a scalar, which ends the recursion.
        const int kind = depth > 5 ? 0 : pick(4);
        // Now and then puts white space around scalars, before colons and after closing brackets,
        // where a parser has to skip it.
        const std::string space = pick(8) == 0 ? " \n" : "";
        std::string text;
        // Half the uploads hold plain texts alone, as the game's mostly do.
        if (kind == 0) return space + scalars[std::size_t(pick(int(scalars.size()) - (plainOnly ? 5 : 0)))] + space;
        // Zero is among the counts, so empty arrays and objects come up as well.
        const int count = pick(6);
        text = kind == 1 ? "[" : "{";
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += ',';
            if (kind != 1) text += keys[std::size_t(pick(int(keys.size())))] + space + ':';
            text += self(self, depth + 1);
        }
        return text + (kind == 1 ? "]" : "}") + space;
    };
    for (int upload = 0; upload < 3000; ++upload) {
        // Set before the text is made, as the generator reads it by reference. Even uploads are
        // the plain ones.
        plainOnly = upload % 2 == 0;
        const std::string text = value(value, 0);
        EXPECT_EQ(PrunedJson(text).value_or("(refused)"), pruned(text)) << text;
    }
    // Sixty-four levels must still give the same as the tree, while one level more is among the
    // refusals below.
    const std::string deepest = std::string(64, '[') + "1" + std::string(64, ']');
    EXPECT_EQ(PrunedJson(deepest).value_or("(refused)"), pruned(deepest));
    // Checked against a plain refusal rather than against the tree. Among them are a number too
    // large for a double, a bare control character inside a string, and a second value after the
    // first.
    for (const std::string& refused :
         std::vector<std::string>{"[1,]", "{\"a\" 1}", "[01]", "[1.]", "[-]", "[+1]", "[1e400]", "[\"\x01\"]", "[nul]",
                                  "[1] 2", "", "[\"open]", std::string(65, '[') + std::string(65, ']')}) {
        EXPECT_EQ(PrunedJson(refused), std::nullopt) << refused;
    }
}

}  // namespace
}  // namespace dwellmix
