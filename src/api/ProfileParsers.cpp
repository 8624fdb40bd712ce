#include "api/ProfileParsers.h"

#include "common/CommonFun.h"
#include "common/log/Log.h"
#include "data/JsonNode.h"

namespace {

QString sexText(const QString& code)
{
    if (code == "1")
        return "男";
    return code == "2" ? "女" : QString();
}

} // namespace

std::optional<VcardInfo> resolveJsonVcard(const JsonNode& data)
{
    if (data.size() == 0 && (data.isNull() || data.isObject() || data.isArray()))
        return std::nullopt;

    VcardInfo card;
    card.setUserId(data["userId"].toText());
    card.setCompanyCode(data["companyCode"].toText());
    card.setNickName(data["nickName"].toText());
    card.setEmployeeCode(data["employeeCode"].toText());
    const QString companyCode = card.getCompanyCode();
    const bool otherCompany = !companyCode.isEmpty() && companyCode != CommonFun::selfCompanyCode();
    card.setOrgName(data[otherCompany ? "companyName" : "orgName"].toText());
    card.setDuty(data["duty"].toText());
    card.setMobile(data["mobile"].toText());
    card.setExtension(data["extension"].toText());
    card.setEmail(data["email"].toText());
    card.setLeaderUserId(data["leaderUserId"].toText());
    card.setLeaderName(data["leaderName"].toText());
    card.setSex(sexText(data["sex"].toText()));
    card.setLocation(data["location"].toText());
    card.setSign(data["sign"].toText());
    card.setOtherPhone(data["otherPhone"].toText());
    card.setPhotoName(data["photoName"].toText());
    card.setEmployed(data["status"].toText() == "0");
    if (!card.getEmployed())
        logInfo("根据服务端返回，此联系人已离职。isemployee=" + card.getUserId());
    card.setVersion(data["version"].toInt());
    card.setFullVersion(data["fullVersion"].toInt());
    return card;
}

UserLabels resolveJsonUserLabels(const JsonNode& root)
{
    UserLabels result;
    for (const JsonNode& element : root["labels"].elements()) {
        const QString id = element["labelId"].toText();
        result.idsBySource[element["labelForm"].toText()] << id;
        result.labels.insert(id, element["label"].toText());
    }
    return result;
}

LabelData resolveJsonAddedLabel(const JsonNode& root, const QString& userId)
{
    const JsonNode stored = root["labels"];
    LabelData label;
    label.setLabelId(stored["labelid"].toText());
    label.setJid(stored["jid"].toText());
    label.setLabel(stored["label"].toText());
    label.setLabelForm(stored["label_from"].toText());
    label.setUserId(userId);
    return label;
}
