// The body of a message from a service account or from the organisation service.
#pragma once

#include "data/Field.h"
#include "data/ServiceItemData.h"

class JsonNode;
class QDomElement;

class MessageBodyData
{
public:
    // The kinds of body; "20" to "31" are notices about a virtual team.
    static constexpr char textType[] = "1";
    static constexpr char cardType[] = "2";
    static constexpr char fileType[] = "3";
    static constexpr char referenceType[] = "11";

    /// Reads the JSON or the XML form; any other text becomes a text body. The content ends up as display HTML.
    void parseServiceBody(const QString& text);
    void parseServiceJson(const QString& text);
    void parseServiceXml(const QString& text);

    QString toServiceStateJson() const;
    void fromServiceStateJson(const QString& text);
    QString toCardJson() const;

    /// What the server keeps under "sc"; cards and favourites take it as the service code.
    MURMEL_FIELD(QString, serviceContent, ServiceContent)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, type, Type)
    MURMEL_FIELD(QString, content, Content)
    MURMEL_FIELD(QString, img, Img)
    MURMEL_FIELD(QString, label, Label)
    MURMEL_FIELD(QString, hlink, Hlink)
    MURMEL_FIELD(QString, plink, Plink)
    MURMEL_FIELD(QString, mlink, Mlink)
    /// The kind of service; the business code and the status count only when it is not 0.
    MURMEL_FIELD(int, srvType, SrvType)
    MURMEL_FIELD(QString, businessCode, BusinessCode)
    MURMEL_FIELD(int, status, Status)
    MURMEL_FIELD(bool, fd, Fd)
    MURMEL_FIELD(QString, at, At)
    MURMEL_FIELD(QString, fileName, FileName)
    MURMEL_FIELD(QString, objectId, ObjectId)
    MURMEL_FIELD(int, duration, Duration)
    MURMEL_FIELD(QString, rId, RId)
    MURMEL_FIELD(QString, ak, Ak)
    MURMEL_FIELD(QString, s, S)
    MURMEL_FIELD(QString, r, R)
    /// The further cards of an article.
    MURMEL_FIELD(QList<ServiceItemData>, items, Items)
    /// The invited person: user id, name, company code and company name.
    MURMEL_FIELD(QString, uid, Uid)
    MURMEL_FIELD(QString, nn, Nn)
    MURMEL_FIELD(QString, cc, Cc)
    MURMEL_FIELD(QString, cn, Cn)
    /// The virtual team: id and name.
    MURMEL_FIELD(QString, vti, Vti)
    MURMEL_FIELD(QString, vtn, Vtn)
    /// The team's creator: user id, employee code, name, company code and company name.
    MURMEL_FIELD(QString, cuid, Cuid)
    MURMEL_FIELD(QString, cec, Cec)
    MURMEL_FIELD(QString, cr, Cr)
    MURMEL_FIELD(QString, ccc, Ccc)
    MURMEL_FIELD(QString, ccn, Ccn)

private:
    void readPlainText(const QString& text);
    void readJsonCard(const JsonNode& root);
    void readXmlCard(const QDomElement& root);
};

/// One card of an article as a body of its own: 0 is the main card, 1 the first item.
MessageBodyData serviceCardAt(const MessageBodyData& body, int index);
/// The wording of a processing state given in decimal; empty for an unknown one.
QString approvalStatusText(const QString& status);
