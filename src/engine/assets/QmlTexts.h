/*
 * Passes QML's requests on to Texts and FormatNumber, converting between Qt and standard strings
 * on the way, and holds no state of its own.
 */
#pragma once

#include <QtQml/qqml.h>

#include "engine/assets/Texts.h"

namespace engine {

/// What QML may ask of the string tables: `Texts.get("DailyLogin.Day", [3])`.
class QmlTexts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON

public:
    // The first argument fills {0}, the second {1}. A missing key comes back as itself.
    Q_INVOKABLE QString get(const QString& key, const QStringList& arguments = {}) const {
        std::vector<std::string> texts;
        for (const QString& argument : arguments) texts.push_back(argument.toStdString());
        return QString::fromStdString(Texts::Get(key.toStdString(), texts));
    }

    Q_INVOKABLE QString number(double value) const { return QString::fromStdString(FormatNumber(value)); }
};

}  // namespace engine
