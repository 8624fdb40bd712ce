// CommonFun: the pictures of a message, some of them in the signed-in user's folder.
#include "common/CommonFun.h"

#include "common/FileName.h"
#include "common/MessageImageInfo.h"
#include "data/CUserInfo.h"

#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>

namespace {

/// A picture tag that the editor wrote has this many of the telling attributes.
constexpr int tellingAttributeCount = 3;

const QLatin1String downloadAgainPicture("downagain.png");
const QLatin1String failedPicture("failed.png");
const QLatin1String emoticonMarker("Emotion");

QString bodyOf(const QString& html)
{
    const int start = html.indexOf("<body");
    const int end = html.lastIndexOf("</body>");
    return start >= 0 && end > start ? html.mid(start, end - start) : QString();
}

int countMatches(const QRegularExpression& pattern, const QString& text)
{
    return text.split(pattern).size() - 1;
}

/// The body's picture tags, each parsed on its own; one that is no XML gives a document without elements.
QList<QDomDocument> pictureTags(const QString& html, const QString& tellingNames)
{
    static const QRegularExpression tagPattern("<img[^>]*>");
    const QRegularExpression tellingAttribute(QString(R"((?:%1)="[^"]*")").arg(tellingNames));

    QList<QDomDocument> tags;
    for (auto matches = tagPattern.globalMatch(bodyOf(html)); matches.hasNext();) {
        const QString tag = matches.next().captured();
        if (countMatches(tellingAttribute, tag) >= tellingAttributeCount) {
            QDomDocument document;
            tags << (document.setContent(tag) ? document : QDomDocument());
        }
    }
    return tags;
}

} // namespace

QMap<QString, MessageImageInfo> CommonFun::messageImageFiles(const QString& html)
{
    QMap<QString, MessageImageInfo> files;
    for (const QDomDocument& tag : pictureTags(html, "src|name|fileid")) {
        const QDomElement picture = tag.firstChildElement("img");
        const QString name = picture.attribute("name");
        if (!name.contains(downloadAgainPicture)) {
            files.insert(fromFileUrl(name), {picture.attribute("fileid"), picture.attribute("sequence"),
                                             picture.attribute("trueheight"), picture.attribute("truewidth")});
        }
    }
    return files;
}

QStringList CommonFun::receivedPictureFiles(const QString& html)
{
    const QDir folder(userInfo()->getUserDataPath() + "/picRec");
    QStringList paths;
    for (const QDomDocument& tag : pictureTags(html, "src|type|style")) {
        const QString source = tag.firstChildElement("img").attribute("src");
        if (source.contains(emoticonMarker) || source.contains(failedPicture) || source.contains(downloadAgainPicture))
            continue;

        // The source is a path on the sender's machine.
        const QString name = fileNameOf(QString(source).replace('\\', '/'));
        if (isSafeFileName(name))
            paths << folder.absoluteFilePath(name);
    }
    return paths;
}
