/*
 * Watches how much memory the system has left and asks the Runtime for relief when it runs short.
 * WatchMemory can be called every frame, as it returns at once until its next reading is due.
 * GiveBackFreePages is a separate step that trims the allocator's heap. Both keep their times in
 * one MemoryWatch, in real time, so a paused or slowed game does not matter.
 */
#include "engine/core/Memory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenReadings = 2;
/// What is given back is made again as it is needed; it is not given back again at once.
constexpr double kSecondsAfterRelief = 30;

struct MemoryWatch {
    double nextReading = 0;
    double lastGivenBack = 0;
};

/// The number of a line such as "MemAvailable:   123456 kB".
std::optional<long long> Kibibytes(std::string_view meminfo, std::string_view name) {
    for (std::size_t start = 0; start < meminfo.size();) {
        // The last line may lack its newline; find then gives npos, and the minimum makes that the
        // text's end.
        const std::size_t end = std::min(meminfo.find('\n', start), meminfo.size());
        const std::string_view line = meminfo.substr(start, end - start);
        start = end + 1;
        // The colon must follow directly, so that a name does not match a longer one that starts
        // with it.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
        std::string_view number = line.substr(name.size() + 1);
        number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
        long long value = 0;
        // Reading stops at the first character that is no digit, which leaves " kB" aside. An
        // empty number is an error and gives no value.
        const bool read = std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc();
        return read ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool IsMemoryShort(std::string_view meminfo) {
    const auto total = Kibibytes(meminfo, "MemTotal");
    const auto available = Kibibytes(meminfo, "MemAvailable");
    // Multiplied, not divided, so that nothing is rounded: of 8000000, 799999 is short and 800000
    // is not.
    return total && available && *total > 0 && *available * 10 < *total;
}

void GiveBackFreePages(double seconds) {
    auto& watch = PerRun<MemoryWatch>();
    // With `seconds` at zero it trims whenever it is called.
    if (seconds > 0 && Time::RealTime() < watch.lastGivenBack + seconds) return;
    watch.lastGivenBack = Time::RealTime();
    malloc_trim(0);
}

void WatchMemory() {
    auto& watch = PerRun<MemoryWatch>();
    if (Time::RealTime() < watch.nextReading) return;
    watch.nextReading = Time::RealTime() + kSecondsBetweenReadings;
    std::ifstream file("/proc/meminfo");
    // If the file cannot be opened the text is empty, which does not count as short.
    const std::string meminfo{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!IsMemoryShort(meminfo)) return;
    Runtime::Current().RelieveMemory();
    // Counted from the end of the relief, and in place of the two seconds set above.
    watch.nextReading = Time::RealTime() + kSecondsAfterRelief;
}

}  // namespace engine
