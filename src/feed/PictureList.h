// The HTML of a post's pictures. Those that are not on disk show the loading picture and are queued.
#pragma once

#include "feed/Html.h"

#include <QList>
#include <QSize>
#include <QStringList>

class FeedDownloads;
class HtmlTemplate;

/// The box template filled with the items. The sizes are in the order of the ids, and may be fewer.
Html renderPictureList(const HtmlTemplate& box, const QString& statusId, const QStringList& pictureIds,
                       const QList<QSize>& sizes, FeedDownloads& downloads);

/// Ids that are no safe file names are skipped.
Html pictureItemsHtml(const QStringList& pictureIds, const QList<QSize>& sizes, FeedDownloads& downloads);

Html noticePictureHtml(const QString& pictureId, FeedDownloads& downloads);
