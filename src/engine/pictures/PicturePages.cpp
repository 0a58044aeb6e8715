#include "engine/pictures/PicturePages.h"

#include <QColorSpace>
#include <QThreadPool>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Pictures of at least this many bytes have pages of their own.
constexpr qsizetype kSmallestOwnPages = 64 << 10;

/// Pages that a picture had, given back on the threads that GivePagesBackOn names while there are any, so that the
/// game's thread does not wait for the system to take them.
struct Unmapping {
    struct Pages {
        void* start;
        std::size_t length;
    };
    std::mutex lock;
    std::vector<Pages> waiting;
    QThreadPool* threads = nullptr;

    /// Never destroyed: the last pictures may go after everything else.
    static Unmapping& Instance() {
        static auto* unmapping = new Unmapping;
        return *unmapping;
    }
    void GiveBack(Pages pages) {
        std::unique_lock hold(lock);
        if (!threads) {
            hold.unlock();
            munmap(pages.start, pages.length);
            return;
        }
        waiting.push_back(pages);
        if (waiting.size() == 1) threads->start([this] { GiveBackWaiting(); });
    }
    void GiveBackWaiting() {
        std::vector<Pages> taken;
        {
            const std::scoped_lock hold(lock);
            taken.swap(waiting);
        }
        for (const Pages& pages : taken) munmap(pages.start, pages.length);
    }
    void SetThreads(QThreadPool* pool) {
        const std::scoped_lock hold(lock);
        threads = pool;
    }
};

}  // namespace

QImage NewPicture(QSize size, QImage::Format format) {
    const qsizetype bytesPerLine = (static_cast<qsizetype>(size.width()) * 32 + 31) / 32 * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytes < kSmallestOwnPages) return QImage(size, format);
    static const std::size_t page = sysconf(_SC_PAGESIZE);
    const std::size_t length = (bytes + page - 1) / page * page;
    // Filled at once: faulting the pages in one by one while writing them would cost more.
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return QImage(size, format);
    return QImage(
        static_cast<uchar*>(start), size.width(), size.height(), bytesPerLine, format,
        [](void* pages) {
            Unmapping::Instance().GiveBack(*static_cast<Unmapping::Pages*>(pages));
            delete static_cast<Unmapping::Pages*>(pages);
        },
        new Unmapping::Pages{start, length});
}

/// `image`, of 32-bit pixels, in pages of its own when it is large enough (see NewPicture). Safe on any thread.
QImage OwnPages(const QImage& image) {
    if (image.sizeInBytes() < kSmallestOwnPages) return image;
    QImage owned = NewPicture(image.size(), image.format());
    if (owned.bytesPerLine() != image.bytesPerLine()) return image;
    std::memcpy(owned.bits(), image.constBits(), image.sizeInBytes());
    owned.setColorSpace(image.colorSpace());
    owned.setDevicePixelRatio(image.devicePixelRatio());
    return owned;
}

void GivePagesBackOn(QThreadPool* threads) {
    Unmapping::Instance().SetThreads(threads);
}

}  // namespace engine
