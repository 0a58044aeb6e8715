// Precompiled for the code that uses Qt.
#include "plain.pch.h"
// Qt's keyword macros come after the other libraries.
#include <QColor>
#include <QEasingCurve>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QQuaternion>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVector3D>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick3D/QQuick3DObject>
