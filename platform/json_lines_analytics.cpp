/*
 * Turns an event or a user property into one JSON object with a UTC time, a name and its
 * parameters, and appends it as a line to a file. Both entry points go through `Append`, which
 * builds the line first, moves a full file aside, then opens, writes and flushes anew, so no
 * handle stays open between calls.
 */
#include "platform/json_lines_analytics.h"

#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

std::string LineFor(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters) {
    JsonWriter writer;
    JsonFields fields(writer);
    writer.Open('{');
    fields.Computed("time", platform::Clock().UtcNow().ToString() + "Z");
    fields.Computed(kind, name);
    writer.Key("parameters");
    writer.Open('{');
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { fields.Computed(parameter.name, value); }, parameter.value);
    }
    writer.Close('}');
    writer.Close('}');
    return writer.Take() + '\n';
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Append("event", name, parameters);
}

void JsonLinesAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Append("property", name, {{"value", std::string(value)}});
}

void JsonLinesAnalytics::Append(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters) {
    const std::string line = LineFor(kind, name, parameters);
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    // The new line counts towards the limit: of 1048576 bytes, a file of 1048500 is kept for a
    // line of 76 and moved for one of 77. Before the first write there is no file to size, and the
    // error skips this.
    if (!error && size + line.size() > maxBytes_) std::filesystem::rename(path_, path_ + ".old", error);

    std::ofstream file(path_, std::ios::app);
    file << line << std::flush;
    // Warns once for a run of failures; a write that succeeds arms the warning again.
    if (!file && !failing_) LogWarning("Analytics cannot be written to {}", path_);
    failing_ = !file;
}

}  // namespace dwellmix
