/*
 * Keeps votes in memory and answers the requests to create, list, show, cast, share and remove
 * them. The constructor fills m_votes from the seed before it registers the routes, and new votes
 * take their ids from m_ids, which continues after the highest seeded id. Handlers look a vote up
 * by the request's voteId and answer with a code of their own when it is not there. Every reply
 * that shows a vote goes through describe, which works out the counts afresh from the voters
 * stored with each option.
 */
#include "services/social/VoteService.h"

#include "services/Company.h"
#include "services/Seed.h"
#include "services/social/Protocol.h"

#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace standin {
namespace {

// Sent as the reply's code, beside the 0 that done() sends. Deleted is the answer for any id not
// in m_votes, whether it was removed or never given out.
enum Code { Deleted = 1, NotShareable = 2, Rejected = 3 };
enum VoteStatus { Running = 1, Ended = 2 };

bool hasEnded(const QJsonObject& settings)
{
    const double endTime = settings["endTime"].toDouble();
    // An end time of 0 means that the vote stays open. The comparison is made in doubles because
    // JSON numbers are stored as such.
    return endTime > 0 && endTime < static_cast<double>(now());
}

} // namespace

int VoteService::Vote::participants() const
{
    // A set, because one user may have chosen several options: if A takes options 1 and 2 and B
    // takes 2, there are three ballots but two participants.
    QSet<QString> people;
    for (const Option& option : options)
        people.unite({option.voters.keyBegin(), option.voters.keyEnd()});
    return people.size();
}

VoteService::VoteService(Server& server, const Company& company)
    : m_company(company)
{
    seed();
    server.route("/vote/createVote", this, &VoteService::create);
    server.route("/vote/getVoteInfo", this, &VoteService::details);
    server.route("/vote/getVotelist", this, &VoteService::list);
    server.route("/vote/queryVoteStatus", this, &VoteService::sharingStatus);
    server.route("/vote/queryVoteUser", this, &VoteService::voters);
    server.route("/vote/removeVote", this, &VoteService::remove);
    server.route("/vote/sendVoteResult", this, &VoteService::choose);
}

void VoteService::seed()
{
    for (const QJsonObject& entry : objectsOf(readSeed("votes.json")["votes"])) {
        const qint64 createTime = now() - spanOf(entry["ago"]);
        Vote vote{.author = entry["by"].toString(),
                  .settings = {{"voteTitle", entry["title"]},
                               {"sharingMode", entry["shareable"]},
                               {"createTime", createTime},
                               {"endTime", now() + spanOf(entry["endsIn"])}},
                  .options = {}};
        for (const QJsonObject& choice : objectsOf(entry["options"])) {
            Option option{.title = choice["title"].toString(), .picture = {}, .voters = {}};
            // The seed gives no time for a single ballot, so each one counts as cast when the vote
            // was created.
            for (const QString& voter : textsOf(choice["voters"]))
                option.voters.insert(voter, createTime);
            vote.options << option;
        }
        // The map is sorted by id, so its last key, from which the id sequence is set up below, is
        // the highest seeded id. An id that occurs twice keeps the later entry.
        m_votes.insert(entry["id"].toInt(), vote);
    }
    // The seed names the ids of its votes.
    m_ids = IdSequence(m_votes.isEmpty() ? 0 : m_votes.lastKey());
    m_ids.seeded();
}

Reply VoteService::list(const Request& request) const
{
    QList<qint64> ids = m_votes.keys();
    // The keys come in ascending order; reversed, the votes with the highest ids fill the first
    // page.
    std::reverse(ids.begin(), ids.end());
    const QString user = m_company.userOf(request);
    const QList<qint64> page = pageOf(ids, numberIn(request, "pageNo"), pageSizeIn(request, "pageSize"));
    // The count covers all votes, not just the page. The user is passed on because each
    // description tells whether that user has voted.
    return done({{"count", ids.size()}, {"result", jsonArray(page, [&](qint64 id) { return describe(id, user); })}});
}

Reply VoteService::details(const Request& request) const
{
    const qint64 id = numberIn(request, "voteId");
    return m_votes.contains(id) ? doneWithData(describe(id, m_company.userOf(request))) : coded(Deleted);
}

Reply VoteService::create(const Request& request)
{
    Vote vote{.author = m_company.userOf(request),
              .settings = {{"voteTitle", request.field("voteTitle")}, {"createTime", now()}},
              .options = {}};
    // Stored under the names of the form fields, since describe sends the settings back as they
    // are. A missing number becomes 0, which for endTime means no end.
    for (const char* number : {"endTime", "voteType", "voteResType", "voteSubType"})
        vote.settings[number] = numberIn(request, number);
    for (const char* flag : {"sharingMode", "anonYmous"})
        vote.settings[flag] = flagIn(request, flag);
    // Malformed JSON gives an empty array and thus no options, which the check below rejects.
    for (const QJsonObject& option : objectsOf(QJsonDocument::fromJson(request.field("sub").toUtf8()).array()))
        vote.options << Option{option["title"].toString(), option["objectId"].toString(), {}};

    // Checked before an id is drawn, so a rejected form uses none up.
    if (request.field("voteTitle").isEmpty() || vote.options.isEmpty())
        return coded(Rejected);
    const qint64 id = m_ids.next();
    m_votes.insert(id, vote);
    return done({{"voteId", QString::number(id)}});
}

Reply VoteService::remove(const Request& request)
{
    const auto vote = m_votes.find(numberIn(request, "voteId"));
    if (vote == m_votes.end())
        return coded(Deleted);
    // Only the author may remove a vote.
    if (vote->author != m_company.userOf(request))
        return coded(Rejected);
    m_votes.erase(vote);
    return done();
}

/// A second choice takes the place of the first.
Reply VoteService::choose(const Request& request)
{
    const auto vote = m_votes.find(numberIn(request, "voteId"));
    if (vote == m_votes.end())
        return coded(Deleted);
    // Several options come as "1,3". Empty text splits into one empty string, which reads as 0 and
    // so fails the range check.
    const QStringList chosen = request.field("optionId").split(u',');
    const auto isOption = [&](const QString& id) { return id.toInt() >= 1 && id.toInt() <= vote->options.size(); };
    // Every id is checked before anything changes, so one bad id among good ones leaves the user's
    // earlier choice as it was.
    if (hasEnded(vote->settings) || !std::all_of(chosen.begin(), chosen.end(), isOption))
        return coded(Rejected);

    const QString user = m_company.userOf(request);
    // Withdrawn from all options, not just those chosen again; otherwise a change from 1 to 2
    // would count for both.
    for (Option& option : vote->options)
        option.voters.remove(user);
    // Ids count from 1 and the list from 0. An id given twice, as in "2,2", still counts once,
    // since the voters are keyed by user.
    for (const QString& id : chosen)
        vote->options[id.toInt() - 1].voters.insert(user, now());
    // The form still carries voteId, so details can answer it with the new counts.
    return details(request);
}

Reply VoteService::sharingStatus(const Request& request) const
{
    const auto vote = m_votes.find(numberIn(request, "voteId"));
    if (vote == m_votes.end())
        return coded(Deleted);
    return vote->settings["sharingMode"].toBool() ? done() : coded(NotShareable);
}

Reply VoteService::voters(const Request& request) const
{
    const auto vote = m_votes.find(numberIn(request, "voteId"));
    if (vote == m_votes.end())
        return coded(Deleted);
    // An anonymous vote still shows its numbers through describe, but not who voted.
    if (vote->settings["anonYmous"].toBool())
        return coded(Rejected);

    // value() gives an empty option for an index out of range, so an unknown option, or a missing
    // one with index -1, yields an empty list.
    const QMap<QString, qint64> times = vote->options.value(request.field("optionId").toInt() - 1).voters;
    // The people come sorted by user id, not by the time of their choice.
    const QJsonArray people = jsonArray(times.keys(), [&](const QString& user) {
        return QJsonObject{{"userId", user},
                           {"userName", m_company.nameOf(user)},
                           {"objectId", m_company.photoOf(user)},
                           {"subTime", times[user]}};
    });
    return done({{"result", people}});
}

QJsonObject VoteService::describe(qint64 id, const QString& user) const
{
    // An unknown id would give an empty vote here; list passes keys of the map and details checks
    // first.
    const Vote vote = m_votes.value(id);
    int ballots = 0;
    bool hasVoted = false;
    for (const Option& option : vote.options) {
        ballots += option.voters.size();
        hasVoted |= option.voters.contains(user);
    }

    int optionId = 0;
    // Starts from the stored settings; the members added below would replace settings of the same
    // name.
    QJsonObject json = vote.settings;
    json["sublist"] = jsonArray(vote.options, [&](const Option& option) {
        // A share of the ballots, not of the people. Two of three ballots give 67% and one gives
        // 33%; because of the rounding, three equal shares add up to 99%. The lower bound of 1
        // avoids a division by zero while nobody has voted.
        const int percentage = qRound(100.0 * option.voters.size() / std::max(ballots, 1));
        // Counted up as jsonArray goes through the options in order, so the ids are the places
        // from 1 that choose and voters expect.
        return QJsonObject{{"optionId", QString::number(++optionId)},
                           {"title", option.title},
                           {"objectId", option.picture},
                           {"selectNum", option.voters.size()},
                           {"totalPercentage", QString::number(percentage) + u'%'},
                           {"optionSelect", option.voters.contains(user)}};
    });
    json["id"] = QString::number(id);
    json["userId"] = vote.author;
    json["userName"] = m_company.nameOf(vote.author);
    json["companyCode"] = m_company.code();
    json["partakeNum"] = vote.participants();
    json["voteNum"] = ballots;
    json["voteStatus"] = hasEnded(vote.settings) ? Ended : Running;
    json["userSubStatus"] = hasVoted;
    return json;
}

} // namespace standin
