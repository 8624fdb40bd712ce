/*
 * Attaches a spy to each signal of a watched object and turns what the spies caught into text or
 * into plain arguments. watch() fills the list of spies, and lines(), arguments() and clear() walk
 * it. describe() and describeAll() call each other to print nested values, and recordId() shortens
 * a data record to one identifying value.
 */
#include "SignalLog.h"

#include "data/ContactGroupInfo.h"
#include "data/DynamicRequestData.h"
#include "data/DynamicResponseData.h"
#include "data/FavoriteData.h"
#include "data/LabelData.h"
#include "data/OrgElement.h"
#include "data/SearchOutsideFriendData.h"
#include "data/SearchResponseData.h"
#include "data/ServerMessageData.h"
#include "data/TopicClassData.h"
#include "data/TopicData.h"
#include "data/VcardInfo.h"
#include "data/VoteInfoData.h"
#include "data/VoteOptionSelectInfo.h"

namespace {

// Compares the exact type, unlike canConvert(), which also accepts types that can merely be
// converted.
template <typename Value>
bool holds(const QVariant& value)
{
    return value.userType() == qMetaTypeId<Value>();
}

QString recordId(const QVariant& value)
{
    if (holds<DynamicResponseData>(value))
        return value.value<DynamicResponseData>().getStatusId();
    if (holds<TopicData>(value))
        return value.value<TopicData>().getTopicId();
    if (holds<TopicClassData>(value))
        return value.value<TopicClassData>().getClassId();
    if (holds<VoteInfoData>(value))
        return value.value<VoteInfoData>().getVoteId();
    if (holds<VoteOptionSelectInfo>(value))
        return value.value<VoteOptionSelectInfo>().getUserId();
    if (holds<ContactGroupInfo>(value))
        return value.value<ContactGroupInfo>().getGroupId();
    if (holds<OrgElement>(value))
        return value.value<OrgElement>().getId();
    // Shown by its number of users rather than by an id.
    if (holds<SearchResponseData>(value))
        return QString::number(value.value<SearchResponseData>().getUserCount());
    if (holds<SearchOutsideFriendData>(value))
        return value.value<SearchOutsideFriendData>().getUserId();
    if (holds<VcardInfo>(value))
        return value.value<VcardInfo>().getUserId();
    if (holds<LabelData>(value))
        return value.value<LabelData>().getUserId();
    if (holds<ServerMessageData>(value))
        return QString::number(value.value<ServerMessageData>().getSeq());
    // Reached by whatever matched nothing above. A new record type needs its own branch, or it
    // prints the code of a default FavoriteData.
    return QString::number(value.value<FavoriteData>().getFavoriteCode());
}

// Declared early because describeAll() and describe() call each other.
QString describe(const QVariant& value);

// Nothing to join gives an empty text, hence "[]" for an empty list and "name()" for a signal
// without arguments.
template <typename Values>
QString describeAll(const Values& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts << describe(value);
    return texts.join(", ");
}

// Tests containers first, so a list of posts becomes "[<1>, <2>]" with its elements described in
// turn.
QString describe(const QVariant& value)
{
    if (value.canConvert<QVariantList>())
        return u'[' + describeAll(value.value<QVariantList>()) + u']';
    if (value.canConvert<QVariantMap>()) {
        const QVariantMap map = value.value<QVariantMap>();
        QStringList pairs;
        for (auto pair = map.cbegin(); pair != map.cend(); ++pair)
            pairs << pair.key() + ": " + describe(pair.value());
        return u'{' + pairs.join(", ") + u'}';
    }
    // The enum is a custom type as well; without this branch it would be taken for a record and
    // printed in angle brackets.
    if (holds<DynamicRequestData::DynamicReqType>(value))
        return QString::number(value.value<DynamicRequestData::DynamicReqType>());
    return value.userType() < QMetaType::User ? value.toString() : u'<' + recordId(value) + u'>';
}

} // namespace

// Starting behind QObject's own methods leaves out destroyed() and objectNameChanged(), but keeps
// signals inherited from classes in between. Watching an object twice would record its emissions
// twice.
void SignalLog::watch(const QObject* sender)
{
    const QMetaObject* type = sender->metaObject();
    for (int index = QObject::staticMetaObject.methodCount(); index < type->methodCount(); ++index) {
        const QMetaMethod method = type->method(index);
        // For a signal with default arguments moc also lists shorter, cloned forms; skipping them
        // leaves one spy per signal.
        if (method.methodType() == QMetaMethod::Signal && !(method.attributes() & QMetaMethod::Cloned))
            m_spies.push_back(std::make_unique<QSignalSpy>(sender, method));
    }
}

// Drops the recorded emissions, while the spies stay connected.
void SignalLog::clear()
{
    for (const auto& spy : m_spies)
        spy->clear();
}

// Grouped by spy, so lines of different signals follow the order of watching and declaration, not
// that of emission.
QStringList SignalLog::lines() const
{
    QStringList lines;
    for (const auto& spy : m_spies) {
        // Cuts the signature at the parenthesis, then drops everything up to the first underscore:
        // a_b_c(int) becomes b_c.
        const QString signal = QString(spy->signal()).section(u'(', 0, 0);
        // A few signals lack the prefix.
        const QString name = signal.contains(u'_') ? signal.section(u'_', 1) : signal;
        for (const QVariantList& arguments : qAsConst(*spy))
            lines << name + u'(' + describeAll(arguments) + u')';
    }
    return lines;
}

// Counts emissions across all spies, so the same signal sent twice also yields an empty list.
QVariantList SignalLog::arguments() const
{
    QList<QVariantList> emissions;
    for (const auto& spy : m_spies)
        emissions += *spy;
    return emissions.size() == 1 ? emissions.first() : QVariantList();
}
