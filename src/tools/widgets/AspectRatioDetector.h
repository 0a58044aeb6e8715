#pragma once

#include <QSizeF>

namespace tools {

class AspectRatioDetector {
public:
    enum class AspectRatio { AR_4_3, AR_16_9, AR_18_9, AR_19_9, AR_18_8, Undetermined };

    /// The first known ratio within a tenth of the screen's.
    static AspectRatio GetAspectRatio();
    static AspectRatio GetAspectRatio(QSizeF screen);
};

}  // namespace tools
