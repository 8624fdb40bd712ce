// One upload to the monitoring service.
#pragma once

#include <QString>

#include <tuple>

struct MonitorUploadItem
{
    // A sign covers only part of the form, so different uploads often share one.
    auto identity() const { return std::tie(sign, logData); }
    bool operator==(const MonitorUploadItem& other) const { return identity() == other.identity(); }
    bool operator<(const MonitorUploadItem& other) const { return identity() < other.identity(); }

    QString url;
    /// The whole form.
    QString logData;
    bool async = true;
    QString sign;
};
