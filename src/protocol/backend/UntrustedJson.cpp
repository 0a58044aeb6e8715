/*
 * Bounds a text in one scan before the parser builds anything from it, then parses without
 * exceptions, so either refusal comes back as nothing.
 */
#include "protocol/backend/UntrustedJson.h"

namespace protocol {
namespace {

constexpr int kMaxUntrustedDepth = 16;
constexpr int kMaxUntrustedValues = 8192;

bool IsModest(std::string_view text) {
    int depth = 0;
    int values = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                if (text.substr(++i).starts_with("u0000")) {
                    return false;
                }
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        inString = c == '"';
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        // Commas stand in for members: a flat array of 8193 values has 8192 commas and still
        // passes.
        values += c == ',';
        if (depth > kMaxUntrustedDepth || values > kMaxUntrustedValues) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> ParseUntrusted(std::string_view text) {
    if (!IsModest(text)) {
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

}  // namespace protocol
