#include <QCoreApplication>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquicktext_p.h>

/// Our types show a property that their Qt base gained in a later version only if our module asks for that version.
static void RegisterBaseRevisions() {
    constexpr int latest = 254;
    qmlRegisterRevision<QQuickItem, latest>("Vz", 1, 0);
    qmlRegisterRevision<QQuickText, latest>("Vz", 1, 0);
    qmlRegisterRevision<QQuickFlickable, latest>("Vz", 1, 0);
}
Q_COREAPP_STARTUP_FUNCTION(RegisterBaseRevisions)
