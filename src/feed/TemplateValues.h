// The values for the placeholders of a template, which are names between two "@".
#pragma once

#include "feed/Html.h"

#include <QHash>

/// Names are given without the "@". Setting a name again replaces its value.
class TemplateValues
{
public:
    TemplateValues& text(const QString& name, const QString& text);
    TemplateValues& number(const QString& name, qint64 number);
    TemplateValues& html(const QString& name, const Html& html);
    /// A CSS display value: shownAs, or "none".
    TemplateValues& display(const QString& name, bool shown, const QString& shownAs = {});

    /// Fills in one pass, so that a value is never taken for a placeholder. One without a value stays as it is.
    Html fillIn(const QString& markup) const;
    /// The same for what goes to a page, which must never see a placeholder: one without a value is left empty.
    Html fillAll(const QString& markup) const;

private:
    Html fill(const QString& markup, bool blankTheRest) const;

    QHash<QString, Html> m_values;
};
