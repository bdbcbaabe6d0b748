/*
 * Takes reports and one gift code, with its state kept in files under the data folder. A report is
 * checked to be JSON and appended to a log with the kind from its address. A gift code is compared
 * with the sample, and an empty file then marks the device as served, so the mark outlasts a
 * restart.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

constexpr std::streamoff kMaxLogBytes = 1 << 20;

constexpr char kSampleCode[] = "WELCOMEHOME";
constexpr char kSampleGift[] = R"({"code":0,"result":{"giftType":0,"message":"","gift":[)"
                               R"({"Key":"20_4_1","Value":"500"},{"Key":"35_4_1","Value":"25"},)"
                               R"({"Key":"23_6_1","Value":"1"}]}})";

ServerReply Record(const FileStore& files, const ServerRequest& request) {
    if (!FromJson<RawJson>(request.body)) return ServerReply::Error(400, "The report is not JSON.");
    const std::string path = files.DataPath("reports.jsonl");
    std::error_code ignored;
    std::filesystem::create_directories(files.DataFolder(), ignored);
    std::ofstream log(path, std::ios::app);
    log << fmt::format(R"({{"kind":{},"report":{}}})", ToJson(request.captures[0]), request.body) << std::endl;
    // `std::endl` has flushed the stream, so a failed open or write shows here.
    if (!log) return ServerReply::Error(500, "The report cannot be stored.");
    // Past 1 MiB the log becomes ".old" in place of the one before, and the next report starts a
    // new file.
    if (log.tellp() > kMaxLogBytes) std::filesystem::rename(path, path + ".old", ignored);
    return {.body = "{}"};
}

ServerReply Refuse(std::string_view message) {
    return {.body = fmt::format(R"({{"code":1,"result":{{"message":{}}}}})", ToJson(message))};
}

ServerReply CheckGiftCode(const FileStore& files, const ServerRequest& request) {
    // A body that is no object of strings becomes an empty map, and its missing code is refused as
    // unknown.
    auto check = FromJson<std::map<std::string, std::string>>(request.body).ValueOr({});
    if (check["code"] != kSampleCode) return Refuse("We don't know this code.");
    // The hash turns a device id of whatever length and characters into one plain file name.
    const std::string mark = files.DataPath("redeemed/" + Sha256Hex(check["deviceId"]));
    if (FileExists(mark)) return Refuse("This code has already been used.");
    // Marked before the gift is sent: if the mark cannot be written, no gift goes out.
    const auto marked = WriteFile(mark, "");
    return marked ? ServerReply{.body = kSampleGift} : ServerReply::Error(500, marked.Error());
}

}  // namespace

void AddReportRoutes(StandInServer& server) {
    // Without `std::cref`, `bind_front` would try to store a copy of the file store.
    server.On(HttpMethod::Post, "/api/user/*", std::bind_front(Record, std::cref(server.Files())));
    server.On(HttpMethod::Post, "/api/giftcodev2/check", std::bind_front(CheckGiftCode, std::cref(server.Files())));
}

}  // namespace dwellmix
