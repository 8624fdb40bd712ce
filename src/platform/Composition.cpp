#include "platform/Composition.h"

namespace platform {

bool resolveDwmApi()
{
    return false;
}

bool isCompositionEnabled()
{
    return false;
}

std::optional<QColor> colorizationColor()
{
    return std::nullopt;
}

bool setBlurBehind(QWidget*, bool, const QRegion&)
{
    return false;
}

bool isCompositionChange(const QByteArray&, const void*)
{
    return false;
}

} // namespace platform
