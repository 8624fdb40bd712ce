#include "http/FormReply.h"

QString FormReply::header(const QByteArray& name) const
{
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(value);
    }
    return {};
}

void FormReply::noteRefusal(int code, const QString& reason)
{
    refusalCode = QString::number(code);
    refusalReason = reason;
}
