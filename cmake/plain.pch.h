// Precompiled for all of our code. Outside headers only: ours change too often.
#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <spdlog/spdlog.h>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// Instantiates the templates that nearly every unit needs, once.
inline std::string PrecompileCommonTemplates(const std::string& text) {
    auto json = nlohmann::ordered_json::parse(text);
    json["key"] = {{"text", text}, {"number", 1}, {"flag", true}};
    spdlog::info("{} {}", json.at("key").get<std::string>(), json.value("number", 0));
    return fmt::format("{}", json.dump());
}
