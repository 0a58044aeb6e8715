#pragma once

#include <QJSValue>
#include <QJsonDocument>
#include <QVariant>

#include "protocol/json/Json.h"

namespace progression {

/// Reads a record that a QML document wrote as a JavaScript object or array. Unset, it gives the defaults.
template <class T>
T ReadQmlRecord(const QVariant& value) {
    const QVariant plain =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (!plain.isValid()) return {};
    return protocol::FromJsonText<T>(QJsonDocument::fromVariant(plain).toJson().toStdString());
}

}  // namespace progression
