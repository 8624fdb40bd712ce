#include "http/MonitorLog/FailedUploadStore.h"

#include <QDir>
#include <QDomDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

constexpr char rootTag[] = "MonitorLogs";
constexpr char entryTag[] = "MonitorLog";
constexpr int capacity = 1000;
constexpr int indent = 4;

QList<QDomElement> entriesOf(const QDomDocument& document)
{
    const QDomNodeList nodes = document.documentElement().elementsByTagName(entryTag);
    QList<QDomElement> entries;
    for (int i = 0; i < nodes.size(); ++i)
        entries << nodes.at(i).toElement();
    return entries;
}

MonitorUploadItem itemOf(const QDomElement& entry)
{
    return {entry.attribute("url"), entry.attribute("logData"), entry.attribute("Async").toInt() != 0,
            entry.attribute("sign")};
}

} // namespace

FailedUploadStore::FailedUploadStore(const QString& subFolder)
    : m_path(QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).absolutePath() + "/FailMonitorLog/"
             + subFolder + "/failMonitorLog.xml")
{
}

void FailedUploadStore::append(const MonitorUploadItem& item) const
{
    // What can't be read now may be worth keeping.
    if (const QFileInfo file(m_path); file.exists() && !file.isReadable())
        return;
    QDomDocument document = read();
    if (document.documentElement().isNull())
        document.appendChild(document.createElement(rootTag));
    if (entriesOf(document).size() >= capacity)
        return;

    QDomElement entry = document.createElement(entryTag);
    entry.setAttribute("sign", item.sign);
    entry.setAttribute("url", item.url);
    entry.setAttribute("logData", item.logData);
    entry.setAttribute("Async", item.async ? 1 : 0);
    document.documentElement().appendChild(entry);
    QDir().mkpath(QFileInfo(m_path).path());
    write(document);
}

void FailedUploadStore::remove(const MonitorUploadItem& item) const
{
    const QDomDocument document = read();
    if (document.documentElement().isNull())
        return;
    for (const QDomElement& entry : entriesOf(document)) {
        if (itemOf(entry) == item)
            entry.parentNode().removeChild(entry);
    }
    write(document);
}

QList<MonitorUploadItem> FailedUploadStore::load() const
{
    QList<MonitorUploadItem> items;
    for (const QDomElement& entry : entriesOf(read()))
        items << itemOf(entry);
    return items;
}

QDomDocument FailedUploadStore::read() const
{
    QFile file(m_path);
    QDomDocument document;
    return file.open(QIODevice::ReadOnly) && document.setContent(&file) ? document : QDomDocument();
}

void FailedUploadStore::write(const QDomDocument& document) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, indent, QDomNode::EncodingFromTextStream);
    stream.flush();
    file.commit();
}
