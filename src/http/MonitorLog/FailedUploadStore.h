// The XML file that keeps failed monitoring uploads for a later process.
#pragma once

#include "http/MonitorLog/MonitorUploadItem.h"

#include <QList>

class QDomDocument;

class FailedUploadStore
{
public:
    explicit FailedUploadStore(const QString& subFolder);

    /// Adds nothing to a full store, and starts afresh over a file that is no XML.
    void append(const MonitorUploadItem& item) const;
    void remove(const MonitorUploadItem& item) const;
    QList<MonitorUploadItem> load() const;

private:
    QDomDocument read() const;
    void write(const QDomDocument& document) const;

    QString m_path;
};
