#include "feed/PictureList.h"

#include "common/Dpi.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/HtmlTemplate.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString itemMarkup = QStringLiteral(
    "<div id = '@ID@' name = '@ID@' class='%1' style='background-image:url(@SRC@)%2' trueWidth='@IMG_WIDTH@' "
    "trueHeight='@IMG_HEIGHT@' onclick=\"showThisPic(this)\" oncontextmenu=\"showThisMenu(this)\">"
    "<i class='iconTag' style='display:@ICONDISPLAY@'>@ICONCONTENT@</i></div>");
const QString boxItem = itemMarkup.arg("box", "");
const QString singleItem = itemMarkup.arg("single", ";width:@IMGWIDTH@;height:@IMGHEIGHT@");
const QString noticeItem = QStringLiteral("<img style='margin-top:5px;margin-right:5px;' id ='@ID@' name ='@ID@' "
                                          "src='@SRC@' onload=\"javascript:loadNoticePic(this);\"/>");
const QString loadingPicture = QStringLiteral("./images/loading.gif");

constexpr QSizeF smallestShownSize(36, 50);
constexpr int longPictureMinimumHeight = 800;
constexpr int longPictureMinimumRatio = 3;

bool isLongPicture(QSize size)
{
    return size.width() > 0 && size.height() > longPictureMinimumHeight
           && size.height() / size.width() > longPictureMinimumRatio;
}

QSizeF expectedThumbnailSize(QSize size)
{
    const double longerSide = std::max(size.width(), size.height());
    return QSizeF(size) / std::max(1.0, longerSide / FeedFiles::thumbnailSide);
}

/// The size is in design pixels. The item is filled after its template was scaled, so its lengths are scaled here,
/// by the same rule.
void setShownSize(TemplateValues& values, QSizeF size)
{
    const QSizeF shown = size.expandedTo(smallestShownSize);
    values.text("IMGWIDTH", dpiScaleStyleSheet(QString::number(shown.width()) + "px"))
        .text("IMGHEIGHT", dpiScaleStyleSheet(QString::number(shown.height()) + "px"));
}

/// The id and the best source at hand, with the size at which to show it when that can be told. Only the single
/// item shows a size: for the others the thumbnail's file is not opened to read its own.
TemplateValues pictureValues(const QString& pictureId, QSize size, bool sized, FeedDownloads& downloads)
{
    TemplateValues values;
    values.text("ID", pictureId);
    if (const QString thumbnail = FeedFiles::thumbnailPath(pictureId); QFileInfo::exists(thumbnail)) {
        values.text("SRC", FeedFiles::pageUrl(thumbnail));
        if (sized)
            setShownSize(values, FeedFiles::pictureSize(thumbnail));
        // The other page may have fetched the thumbnail, without the full picture that follows it here.
        downloads.prefetchFullPicture(pictureId);
    } else if (const QString picture = FeedFiles::picturePath(pictureId); QFileInfo::exists(picture)) {
        values.text("SRC", FeedFiles::pageUrl(picture));
        // Shown as its thumbnail would be: a tile without a size would be nothing wide.
        if (sized)
            setShownSize(values, expectedThumbnailSize(FeedFiles::pictureSize(picture)));
    } else {
        values.text("SRC", loadingPicture);
        if (sized)
            setShownSize(values, size.isEmpty() ? QSizeF() : expectedThumbnailSize(size));
        downloads.queuePicture(pictureId);
    }
    return values;
}

bool isSkipped(const QString& pictureId)
{
    return FeedFiles::picturePath(pictureId).isEmpty();
}

} // namespace

Html renderPictureList(const HtmlTemplate& box, const QString& statusId, const QStringList& pictureIds,
                       const QList<QSize>& sizes, FeedDownloads& downloads)
{
    return box.fill(
        TemplateValues().text("ID", statusId).html("IMG_LIST", pictureItemsHtml(pictureIds, sizes, downloads)));
}

Html pictureItemsHtml(const QStringList& pictureIds, const QList<QSize>& sizes, FeedDownloads& downloads)
{
    Html items;
    const bool single = pictureIds.size() == 1;
    for (int index = 0; index < pictureIds.size(); ++index) {
        if (isSkipped(pictureIds[index]))
            continue;
        const QSize size = sizes.value(index);
        TemplateValues values = pictureValues(pictureIds[index], size, single, downloads);
        if (size.isValid())
            values.number("IMG_WIDTH", size.width()).number("IMG_HEIGHT", size.height());
        values.display("ICONDISPLAY", isLongPicture(size), "inline-block");
        if (isLongPicture(size))
            values.text("ICONCONTENT", QObject::tr("longpic"));
        items += values.fillAll(single ? singleItem : boxItem);
    }
    return items;
}

Html noticePictureHtml(const QString& pictureId, FeedDownloads& downloads)
{
    return isSkipped(pictureId) ? Html() : pictureValues(pictureId, {}, false, downloads).fillAll(noticeItem);
}
