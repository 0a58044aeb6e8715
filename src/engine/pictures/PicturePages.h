#pragma once

#include <QImage>

class QThreadPool;

namespace engine {

/// A picture of `size` whose pixels are yet to be set, in pages of its own when it is large enough: they go back to the
/// system as soon as the last copy of it goes. Kept pictures come and go in the order that screens want them, and in
/// the heap the holes that they left between longer-lived blocks would stay resident. Safe on any thread.
QImage NewPicture(QSize size, QImage::Format format);
/// `image`, of 32-bit pixels, in pages of its own when it is large enough (see NewPicture). Safe on any thread.
QImage OwnPages(const QImage& image);
/// The pages of pictures that go are given back to the system on `threads` from now, so that the game's thread does
/// not wait for the system to take them; on the thread that lets go of them when null.
void GivePagesBackOn(QThreadPool* threads);

}  // namespace engine
