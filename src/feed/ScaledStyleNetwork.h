// The network of a feed page's web view: it hands the page its own style sheets with their lengths scaled by the DPI
// factor, as the templates are scaled, so that the page and the items put into it are at one scale.
#pragma once

#include <QNetworkAccessManager>

class ScaledStyleNetwork : public QNetworkAccessManager
{
    Q_OBJECT

public:
    /// Give it to the page before the page loads.
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
