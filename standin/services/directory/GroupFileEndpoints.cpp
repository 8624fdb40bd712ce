// The records of files shared into group chats, by group node. The files themselves lie in the file service.
#include "services/directory/Directory.h"

#include "services/FileService.h"

#include "services/Seed.h"
#include "services/social/Protocol.h"

namespace standin {
namespace {

enum Code { NoSuchFile = 7, BadForm = 3 };

} // namespace

void Directory::routeGroupFiles(Server& server)
{
    server.route("/sharefileup/theurl", [this](const Request& request) {
        if (request.hasField("requestId"))
            return m_fileService.fileUploadAway(request);
        const QString groupId = request.field("groupid");
        if (groupId.isEmpty() || request.field("filedownid").isEmpty())
            return coded(BadForm);
        m_files[groupId].prepend({.id = QString::number(++m_lastFile),
                                  .downloadId = request.field("filedownid"),
                                  .name = request.field("filename"),
                                  .size = request.field("filesize"),
                                  .sender = m_signedIn,
                                  .createTime = now()});
        return done({{"fileid", m_files[groupId].first().id}});
    });

    // "index" is the page, counted from 1, and "page" its size; "value" keeps the files whose name holds it.
    server.route("/sharefiledown/theurl", [this](const Request& request) {
        QList<SharedFile> files = m_files.value(request.field("groupid"));
        const QString value = request.field("value");
        eraseIf(files, [&](const SharedFile& file) { return !file.name.contains(value, Qt::CaseInsensitive); });
        const int pageSize = pageSizeIn(request, "page");
        const qint64 totalSize =
            std::accumulate(files.cbegin(), files.cend(), qint64(0),
                            [](qint64 sum, const auto& file) { return sum + file.size.toLongLong(); });
        const auto fileJson = [this](const SharedFile& file) {
            return QJsonObject{{"fileid", file.id},
                               {"filedownid", file.downloadId},
                               {"size", file.size.toLongLong()},
                               {"sender", file.sender},
                               {"createtime", file.createTime},
                               {"filename", file.name},
                               {"nickname", nameOf(file.sender)}};
        };
        return done({{"pagecounts", (files.size() + pageSize - 1) / pageSize},
                     {"totalsize", QString::number(totalSize)},
                     {"data", jsonArray(pageOf(files, numberIn(request, "index"), pageSize), fileJson)}});
    });

    server.route("/sharefiledele/theurl", [this](const Request& request) {
        for (QList<SharedFile>& files : m_files) {
            if (eraseIf(files, [&](const SharedFile& file) { return file.id == request.field("fileid"); }))
                return done();
        }
        return coded(NoSuchFile);
    });
}

} // namespace standin
