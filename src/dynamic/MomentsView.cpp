#include "dynamic/MomentsView.h"

#include "dynamic/MomentsKey.h"

MomentsView MomentsView::of(const QString& key)
{
    MomentsView view;
    // The ids come from the server, so a prefix counts only at the start.
    if (key == MomentsKey::timeline) {
        view.kind = Kind::Timeline;
    } else if (key == MomentsKey::square) {
        view.kind = Kind::Square;
    } else if (key == MomentsKey::hot) {
        view.kind = Kind::Hot;
    } else if (key == MomentsKey::notices) {
        view.kind = Kind::Notices;
    } else if (key == MomentsKey::topicList) {
        view.kind = Kind::TopicList;
    } else if (key.startsWith(MomentsKey::userPrefix)) {
        view.kind = Kind::User;
        view.id = key.mid(MomentsKey::userPrefix.size());
    } else if (key.startsWith(MomentsKey::topicPrefix)) {
        view.kind = Kind::Topic;
        view.id = key.mid(MomentsKey::topicPrefix.size());
    } else if (key.startsWith(MomentsKey::detailPrefix)) {
        view.kind = Kind::Detail;
        const QString ids = key.mid(MomentsKey::detailPrefix.size());
        const int separator = ids.indexOf('&');
        view.id = ids.left(separator);
        view.ownerUid = separator < 0 ? QString() : ids.mid(separator + 1);
    }
    return view;
}

QString MomentsView::containerId() const
{
    switch (kind) {
    case Kind::User:
    case Kind::Topic:
        return id;
    case Kind::Detail:
        return id + '&' + ownerUid;
    default:
        return {};
    }
}
