#include "controls/Skin.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/StyleSheets.h"
#include "data/SysUIData.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

QString accentColor()
{
    return accentColor(*CommonFun::themeData());
}

QString accentColor(const SysUIData& skin)
{
    return skin.isBuiltInSkin() ? colorThemeGreen : skin.getThemeColor();
}

QImage recolouredPicture(const QImage& picture, const QColor& colour)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // The tone: the opaque pixel farthest from grey.
    QColor tone;
    int toneChroma = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int chroma = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)))
                               - qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
            if (qAlpha(pixel) == 255 && chroma > toneChroma) {
                toneChroma = chroma;
                tone = QColor(pixel);
            }
        }
    }
    if (toneChroma == 0)
        return image;

    // A pixel is read as the tone blended with white, by the channel in which the two differ most.
    const int tones[] = {tone.red(), tone.green(), tone.blue()};
    const int channel = int(std::min_element(std::begin(tones), std::end(tones)) - std::begin(tones));
    const double span = 255 - tones[channel];
    const int wanted[] = {colour.red(), colour.green(), colour.blue()};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int values[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            const double share = qBound(0.0, (255 - values[channel]) / span, 1.0);
            const auto blend = [share](int target) { return qRound(255 - share * (255 - target)); };
            line[x] = qRgba(blend(wanted[0]), blend(wanted[1]), blend(wanted[2]), qAlpha(pixel));
        }
    }
    return image;
}

QString pictureInAccent(const QString& path)
{
    const SysUIData& skin = *CommonFun::themeData();
    if (skin.isBuiltInSkin())
        return path;
    const QColor accent(accentColor(skin));
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/skin-pictures");
    const QString copy =
        folder.filePath(QFileInfo(path).completeBaseName() + '-' + accent.name().mid(1) + QStringLiteral(".png"));
    if (QFileInfo::exists(copy))
        return copy;
    const QImage picture(path);
    if (picture.isNull() || !folder.mkpath(".") || !recolouredPicture(picture, accent).save(copy))
        return path;
    return copy;
}

QFont controlFont(int pixelSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(dpiScale(pixelSize));
    return font;
}

QString textFieldStyleSheet(const QString& selector)
{
    const SysUIData* theme = CommonFun::themeData();
    const StyleValues values{
        {"field", selector},
        {"text", colorDarkText},
        {"background", theme->getField53()},
        {"border", theme->getField54()},
        {"hoverBorder", theme->getField55()},
    };
    return loadUnscaledStyleSheet("controls/TextField", values);
}

QString checkBoxStyleSheet()
{
    const SysUIData* theme = CommonFun::themeData();
    return theme->getCheckBoxStyle() + theme->getCheckBoxUncheckedHoverStyle() + theme->getCheckBoxCheckedStyle()
           + theme->getCheckBoxCheckedHoverStyle() + theme->getCheckBoxDisabledStyle() + theme->getRadioButtonStyle()
           + theme->getRadioButtonUncheckedHoverStyle() + theme->getRadioButtonCheckedStyle()
           + theme->getRadioButtonCheckedHoverStyle() + theme->getRadioButtonDisabledStyle();
}
