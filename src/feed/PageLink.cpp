#include "feed/PageLink.h"

#include <QDesktopServices>
#include <QUrl>

#include <optional>

namespace {

const QLatin1String systemAccountMark("tx");

/// What follows "dynamic://", the host and "//" at the very start of the link.
std::optional<QString> restOf(const QString& link, const char* host)
{
    const QString prefix = QStringLiteral("dynamic://%1//").arg(QLatin1String(host));
    if (!link.startsWith(prefix))
        return std::nullopt;
    return link.mid(prefix.size());
}

PageLink namedLink(PageLink::Kind kind, const QString& fields)
{
    PageLink link;
    link.kind = kind;
    link.id = fields.section('|', 0, 0);
    // Takes everything after the first "|", so a name may contain more of them: "7|a|b" gives the
    // id "7" and the name "a|b".
    link.name = fields.section('|', 1);
    return link;
}

PageLink postLink(PageLink::Kind kind, const QString& fields)
{
    // value() gives an empty string for a field that is not there, so a short link yields empty
    // ids and a count of 0.
    const QStringList values = fields.split('|');
    PageLink link;
    link.kind = kind;
    link.id = values.value(0);
    link.statusId = values.value(1);
    link.ownerUid = values.value(2);
    link.commentCount = values.value(3).toInt();
    return link;
}

} // namespace

PageLink PageLink::parse(const QUrl& url)
{
    // Decoded before it is split, because the "|" between fields can arrive as "%7C".
    const QString decoded = QUrl::fromPercentEncoding(url.toEncoded());
    if (const auto fields = restOf(decoded, "topiclink"))
        return namedLink(Kind::Topic, *fields);
    if (const auto fields = restOf(decoded, "firendlink")) {
        const PageLink link = namedLink(Kind::Friend, *fields);
        // The mark counts anywhere in the id, not just at its start. A default PageLink has the
        // kind Nothing.
        return link.id.contains(systemAccountMark) ? PageLink() : link;
    }
    if (const auto fields = restOf(decoded, "morecomment"))
        return postLink(Kind::MoreComments, *fields);
    if (const auto fields = restOf(decoded, "dynamicdetail"))
        return postLink(Kind::Detail, *fields);

    // An address keeps its escapes: "%26" in a query is not "&".
    const QString address = url.toString().replace(QLatin1String("%7C"), QLatin1String("|"));
    PageLink link;
    link.kind = Kind::Web;
    link.address = restOf(address, "web").value_or(address);
    return link;
}

bool openExternalLink(const QString& address)
{
    static const QStringList webSchemes{"http", "https", "ftp"};

    const QString trimmed = address.trimmed();
    const bool lacksScheme = trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    const QUrl url(lacksScheme ? "http://" + trimmed : trimmed, QUrl::TolerantMode);
    return url.isValid() && webSchemes.contains(url.scheme()) && QDesktopServices::openUrl(url);
}
