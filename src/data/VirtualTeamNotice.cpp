#include "data/VirtualTeamNotice.h"

#include "common/CommonFun.h"
#include "data/JsonFields.h"
#include "data/MessageBodyData.h"

#include <map>

namespace {

using Body = MessageBodyData;
using Key = JsonField<Body>;

const Key personId{"uid", &Body::setUid};
const Key personName{"nn", &Body::setNn};
const Key personCompanyCode{"cc", &Body::setCc};
const Key personCompany{"cn", &Body::setCn};
const Key teamId{"vti", &Body::setVti};
const Key teamName{"vtn", &Body::setVtn};
const Key creatorId{"cuid", &Body::setCuid};
const Key creatorCode{"cec", &Body::setCec};
const Key creatorName{"cr", &Body::setCr};
const Key creatorCompanyCode{"ccc", &Body::setCcc};
const Key creatorCompany{"ccn", &Body::setCcn};

// A direct invitation describes the inviter under the keys that otherwise describe the invited person.
const Key inviterName{"nn", &Body::setCr};
const Key inviterCompanyCode{"cc", &Body::setCcc};
const Key inviterCompany{"cn", &Body::setCcn};

bool personIsColleague(const Body& body)
{
    return body.getCc() == CommonFun::selfCompanyCode();
}

bool creatorIsColleague(const Body& body)
{
    return body.getCcc() == CommonFun::selfCompanyCode();
}

QString personWithCompany(const Body& body)
{
    return body.getCn() + "的" + body.getNn();
}

QString creatorWithCompany(const Body& body)
{
    return body.getCcn() + "的" + body.getCr();
}

QString creatorWithCode(const Body& body)
{
    return body.getCec().isEmpty() ? body.getCr() : body.getCr() + "(" + body.getCec() + ")";
}

QString yourInvitation(const QString& person, const Body& body)
{
    return "您邀请" + person + "加入" + body.getVtn() + "的申请";
}

QString refusedByOtherCompany(const Body& body)
{
    return yourInvitation(personWithCompany(body), body) + "已经被该企业管理员拒绝。";
}

QString requested(const Body& body)
{
    if (creatorIsColleague(body))
        return creatorWithCode(body) + "申请创建" + body.getVtn() + "。";
    return creatorWithCompany(body) + "邀请您企业的" + body.getNn() + "加入" + body.getVtn() + "。";
}

QString refused(const Body& body)
{
    if (creatorIsColleague(body))
        return "您创建" + body.getVtn() + "的申请已经被本企业管理员拒绝。";
    return refusedByOtherCompany(body);
}

QString notCreated(const Body& body)
{
    return refusedByOtherCompany(body) + "虚拟团队必须由2个企业以上组成，" + body.getVtn() + "创建失败！";
}

QString approved(const Body& body)
{
    if (!personIsColleague(body))
        return yourInvitation(personWithCompany(body), body) + "已经被该企业管理员审核通过。";
    if (creatorIsColleague(body))
        return "您创建" + body.getVtn() + "的申请已经被本企业管理员审核通过。";
    return creatorWithCompany(body) + "邀请您加入" + body.getVtn()
           + "的申请已经被本企业管理员审核通过，快去通讯录-虚拟团队看看吧。";
}

QString invited(const Body& body)
{
    return (creatorIsColleague(body) ? creatorWithCode(body) : creatorWithCompany(body)) + "邀请您加入" + body.getVtn();
}

QString declined(const Body& body)
{
    return yourInvitation(personIsColleague(body) ? body.getNn() : personWithCompany(body), body) + "已经被拒绝。";
}

QString removed(const Body& body)
{
    return "您已被移出" + body.getVtn();
}

QString memberLeft(const Body& body)
{
    return personWithCompany(body) + "退出了" + body.getVtn();
}

QString dissolved(const Body& body)
{
    return body.getVtn() + "已解散！";
}

QString joined(const Body& body)
{
    return "您已成功加入" + body.getVtn() + "！";
}

QString accepted(const Body& body)
{
    return body.getNn() + "同意加入" + body.getVtn() + "。";
}

QString handedOver(const Body& body)
{
    return body.getNn() + "已将" + body.getVtn() + "管理权限转移给您。";
}

QString invitationTitle(const Body&)
{
    return "虚拟团队邀请";
}

QString requestTitle(const Body& body)
{
    return creatorIsColleague(body) ? "虚拟团队申请" : invitationTitle(body);
}

struct Notice
{
    QString (*sentence)(const Body&);
    JsonFields<Body> keys;
    /// Only a notice that awaits an answer has a title, and a link to answer it with.
    QString (*title)(const Body&) = nullptr;
};

const std::map<QString, Notice> noticesByType{
    {"20",
     {requested,
      {personId, personName, personCompanyCode, personCompany, teamId, teamName, creatorId, creatorCode, creatorName,
       creatorCompanyCode, creatorCompany},
      requestTitle}},
    {"21",
     {refused, {personId, personName, personCompanyCode, personCompany, teamName, creatorId, creatorCompanyCode}}},
    {"22",
     {notCreated, {personId, personName, personCompanyCode, personCompany, teamName, creatorId, creatorCompanyCode}}},
    {"23",
     {approved,
      {personId, personName, personCompanyCode, personCompany, teamName, creatorId, creatorName, creatorCompanyCode,
       creatorCompany}}},
    {"24",
     {invited,
      {personId, inviterName, inviterCompanyCode, inviterCompany, creatorCode, teamId, teamName},
      invitationTitle}},
    {"25", {declined, {personId, personName, personCompanyCode, personCompany, teamId, teamName}}},
    {"26", {removed, {teamId, teamName}}},
    {"27", {memberLeft, {personId, personName, personCompanyCode, personCompany, teamId, teamName}}},
    {"28", {dissolved, {teamId, teamName}}},
    {"29", {joined, {teamId, teamName}}},
    {"30", {accepted, {teamId, teamName, personName}}},
    {"31", {handedOver, {teamId, teamName, personName}}},
};

} // namespace

bool readVirtualTeamNotice(const JsonNode& root, MessageBodyData& body)
{
    const auto found = noticesByType.find(body.getType());
    if (found == noticesByType.end())
        return false;

    const Notice& notice = found->second;
    notice.keys.read(root, body);
    body.setContent(notice.sentence(body));
    body.setTitle(notice.title ? notice.title(body) : QString());
    body.setFd(false);
    if (notice.title) {
        body.setVti(body.getVti() + u'^' + body.getCcc());
        body.setHlink(body.getVti());
    }
    return true;
}
