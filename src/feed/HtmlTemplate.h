// The text of one template file, scaled for the screen's DPI.
#pragma once

#include "feed/TemplateValues.h"

class HtmlTemplate
{
public:
    /// Looks below the working folder, then below the application's. A missing file gives an empty template.
    explicit HtmlTemplate(const QString& relativePath);

    /// Every placeholder of the template is filled; those without a value are left empty.
    Html fill(const TemplateValues& values) const { return values.fillAll(m_text); }

private:
    QString m_text;
};
