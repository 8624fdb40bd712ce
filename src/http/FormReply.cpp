#include "http/FormReply.h"

QString FormReply::header(const QByteArray& name) const
{
    for (const auto& [headerName, value] : headers) {
        // Qt folds repeated headers into one, and separates those that may hold commas by line feeds.
        if (headerName == name)
            return QString::fromUtf8(value.mid(value.lastIndexOf('\n') + 1));
    }
    return {};
}

void FormReply::noteRefusal(int code, const QString& reason)
{
    refusalCode = QString::number(code);
    refusalReason = reason;
}
