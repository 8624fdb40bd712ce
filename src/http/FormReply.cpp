#include "http/FormReply.h"

QString FormReply::header(const QByteArray& name, Qt::CaseSensitivity sensitivity) const
{
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, sensitivity) == 0)
            return QString::fromUtf8(value);
    }
    return {};
}

void FormReply::noteRefusal(int code, const QString& reason)
{
    refusalCode = QString::number(code);
    refusalReason = reason;
}
