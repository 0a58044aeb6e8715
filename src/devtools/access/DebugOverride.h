/*
 * Static helpers for logging, assertions and pausing. The log calls all end in Write, which does
 * nothing unless SHOW_LOGS is defined, while Break and isDebugBuild work in every build.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QVector3D>
#include <spdlog/spdlog.h>
#include <stdexcept>

#include "engine/core/Time.h"
#include "platform/device/Device.h"

namespace devtools {

/// Log helpers that do something only in a build that defines SHOW_LOGS.
class DebugOverride {
public:
    // Only a name: the #ifdef below tests the macro itself, so editing this string switches
    // nothing.
    static constexpr const char* c_logsPreprocessor = "SHOW_LOGS";
    static constexpr const char* c_warningColor = "<color=orange>";
    static constexpr const char* c_errorColor = "<color=red>";
    static constexpr const char* c_endColorSuffix = "</color>";
#ifdef SHOW_LOGS
    // The macro must be set alike for every source file that includes this header, or the class
    // would have differing definitions.
    static constexpr bool kShowsLogs = true;
#else
    static constexpr bool kShowsLogs = false;
#endif

    static bool isDebugBuild() {
        return platform::Device::Instance().IsDebugBuild();
    }
    /// Stops game time.
    static void Break() {
        // Nothing in this class sets the scale back, so the caller must do so to resume.
        engine::Time::SetTimeScale(0);
    }

    static void Log(std::string_view message, const QObject* context = nullptr) {
        Write(spdlog::level::info, message, context);
    }
    static void LogWarning(std::string_view message, const QObject* context = nullptr) {
        // The text is formatted before Write checks the switch, so the call costs time even with
        // logs off.
        Write(spdlog::level::warn, fmt::format("{}{}{}", c_warningColor, message, c_endColorSuffix), context);
    }
    static void LogError(std::string_view message, const QObject* context = nullptr) {
        Write(spdlog::level::err, fmt::format("{}{}{}", c_errorColor, message, c_endColorSuffix), context);
    }
    static void LogException(const std::exception& exception, const QObject* context = nullptr) {
        Write(spdlog::level::err, exception.what(), context);
    }

    /// There is no editor view to draw in, so the line is logged.
    static void DrawLine(QVector3D start, QVector3D end, QColor colour, float duration = 0, bool depthTest = true) {
        Log(fmt::format("{} line ({}, {}, {}) to ({}, {}, {}) for {} s{}", colour.name().toStdString(), start.x(),
                        start.y(), start.z(), end.x(), end.y(), end.z(), duration, depthTest ? "" : ", on top"));
    }
    static void DrawRay(QVector3D start, QVector3D direction, QColor colour, float duration = 0,
                        bool depthTest = true) {
        // The direction is an offset with its length kept: from (1, 0, 0) along (0, 2, 0) the line
        // ends at (1, 2, 0).
        DrawLine(start, start + direction, colour, duration, depthTest);
    }

    static void Assert(bool condition) {
        // With logs off a failed condition passes silently, but the caller's expression is still
        // evaluated, side effects included.
        if (kShowsLogs && !condition) throw std::logic_error("A debug assertion failed");
    }

private:
    static void Write(spdlog::level::level_enum level, std::string_view message, const QObject* context) {
        if constexpr (kShowsLogs) {
            // The message is an argument, not the format string, so braces in it print as they
            // are. A null context adds nothing.
            spdlog::log(level, "{}{}", message, context ? " (" + context->objectName().toStdString() + ")" : "");
        }
    }
};

}  // namespace devtools
