// Readers of the profile service's replies: contact cards and labels.
#pragma once

#include "data/LabelData.h"
#include "data/VcardInfo.h"

#include <optional>

class JsonNode;

/// Nothing when the service has no card to give.
std::optional<VcardInfo> resolveJsonVcard(const JsonNode& data);

struct UserLabels
{
    /// The label texts by label id.
    QMap<QString, QString> labels;
    /// The label ids by who gave them.
    QMap<QString, QStringList> idsBySource;
};

UserLabels resolveJsonUserLabels(const JsonNode& root);

/// The label that the service stored, for the user of the call.
LabelData resolveJsonAddedLabel(const JsonNode& root, const QString& userId);
