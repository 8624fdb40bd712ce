// The people mentioned in a draft. A text editor keeps only "@name", so who is meant is remembered here.
#pragma once

#include <QMap>
#include <QString>

class MentionMap
{
public:
    /// Takes names by user id, and returns the text that shows them. A later namesake replaces an earlier one.
    QString add(const QMap<QString, QString>& names);
    void clear() { m_userIds.clear(); }

    /// The editor's HTML with a mention's span in place of every "@name" that is not the start of a longer word.
    QString withSpans(const QString& html) const;

private:
    QString textWithSpans(const QString& text) const;

    QMap<QString, QString> m_userIds; ///< By name.
};
