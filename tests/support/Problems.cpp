/*
 * Routes both the game's log and Qt's messages into one sink for as long as a Problems object
 * lives. The sink keeps each line it receives and sets aside those at or above its threshold,
 * which Take then filters and hands over.
 */
#include "support/Problems.h"

#include <QString>
#include <algorithm>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace support {
namespace {

// What Qt says about running with no graphics device or desktop, which is how tests are meant to run.
constexpr const char* kHarmless[] = {"Qt Quick 3D is not functional", "XDG_RUNTIME_DIR", "propagateSizeHints"};

void ForwardQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool harmless = std::ranges::any_of(kHarmless, [&](const char* text) { return message.contains(text); });
    const bool fault = type != QtDebugMsg && type != QtInfoMsg && !harmless;
    spdlog::log(fault ? spdlog::level::err : spdlog::level::info, "{}", message.toStdString());
    // Qt aborts once the handler returns from a fatal message, and the collected lines would be
    // lost with the process.
    if (type == QtFatalMsg) fmt::print(stderr, "{}\n", message.toStdString());
}

}  // namespace

class Problems::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    using base_sink::mutex_;

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    spdlog::level::level_enum threshold = spdlog::level::err;

protected:
    // The base class already holds the mutex here, so locking it again would deadlock. The payload
    // is only a view, hence the copy.
    void sink_it_(const spdlog::details::log_msg& message) override {
        lines.emplace_back(message.payload.data(), message.payload.size());
        if (message.level >= threshold) errors.push_back(lines.back());
    }
    void flush_() override {}
};

Problems::Problems()
    : _sink(std::make_shared<Sink>()),
      _formerLogger(spdlog::default_logger()),
      _formerHandler(qInstallMessageHandler(ForwardQtMessage)) {
    const auto logger = std::make_shared<spdlog::logger>("game", _sink);
    if (qEnvironmentVariableIsSet("VZ_LOG"))
        logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    spdlog::set_default_logger(logger);
}

// Objects whose lifetimes overlap must end in reverse order, since each puts back what it found.
Problems::~Problems() {
    qInstallMessageHandler(_formerHandler);
    spdlog::set_default_logger(_formerLogger);
}

// The threshold is applied as a line arrives, so earlier warnings stay out.
void Problems::IncludeWarnings() {
    const std::scoped_lock guard(_sink->mutex_);
    _sink->threshold = spdlog::level::warn;
}

std::vector<std::string> Problems::Take() {
    const std::scoped_lock guard(_sink->mutex_);
    std::vector<std::string> problems;
    // Allowed texts are matched only now, so Allow also covers errors already logged. Errors A, B,
    // A come back as A, B.
    for (std::string& error : std::exchange(_sink->errors, {})) {
        const bool allowed = std::ranges::any_of(_allowed, [&](auto& text) { return error.find(text) != error.npos; });
        if (!allowed && std::ranges::find(problems, error) == problems.end()) problems.push_back(std::move(error));
    }
    return problems;
}

// Take does not clear these lines, so the count runs from construction.
int Problems::CountLogged(std::string_view text) const {
    const std::scoped_lock guard(_sink->mutex_);
    return static_cast<int>(
        std::ranges::count_if(_sink->lines, [&](auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace support
