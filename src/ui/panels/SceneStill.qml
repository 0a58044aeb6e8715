import QtQuick

// What a scene view drew last, shown in its place while `wanted`, so that the view need not be drawn anew: the view
// hides while `shown`. Only a view that is on show when it is wanted has a drawing to keep.
ShaderEffect {
    id: still

    required property Item view
    property bool wanted: false
    property bool shown: false
    // A view drawn to a texture gives that texture.
    readonly property variant source: view

    x: view.x
    y: view.y
    width: view.width
    height: view.height
    scale: view.scale
    transformOrigin: Item.TopLeft
    // OpenGL keeps a texture's rows bottom first, and the view's own node turns them over.
    transform: Scale { origin.y: still.height * still.scale / 2; yScale: still.GraphicsInfo.api === GraphicsInfo.OpenGL ? -1 : 1 }
    visible: shown
    onWantedChanged: shown = wanted && view.visible
}
